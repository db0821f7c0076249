// Vertex record of the segment Voronoi diagram: CGAL's segment Delaunay graph
// vertex base with two ints added, the turn of the contour at the corner whose
// point site the vertex holds, and the site's rank along the contour.
#ifndef INSIDE_LENGTH_ORIENTED_VERTEX_BASE_H
#define INSIDE_LENGTH_ORIENTED_VERTEX_BASE_H

#include <CGAL/Triangulation_ds_vertex_base_2.h>

namespace inside_length {

template <class STraits, class Vb = CGAL::Triangulation_ds_vertex_base_2<>>
class OrientedVertexBase : public Vb {
  using D_S = typename Vb::Triangulation_data_structure;

public:
  using Storage_traits = STraits;
  using Geom_traits = typename Storage_traits::Geom_traits;
  using Point = typename Geom_traits::Point_2;
  using Site_2 = typename Geom_traits::Site_2;
  using Storage_site_2 = typename Storage_traits::Storage_site_2;
  using Data_structure = D_S;
  using Face_handle = typename D_S::Face_handle;
  using Vertex_handle = typename D_S::Vertex_handle;

  template <typename DS2>
  struct Rebind_TDS {
    using Vb2 = typename Vb::template Rebind_TDS<DS2>::Other;
    using Other = OrientedVertexBase<STraits, Vb2>;
  };

  // A vertex that no side has tagged reads as a straight corner, never as a
  // reflex one: the insertion can stop before tagging a corner it inserted.
  OrientedVertexBase() : Vb(), tag_(0), rank_(-1), ss_() {}
  OrientedVertexBase(const Storage_site_2& ss, Face_handle f)
      : Vb(f), tag_(0), rank_(-1), ss_(ss) {}

  void set_site(const Storage_site_2& ss) { ss_ = ss; }
  const Storage_site_2& storage_site() const { return ss_; }
  Site_2 site() const { return ss_.site(); }

  bool is_point() const { return ss_.is_point(); }
  bool is_segment() const { return ss_.is_segment(); }

  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }

  // Corner i ranks 2i and side i (from corner i to i + 1) 2i + 1, a site the
  // contour visits twice by its first visit; -1 until the insertion ranks it
  // (the infinite vertex stays at -1). The faces are numbered by these ranks,
  // which follow the contour and not the diagram's internal layout.
  int rank() const { return rank_; }
  void set_rank(int rank) { rank_ = rank; }

  bool is_valid(bool /*verbose*/ = false, int /*level*/ = 0) const { return true; }

private:
  int tag_;
  int rank_;
  Storage_site_2 ss_;
};

}  // namespace inside_length

#endif
