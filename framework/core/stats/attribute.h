#pragma once

#include <string>
#include <type_traits>

#include "framework/core/stats/reliable_float.h"

namespace vantrobe {

enum class EnumModifySequence {
  ADD_FIRST,      // (base + flat) * (1 + percent)
  PERCENT_FIRST,  // base * (1 + percent) + flat
};

// A stat: a base value with a flat and a percent bonus. Percents are fractions (0.25 is +25%). The result
// is worked out in single precision when it is first read after a change; a whole-number stat truncates
// toward zero, so 100 at +5% is 104.
template <class Amount>
class Attribute {
 public:
  Attribute() = default;
  explicit Attribute(EnumModifySequence sequence) : sequence_(sequence) {}
  explicit Attribute(Amount value, EnumModifySequence sequence = EnumModifySequence::ADD_FIRST)
      : ori_value_(value), sequence_(sequence) {}

  Amount value() const {
    if (is_dirty_) Recompute();
    return final_value_;
  }
  Amount totalAddValue() const { return value() - ori_value_; }
  Amount oriValue() const { return ori_value_; }
  Amount addValue() const { return add_value_; }
  float addPercent() const;

  void SetOriValue(Amount v);
  void SetAddValue(Amount v);
  void SetAddPercent(float p);
  void AddValue(Amount v);
  void AddPercent(float p);

  // Base, flat bonus and percent of `other` at once. Sub undoes Add exactly only for whole numbers.
  void Add(const Attribute& other);
  void Sub(const Attribute& other);

  Attribute Clone() const { return *this; }
  std::string ToString() const;

 private:
  using Percent = std::conditional_t<std::is_integral_v<Amount>, ReliableFloat, float>;

  void Recompute() const;

  Amount ori_value_ = 0;
  Amount add_value_ = 0;
  Percent add_percent_{};
  EnumModifySequence sequence_ = EnumModifySequence::ADD_FIRST;
  mutable bool is_dirty_ = true;
  mutable Amount final_value_ = 0;
};

extern template class Attribute<int>;
extern template class Attribute<float>;

using IntAttribute = Attribute<int>;
using FloatAttribute = Attribute<float>;

}  // namespace vantrobe
