// A contour as the C interface takes it, the x and the y of each corner in
// order, and the contours built around the origin that several tests, the
// benchmark and the fuzzer share.
#ifndef INSIDE_LENGTH_TESTS_CONTOUR_H
#define INSIDE_LENGTH_TESTS_CONTOUR_H

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

struct Contour {
  std::vector<float> x;
  std::vector<float> y;

  Contour() = default;
  Contour(std::initializer_list<std::pair<float, float>> points) {
    for (const auto& p : points) push_back(p.first, p.second);
  }

  int size() const { return static_cast<int>(x.size()); }
  void push_back(float px, float py) {
    x.push_back(px);
    y.push_back(py);
  }
  std::pair<float, float> operator[](int i) const { return {x[i], y[i]}; }
  bool operator==(const Contour& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Contour& o) const { return !(*this == o); }
};

inline void PrintTo(const Contour& c, std::ostream* os) {
  for (int i = 0; i < c.size(); ++i) *os << (i ? " " : "") << "(" << c.x[i] << ", " << c.y[i] << ")";
}

// n corners at evenly spaced angles from `phase`, corner k at the radius
// radius(k, angle), each rounded to float once: star-shaped about the origin,
// so simple whatever the radii.
template <class Radius>
Contour around_origin(int n, double phase, Radius radius) {
  constexpr double kPi = 3.14159265358979323846;
  Contour c;
  c.x.reserve(n);
  c.y.reserve(n);
  for (int k = 0; k < n; ++k) {
    const double angle = phase + 2.0 * kPi * k / n;
    const double r = radius(k, angle);
    c.push_back(static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)));
  }
  return c;
}

// All n corners on the circle of the given radius: cocircular, so the diagram
// has several equally valid triangulations to choose from.
inline Contour regular_polygon(int n, double radius, double phase = 0.0) {
  return around_origin(n, phase, [radius](int, double) { return radius; });
}

// n corners at equal steps of the parameter t of (a cos t, b sin t), from
// t = 0: inscribed in the ellipse with semi-axes a and b.
inline Contour ellipse(int n, double a, double b) {
  constexpr double kPi = 3.14159265358979323846;
  Contour c;
  for (int k = 0; k < n; ++k) {
    const double t = 2.0 * kPi * k / n;
    c.push_back(static_cast<float>(a * std::cos(t)), static_cast<float>(b * std::sin(t)));
  }
  return c;
}

#endif
