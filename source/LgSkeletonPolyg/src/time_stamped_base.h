// A diagram record that carries the serial number CGAL's containers give it
// at creation. With it, handles compare by creation order instead of by
// address, so the diagram's internal maps and sets (the faces of a conflict
// region, the edges that get bogus vertices) are walked in the same order on
// every call. By address, that order follows the heap: for cocircular sites,
// where several triangulations are equally valid, the diagram then differed
// from call to call, and so did the last bits of the length.
#ifndef INSIDE_LENGTH_TIME_STAMPED_BASE_H
#define INSIDE_LENGTH_TIME_STAMPED_BASE_H

#include <CGAL/tags.h>

#include <cstddef>

namespace inside_length {

template <class Base>
class TimeStampedBase : public Base {
public:
  // Read by CGAL::Compact_container, which then stamps every new record.
  using Has_timestamp = CGAL::Tag_true;

  template <typename DS2>
  struct Rebind_TDS {
    using Other = TimeStampedBase<typename Base::template Rebind_TDS<DS2>::Other>;
  };

  using Base::Base;

  std::size_t time_stamp() const { return time_stamp_; }
  void set_time_stamp(const std::size_t& ts) { time_stamp_ = ts; }

private:
  std::size_t time_stamp_ = std::size_t(-1);  // -1: not stamped yet
};

}  // namespace inside_length

#endif
