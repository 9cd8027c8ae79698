/*
 * Works out a stat from its base, flat bonus and percent bonus when it is read. The setters change
 * the inputs and mark the result stale, and value() then calls Recompute, which clears the mark.
 * Any new code that changes an input must set is_dirty_ too, or readers keep getting the old
 * result.
 */
#include "framework/core/stats/attribute.h"

#include "engine/math/math.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {
namespace {

// These overloads let one template body serve both percent types, ReliableFloat for whole-number
// stats and float for the others.
float Fraction(float percent) { return percent; }
float Fraction(ReliableFloat percent) { return percent.value(); }
void Raise(float& percent, float by) { percent += by; }
void Raise(ReliableFloat& percent, ReliableFloat by) { percent.Add(by); }
void Lower(float& percent, float by) { percent -= by; }
void Lower(ReliableFloat& percent, ReliableFloat by) { percent.Sub(by); }
float Scaled(float amount, float factor) { return amount * factor; }
// At +5% the factor as a float is just under 1.05, so 100 becomes about 104.99999 and is cut to
// 104.
int Scaled(int amount, float factor) { return engine::ToInt(static_cast<float>(amount) * factor); }

}  // namespace

template <class Amount>
float Attribute<Amount>::addPercent() const {
  return Fraction(add_percent_);
}

template <class Amount>
void Attribute<Amount>::SetOriValue(Amount v) {
  ori_value_ = v;
  is_dirty_ = true;
}

template <class Amount>
void Attribute<Amount>::SetAddValue(Amount v) {
  add_value_ = v;
  is_dirty_ = true;
}

template <class Amount>
void Attribute<Amount>::SetAddPercent(float p) {
  add_percent_ = p;
  is_dirty_ = true;
}

template <class Amount>
void Attribute<Amount>::AddValue(Amount v) {
  SetAddValue(add_value_ + v);
}

template <class Amount>
void Attribute<Amount>::AddPercent(float p) {
  Raise(add_percent_, p);
  is_dirty_ = true;
}

// Percents add up and do not compound: +10% and +20% make +30%. The order of steps stays this
// object's own, whatever that of `other` is.
template <class Amount>
void Attribute<Amount>::Add(const Attribute& other) {
  ori_value_ += other.ori_value_;
  add_value_ += other.add_value_;
  Raise(add_percent_, other.add_percent_);
  is_dirty_ = true;
}

template <class Amount>
void Attribute<Amount>::Sub(const Attribute& other) {
  ori_value_ -= other.ori_value_;
  add_value_ -= other.add_value_;
  Lower(add_percent_, other.add_percent_);
  is_dirty_ = true;
}

template <class Amount>
std::string Attribute<Amount>::ToString() const {
  return FormatText("ori_value={0}, add_value={1}, add_percent={2}, total_add_value={3}, value={4}",
                    ori_value_, add_value_, addPercent(), totalAddValue(), value());
}

template <class Amount>
void Attribute<Amount>::Recompute() const {
  // With base 100, flat 20 and +50%, ADD_FIRST gives 120 * 1.5 = 180 and PERCENT_FIRST gives 20 +
  // 150 = 170.
  const float factor = addPercent() + 1;
  final_value_ = sequence_ == EnumModifySequence::ADD_FIRST ? Scaled(ori_value_ + add_value_, factor)
                                                            : add_value_ + Scaled(ori_value_, factor);
  is_dirty_ = false;
}

// The member bodies are in this source file, so another Amount type needs its own line here to
// link.
template class Attribute<int>;
template class Attribute<float>;

}  // namespace vantrobe
