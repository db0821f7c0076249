#include "voronoi_vertex.h"

#include <CGAL/FPU.h>
#include <CGAL/Gmpfi.h>
#include <CGAL/Uncertain.h>
#include <mpfi.h>

#include <algorithm>
#include <cmath>

namespace inside_length {
namespace {

// The diagram's vertex construction over an interval number type, taken from
// CGAL's unfiltered segment Delaunay traits.
template <class NT_>
struct IntervalConstruction {
  using Kernel = CGAL::Simple_cartesian<NT_>;
  using Traits = CGAL::Segment_Delaunay_graph_traits_base_2<Kernel, CGAL::Field_with_sqrt_tag,
                                                             CGAL::Tag_false>;
  using Site_2 = typename Traits::Site_2;
  using Point_2 = typename Kernel::Point_2;
  using NT = NT_;
};

// An enclosure of the vertex: each coordinate lies in [lo, hi].
struct Enclosure {
  double lo_x, hi_x, lo_y, hi_y;
};

// Sites are moved so that the first site's first corner is at the origin:
// the construction's products then grow with the face's size rather than
// with the coordinates, which keeps the enclosure narrow.
template <class C, class ToNT>
typename C::Site_2 translated_site(const Gt::Site_2& s, const Point_2& origin, ToNT to_nt) {
  auto moved = [&](const Point_2& p) {
    return typename C::Point_2(to_nt(p.x()) - to_nt(origin.x()), to_nt(p.y()) - to_nt(origin.y()));
  };
  if (s.is_point()) return C::Site_2::construct_site_2(moved(s.point()));
  return C::Site_2::construct_site_2(moved(s.source_of_supporting_site()),
                                     moved(s.target_of_supporting_site()));
}

const Point_2& origin_of(const Gt::Site_2& s) {
  return s.is_point() ? s.point() : s.source_of_supporting_site();
}

// [-r, r] for a root enclosure r, and an enclosure cut to its part >= 0,
// for each interval type.
CGAL::Interval_nt<false> plus_minus(const CGAL::Interval_nt<false>& r) {
  return CGAL::Interval_nt<false>(-r.sup(), r.sup());
}
CGAL::Gmpfi plus_minus(const CGAL::Gmpfi& r) { return CGAL::Gmpfi(std::make_pair(-r.sup(), r.sup())); }
CGAL::Interval_nt<false> non_negative(const CGAL::Interval_nt<false>& u) {
  return CGAL::Interval_nt<false>(std::max(u.inf(), 0.0), u.sup());
}
CGAL::Gmpfi non_negative(const CGAL::Gmpfi& u) {
  return u.inf() < 0 ? CGAL::Gmpfi(std::make_pair(CGAL::Gmpfr(0), u.sup())) : u;
}

// The vertex of a point and two segments that do not end at it: the point
// equidistant from the point and the two supporting lines, by the formula of
// CGAL's construction, with the point moved to the origin. Two things differ:
// - On a fine curve the two lines are nearly parallel, and the formula's
//   differences of square roots and products, sqrt(n1 n2) - (a1 a2 + b1 b2)
//   and sqrt(n1 n2) -+ (a1 a2 - b1 b2), cancel. Each is rewritten, where it
//   would cancel, as a square of a cross product (formed from exact corner
//   differences) over the sum, an identity.
// - The formula takes the signs of b1 sqrt(n2) - b2 sqrt(n1) and a1 sqrt(n2)
//   - a2 sqrt(n1); in symmetric figures (a side and its mirror image, common
//   on digitised circles) one of them is an irrational zero that no
//   precision decides. Where a sign is zero the root it multiplies is zero
//   too, so an undecided sign enters as [-1, 1]: the enclosure then holds
//   whatever the sign is.
template <class NT, class Pt>
std::pair<NT, NT> point_line_line_vertex(const Pt& s1, const Pt& t1, const Pt& s2, const Pt& t2) {
  NT a1 = s1.y() - t1.y(), b1 = t1.x() - s1.x();
  NT a2 = s2.y() - t2.y(), b2 = t2.x() - s2.x();
  // Each line's value at the point (the origin), then each line oriented
  // towards the point.
  NT c1 = s1.x() * t1.y() - t1.x() * s1.y();
  NT c2 = s2.x() * t2.y() - t2.x() * s2.y();
  const CGAL::Sign sign1 = CGAL::sign(c1), sign2 = CGAL::sign(c2);
  if (sign1 == CGAL::ZERO || sign2 == CGAL::ZERO)
    throw CGAL::Uncertain_conversion_exception("a corner on another side's line");
  if (sign1 == CGAL::NEGATIVE) a1 = -a1, b1 = -b1, c1 = -c1;
  if (sign2 == CGAL::NEGATIVE) a2 = -a2, b2 = -b2, c2 = -c2;

  const NT n1 = a1 * a1 + b1 * b1, n2 = a2 * a2 + b2 * b2;
  const NT root = CGAL::sqrt(n1 * n2);
  const NT dot = a1 * a2 + b1 * b2;  // |n1||n2| cos
  const NT A = a1 * a2 - b1 * b2;
  const NT cross = a1 * b2 - a2 * b1;         // root^2 - dot^2 = cross^2
  const NT cross_mirror = a1 * b2 + a2 * b1;  // root^2 - A^2 = cross_mirror^2
  const NT uz = CGAL::certainly(dot > 0) ? cross * cross / (root + dot) : root - dot;
  NT root_plus_A, root_minus_A;
  if (CGAL::certainly(A > 0)) {
    root_plus_A = root + A;
    root_minus_A = cross_mirror * cross_mirror / root_plus_A;
  } else {
    root_minus_A = root - A;
    root_plus_A = cross_mirror * cross_mirror / root_minus_A;
  }
  const NT c1c2 = NT(2) * c1 * c2;
  auto signed_root = [](const NT& sign_expr, const NT& u) {
    const NT r = CGAL::sqrt(non_negative(u));
    const CGAL::Uncertain<CGAL::Sign> sign = CGAL::sign(sign_expr);
    if (sign.is_certain()) return NT(static_cast<int>(sign.make_certain())) * r;
    return plus_minus(r);
  };
  const NT sqrt_n1 = CGAL::sqrt(n1), sqrt_n2 = CGAL::sqrt(n2);
  const NT ux = a1 * c2 + a2 * c1 + signed_root(b1 * sqrt_n2 - b2 * sqrt_n1, c1c2 * root_plus_A);
  const NT uy = b1 * c2 + b2 * c1 - signed_root(a1 * sqrt_n2 - a2 * sqrt_n1, c1c2 * root_minus_A);
  return {ux / uz, uy / uz};
}

// The vertex of three segments: the centre of the circle tangent to their
// supporting lines, each line oriented so that the centre lies on its
// positive side, found by Cramer's rule from a_i x + b_i y + c_i = sqrt(n_i)
// r. That is CGAL's formula; the orientations, which CGAL works out from
// the segments' arrangement, are read here off an enclosure of the vertex
// already known (the centre lies at distance r from every line, far beyond
// the enclosure's width), and the solve alone runs at high precision. For
// three nearly parallel sides, as on a fine circle, the solve needs the
// precision: in double it fixes the vertex to 1e-9 of the coordinates only.
// Written on MPFI's own variables: faces of fine circles come here by the
// thousand, and a number type that allocates for every temporary triples
// their cost.
Enclosure three_line_vertex(const Gt::Site_2* sites[3], const int side[3]) {
  enum { kA, kB = 3, kC = 6, kRoot = 9, kSx = 12, kSy, kTx, kTy, kT1, kT2, kDet, kDetX, kDetY,
         kCount };
  struct Vars {
    mpfi_t v[kCount];
    Vars() {
      for (auto& x : v) mpfi_init2(x, 192);
    }
    ~Vars() {
      for (auto& x : v) mpfi_clear(x);
    }
  } vars;
  mpfi_t* v = vars.v;
  const Point_2& o = sites[0]->source_of_supporting_site();
  for (int i = 0; i < 3; ++i) {
    const Point_2& s = sites[i]->source_of_supporting_site();
    const Point_2& t = sites[i]->target_of_supporting_site();
    // Corners relative to the origin: differences of floats, exact at this
    // precision.
    mpfi_set_d(v[kSx], s.x()), mpfi_sub_d(v[kSx], v[kSx], o.x());
    mpfi_set_d(v[kSy], s.y()), mpfi_sub_d(v[kSy], v[kSy], o.y());
    mpfi_set_d(v[kTx], t.x()), mpfi_sub_d(v[kTx], v[kTx], o.x());
    mpfi_set_d(v[kTy], t.y()), mpfi_sub_d(v[kTy], v[kTy], o.y());
    mpfi_sub(v[kA + i], v[kSy], v[kTy]);
    mpfi_sub(v[kB + i], v[kTx], v[kSx]);
    mpfi_mul(v[kT1], v[kSx], v[kTy]);
    mpfi_mul(v[kT2], v[kTx], v[kSy]);
    mpfi_sub(v[kC + i], v[kT1], v[kT2]);
    for (int row : {kA, kB, kC}) mpfi_mul_si(v[row + i], v[row + i], side[i]);
    mpfi_sqr(v[kT1], v[kA + i]);
    mpfi_sqr(v[kT2], v[kB + i]);
    mpfi_add(v[kT1], v[kT1], v[kT2]);
    mpfi_sqrt(v[kRoot + i], v[kT1]);
  }
  // Cofactors along the columns a, b, -root of the system's matrix.
  mpfi_set_si(v[kDet], 0), mpfi_set_si(v[kDetX], 0), mpfi_set_si(v[kDetY], 0);
  auto minor = [&](int row1, int row2, int j, int k, mpfi_t out) {
    mpfi_mul(v[kT1], v[row1 + j], v[row2 + k]);
    mpfi_mul(v[kT2], v[row1 + k], v[row2 + j]);
    mpfi_sub(out, v[kT1], v[kT2]);
  };
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    minor(kA, kB, j, k, v[kSx]);
    mpfi_mul(v[kSx], v[kSx], v[kRoot + i]);
    mpfi_sub(v[kDet], v[kDet], v[kSx]);
    minor(kC, kB, j, k, v[kSx]);
    mpfi_mul(v[kSx], v[kSx], v[kRoot + i]);
    mpfi_add(v[kDetX], v[kDetX], v[kSx]);
    minor(kA, kC, j, k, v[kSx]);
    mpfi_mul(v[kSx], v[kSx], v[kRoot + i]);
    mpfi_add(v[kDetY], v[kDetY], v[kSx]);
  }
  mpfi_div(v[kDetX], v[kDetX], v[kDet]);
  mpfi_add_d(v[kDetX], v[kDetX], o.x());
  mpfi_div(v[kDetY], v[kDetY], v[kDet]);
  mpfi_add_d(v[kDetY], v[kDetY], o.y());
  auto bound = [&](int var, bool upper) {
    mpfr_t b;
    mpfr_init2(b, 192);
    if (upper) mpfi_get_right(b, v[var]);
    else mpfi_get_left(b, v[var]);
    const double d = mpfr_get_d(b, upper ? MPFR_RNDU : MPFR_RNDD);
    mpfr_clear(b);
    return d;
  };
  return {bound(kDetX, false), bound(kDetX, true), bound(kDetY, false), bound(kDetY, true)};
}

// The vertex, its sites moved so that `origin` is at 0, over the interval
// type of `C`: a point and two segments that do not end at it by the formula
// above (with the point as origin), any other face by CGAL's construction.
// Returns the vertex, moved back.
template <class C, class ToNT>
std::pair<typename C::NT, typename C::NT> construct_vertex(const Gt::Site_2* sites[3],
                                                           ToNT to_nt) {
  using NT = typename C::NT;
  int points = 0, point = 0;
  for (int k = 0; k < 3; ++k)
    if (sites[k]->is_point()) ++points, point = k;
  const Gt::Site_2& p = *sites[point];
  const Gt::Site_2& a = *sites[(point + 1) % 3];
  const Gt::Site_2& b = *sites[(point + 2) % 3];
  std::pair<NT, NT> v;
  Point_2 origin;
  if (points == 1 && !is_end_point_of(p.point(), a) && !is_end_point_of(p.point(), b)) {
    origin = p.point();
    const typename C::Site_2 ma = translated_site<C>(a, origin, to_nt);
    const typename C::Site_2 mb = translated_site<C>(b, origin, to_nt);
    v = point_line_line_vertex<NT>(ma.source_of_supporting_site(), ma.target_of_supporting_site(),
                                   mb.source_of_supporting_site(), mb.target_of_supporting_site());
  } else {
    origin = origin_of(*sites[0]);
    const typename C::Traits::Construct_svd_vertex_2 construct;
    const typename C::Point_2 q = construct(translated_site<C>(*sites[0], origin, to_nt),
                                            translated_site<C>(*sites[1], origin, to_nt),
                                            translated_site<C>(*sites[2], origin, to_nt));
    v = {q.x(), q.y()};
  }
  return {v.first + to_nt(origin.x()), v.second + to_nt(origin.y())};
}

// For three segments: on which side of each supporting line (from source to
// target, +1 left) the vertex enclosed by `e` lies, when every side is
// certain. The caller holds the rounding mode upward.
bool sides_of_lines(const Gt::Site_2* sites[3], const Enclosure& e, int sides[3]) {
  using NT = CGAL::Interval_nt<false>;
  const NT x(e.lo_x, e.hi_x), y(e.lo_y, e.hi_y);
  for (int k = 0; k < 3; ++k) {
    if (!sites[k]->is_segment()) return false;
    const Point_2& s = sites[k]->source_of_supporting_site();
    const Point_2& t = sites[k]->target_of_supporting_site();
    // Twice the signed area of (s, t, v).
    const NT area = (NT(t.x()) - NT(s.x())) * (y - NT(s.y())) - (NT(t.y()) - NT(s.y())) * (x - NT(s.x()));
    if (area.inf() > 0) sides[k] = 1;
    else if (area.sup() < 0) sides[k] = -1;
    else return false;
  }
  return true;
}

// Double intervals; the caller holds the rounding mode upward.
Enclosure enclose_double(const Gt::Site_2* sites[3]) {
  using NT = CGAL::Interval_nt<false>;
  const auto v = construct_vertex<IntervalConstruction<NT>>(sites, [](float f) { return NT(f); });
  return {v.first.inf(), v.first.sup(), v.second.inf(), v.second.sup()};
}

// Multiple-precision intervals (MPFI), rounded outward on the way to double.
Enclosure enclose_multiprecision(const Gt::Site_2* sites[3], const int* sides) {
  if (sides) return three_line_vertex(sites, sides);
  using NT = CGAL::Gmpfi;
  // The default precision is per thread; restored however this ends.
  struct Precision {
    explicit Precision(NT::Precision_type p) : saved(NT::set_default_precision(p)) {}
    ~Precision() { NT::set_default_precision(saved); }
    NT::Precision_type saved;
  } precision(192);
  const auto v = construct_vertex<IntervalConstruction<NT>>(
      sites, [](float f) { return NT(static_cast<double>(f)); });
  const auto down = std::float_round_style::round_toward_neg_infinity;
  const auto up = std::float_round_style::round_toward_infinity;
  return {v.first.inf().to_double(down), v.first.sup().to_double(up),
          v.second.inf().to_double(down), v.second.sup().to_double(up)};
}

// Largest coordinate magnitude of a site's corners.
double magnitude(const Gt::Site_2& s) {
  auto of = [](const Point_2& p) { return std::max(std::fabs(p.x()), std::fabs(p.y())); };
  if (s.is_point()) return of(s.point());
  return std::max(of(s.source_of_supporting_site()), of(s.target_of_supporting_site()));
}

// The vertex, when the enclosure fixes it: each coordinate rounds to one
// float from both ends of its enclosure (that float is then the coordinate
// correctly rounded), or, when `exact` is given, is known to 2^-exact of
// `scale`, the size of the sites' coordinates, or to double precision of
// itself (a value on a rounding boundary, or a zero reached through
// cancellation), when it rounds from its midpoint. The midpoints are kept for
// the lengths. Runs in the default rounding mode.
//
// Double intervals are held to the first test alone: on a thin sliver a
// coordinate can be tiny against the sites' size and still matter, as the
// position of an arc's end along its apex tangent when its focus lies a
// hair off its directrix; only high precision may round from a midpoint.
bool settle(const Enclosure& e, double scale, int exact, VoronoiVertex* v) {
  const double values[] = {e.lo_x, e.hi_x, e.lo_y, e.hi_y};
  for (double value : values)
    if (!std::isfinite(value)) return false;
  const double x = e.lo_x + (e.hi_x - e.lo_x) / 2;
  const double y = e.lo_y + (e.hi_y - e.lo_y) / 2;
  scale = std::max({scale, std::fabs(x), std::fabs(y)});
  auto fixed = [&](double lo, double hi) {
    if (static_cast<float>(lo) == static_cast<float>(hi)) return true;
    // The bounds reach double outward from the high-precision enclosure, so
    // a coordinate is never known to better than its own double rounding.
    const double mid = std::fabs(lo + (hi - lo) / 2);
    return exact > 0 && hi - lo <= std::max(std::ldexp(scale, -exact), std::ldexp(mid, -50));
  };
  if (!fixed(e.lo_x, e.hi_x) || !fixed(e.lo_y, e.hi_y)) return false;
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  if (!std::isfinite(fx) || !std::isfinite(fy)) return false;
  v->point = Point_2(fx, fy);
  v->exact = {x, y};
  return true;
}

}  // namespace

VoronoiVertex voronoi_vertex(const Gt::Site_2& s0, const Gt::Site_2& s1, const Gt::Site_2& s2) {
  const double scale = std::max({magnitude(s0), magnitude(s1), magnitude(s2)});
  const Gt::Site_2* sites[3] = {&s0, &s1, &s2};
  VoronoiVertex v;
  bool certain = true;
  Enclosure e{};
  int sides[3];
  bool known_sides = false;
  {
    CGAL::Protect_FPU_rounding<true> upward;
    try {
      e = enclose_double(sites);
      known_sides = sides_of_lines(sites, e, sides);
    } catch (CGAL::Uncertain_conversion_exception&) {
      certain = false;
    }
  }
  if (certain && settle(e, scale, 0, &v)) return v;
  try {
    e = enclose_multiprecision(sites, certain && known_sides ? sides : nullptr);
  } catch (CGAL::Uncertain_conversion_exception&) {
    throw SkeletonError("a Voronoi vertex is too close to degenerate to construct");
  }
  if (settle(e, scale, 150, &v)) return v;
  throw SkeletonError("a Voronoi vertex cannot be fixed to float precision");
}

VoronoiVertex voronoi_vertex(Face_handle fh) {
  return voronoi_vertex(fh->vertex(0)->site(), fh->vertex(1)->site(), fh->vertex(2)->site());
}

}  // namespace inside_length
