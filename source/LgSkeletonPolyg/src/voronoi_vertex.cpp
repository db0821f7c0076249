#include "voronoi_vertex.h"

#include <CGAL/FPU.h>
#include <CGAL/Gmpfi.h>
#include <CGAL/Uncertain.h>

#include <algorithm>
#include <cmath>

namespace inside_length {
namespace {

namespace SDG = CGAL::SegmentDelaunayGraph_2;

// The diagram's vertex construction over an interval number type, taken from
// CGAL's unfiltered segment Delaunay traits.
template <class NT>
struct IntervalConstruction {
  using Kernel = CGAL::Simple_cartesian<NT>;
  using Traits = CGAL::Segment_Delaunay_graph_traits_base_2<Kernel, CGAL::Field_with_sqrt_tag,
                                                             CGAL::Tag_false>;
  using Site_2 = typename Traits::Site_2;
  using Point_2 = typename Kernel::Point_2;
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

// Double intervals; the caller holds the rounding mode upward.
Enclosure enclose_double(const Gt::Site_2& s0, const Gt::Site_2& s1, const Gt::Site_2& s2) {
  using NT = CGAL::Interval_nt<false>;
  using C = IntervalConstruction<NT>;
  const Point_2& o = origin_of(s0);
  auto to_nt = [](float v) { return NT(v); };
  const typename C::Traits::Construct_svd_vertex_2 construct;
  const typename C::Point_2 v = construct(translated_site<C>(s0, o, to_nt),
                                          translated_site<C>(s1, o, to_nt),
                                          translated_site<C>(s2, o, to_nt));
  const NT x = v.x() + NT(o.x());
  const NT y = v.y() + NT(o.y());
  return {x.inf(), x.sup(), y.inf(), y.sup()};
}

bool is_end_point_of(const Point_2& p, const Gt::Site_2& segment) {
  return p == segment.source_of_supporting_site() || p == segment.target_of_supporting_site();
}

// The vertex of a point and two segments that do not end at it: the point
// equidistant from the point and the two supporting lines, by the formula of
// CGAL's construction. That formula takes the signs of b1 sqrt(n2) - b2
// sqrt(n1) and a1 sqrt(n2) - a2 sqrt(n1), and in symmetric figures (a side
// and its mirror image, common on digitised circles) one of them is an
// irrational zero that no precision decides. Where a sign is zero, though,
// the root it multiplies is zero too, so an undecided sign enters here as
// the interval [-1, 1]: the enclosure then holds whatever the sign is.
template <class NT, class Pt>
std::pair<NT, NT> point_line_line_vertex(const Pt& p, const Pt& s1, const Pt& t1, const Pt& s2,
                                         const Pt& t2) {
  NT a1 = s1.y() - t1.y(), b1 = t1.x() - s1.x();
  NT a2 = s2.y() - t2.y(), b2 = t2.x() - s2.x();
  const NT c1 = s1.x() * t1.y() - t1.x() * s1.y();
  const NT c2 = s2.x() * t2.y() - t2.x() * s2.y();
  // Each line oriented towards the point, whose values on them are c1_, c2_.
  NT c1_ = a1 * p.x() + b1 * p.y() + c1;
  NT c2_ = a2 * p.x() + b2 * p.y() + c2;
  const CGAL::Sign sign1 = CGAL::sign(c1_), sign2 = CGAL::sign(c2_);
  if (sign1 == CGAL::ZERO || sign2 == CGAL::ZERO)
    throw CGAL::Uncertain_conversion_exception("a corner on another side's line");
  if (sign1 == CGAL::NEGATIVE) a1 = -a1, b1 = -b1, c1_ = -c1_;
  if (sign2 == CGAL::NEGATIVE) a2 = -a2, b2 = -b2, c2_ = -c2_;

  const NT n1 = a1 * a1 + b1 * b1, n2 = a2 * a2 + b2 * b2;
  const NT I = b1 * c2_ + b2 * c1_;
  const NT J = a1 * c2_ + a2 * c1_;
  const NT c1c2 = NT(2) * c1_ * c2_;
  const NT a1a2 = a1 * a2, b1b2 = b1 * b2;
  const NT sqrt_n1 = CGAL::sqrt(n1), sqrt_n2 = CGAL::sqrt(n2);
  const NT sqrt_D1D2 = CGAL::sqrt(n1 * n2);
  const NT A = a1a2 - b1b2;
  const NT u1 = c1c2 * (sqrt_D1D2 + A);
  const NT u2 = c1c2 * (sqrt_D1D2 - A);
  const NT uz = -a1a2 - b1b2 + sqrt_D1D2;
  // sigma sqrt(u1) and rho sqrt(u2); u1 and u2 are never negative, but their
  // enclosures may reach below 0.
  auto signed_root = [](const NT& sign_expr, const NT& u) {
    if (u.sup() < 0) throw CGAL::Uncertain_conversion_exception("a negative root");
    const NT root = CGAL::sqrt(u.inf() < 0 ? NT(std::make_pair(CGAL::Gmpfr(0), u.sup())) : u);
    const CGAL::Uncertain<CGAL::Sign> sign = CGAL::sign(sign_expr);
    if (sign.is_certain()) return NT(static_cast<int>(sign.make_certain())) * root;
    return NT(std::make_pair(-root.sup(), root.sup()));
  };
  const NT ux = J + p.x() * uz + signed_root(b1 * sqrt_n2 - b2 * sqrt_n1, u1);
  const NT uy = I + p.y() * uz - signed_root(a1 * sqrt_n2 - a2 * sqrt_n1, u2);
  return {ux / uz, uy / uz};
}

// Multiple-precision intervals (MPFI), rounded outward on the way to double.
Enclosure enclose_multiprecision(const Gt::Site_2& s0, const Gt::Site_2& s1,
                                 const Gt::Site_2& s2) {
  using NT = CGAL::Gmpfi;
  using C = IntervalConstruction<NT>;
  // The default precision is per thread; restored however this ends.
  struct Precision {
    explicit Precision(NT::Precision_type p) : saved(NT::set_default_precision(p)) {}
    ~Precision() { NT::set_default_precision(saved); }
    NT::Precision_type saved;
  } precision(320);
  const Point_2& o = origin_of(s0);
  auto to_nt = [](float v) { return NT(static_cast<double>(v)); };
  const typename C::Site_2 sites[] = {translated_site<C>(s0, o, to_nt),
                                      translated_site<C>(s1, o, to_nt),
                                      translated_site<C>(s2, o, to_nt)};
  std::pair<NT, NT> v;
  const Gt::Site_2* original[] = {&s0, &s1, &s2};
  int points = 0, point = 0;
  for (int k = 0; k < 3; ++k)
    if (original[k]->is_point()) ++points, point = k;
  const Gt::Site_2& ps = *original[point];
  const Gt::Site_2& sa = *original[(point + 1) % 3];
  const Gt::Site_2& sb = *original[(point + 2) % 3];
  if (points == 1 && !is_end_point_of(ps.point(), sa) && !is_end_point_of(ps.point(), sb)) {
    const auto& p = sites[point];
    const auto& a = sites[(point + 1) % 3];
    const auto& b = sites[(point + 2) % 3];
    v = point_line_line_vertex<NT>(p.point(), a.source_of_supporting_site(),
                                   a.target_of_supporting_site(), b.source_of_supporting_site(),
                                   b.target_of_supporting_site());
  } else {
    const typename C::Traits::Construct_svd_vertex_2 construct;
    const typename C::Point_2 q = construct(sites[0], sites[1], sites[2]);
    v = {q.x(), q.y()};
  }
  const NT x = v.first + NT(static_cast<double>(o.x()));
  const NT y = v.second + NT(static_cast<double>(o.y()));
  return {x.inf().to_double(std::float_round_style::round_toward_neg_infinity),
          x.sup().to_double(std::float_round_style::round_toward_infinity),
          y.inf().to_double(std::float_round_style::round_toward_neg_infinity),
          y.sup().to_double(std::float_round_style::round_toward_infinity)};
}

// Largest coordinate magnitude of a site's corners.
double magnitude(const Gt::Site_2& s) {
  auto of = [](const Point_2& p) { return std::max(std::fabs(p.x()), std::fabs(p.y())); };
  if (s.is_point()) return of(s.point());
  return std::max(of(s.source_of_supporting_site()), of(s.target_of_supporting_site()));
}

// The vertex, when the enclosure fixes it: each coordinate rounds to one
// float from both ends of its enclosure (that float is then the vertex
// correctly rounded), or is known to about double precision against `scale`,
// the size of the sites' coordinates (a value on a rounding boundary, or a
// zero reached through cancellation), when it rounds from its midpoint. The
// midpoints are kept for the lengths. Runs in the default rounding mode.
bool settle(const Enclosure& e, double scale, VoronoiVertex* v) {
  const double values[] = {e.lo_x, e.hi_x, e.lo_y, e.hi_y};
  for (double value : values)
    if (!std::isfinite(value)) return false;
  const double x = e.lo_x + (e.hi_x - e.lo_x) / 2;
  const double y = e.lo_y + (e.hi_y - e.lo_y) / 2;
  scale = std::max({scale, std::fabs(x), std::fabs(y)});
  const double fine = std::ldexp(scale, -50);  // about a double's rounding
  auto fixed = [&](double lo, double hi) {
    return static_cast<float>(lo) == static_cast<float>(hi) || hi - lo <= fine;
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
  VoronoiVertex v;
  bool certain = true;
  Enclosure e{};
  {
    CGAL::Protect_FPU_rounding<true> upward;
    try {
      e = enclose_double(s0, s1, s2);
    } catch (CGAL::Uncertain_conversion_exception&) {
      certain = false;
    }
  }
  if (certain && settle(e, scale, &v)) return v;
  try {
    e = enclose_multiprecision(s0, s1, s2);
  } catch (CGAL::Uncertain_conversion_exception&) {
    throw SkeletonError("a Voronoi vertex is too close to degenerate to construct");
  }
  if (settle(e, scale, &v)) return v;
  throw SkeletonError("a Voronoi vertex cannot be fixed to float precision");
}

VoronoiVertex voronoi_vertex(Face_handle fh) {
  return voronoi_vertex(fh->vertex(0)->site(), fh->vertex(1)->site(), fh->vertex(2)->site());
}

}  // namespace inside_length
