/*
 * Reads, merges and applies one change to a number. The setters bring it to a normal form, with
 * percents as fractions and subtractions as negative additions, so Combine and Modify meet only
 * SET, ADD and ADD_PERCENT. The amount is in the int or the float field, as is_use_int_value_
 * tells, and WholeAmount and RealAmount read the right one.
 */
#include "framework/core/stats/value_modifier.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/math/math.h"
#include "framework/base.h"
#include "framework/core/text/read_text.h"

namespace vantrobe {
namespace {

constexpr float kPercent = 100;

}  // namespace

std::optional<float> ParsePercent(std::string_view text) {
  text = Trim(text);
  if (!text.ends_with('%')) return std::nullopt;
  text.remove_suffix(1);
  return RequireFloat(text) / kPercent;
}

void ValueModifier::SetModifier(std::string_view strValue) {
  const std::optional<float> fraction = ParsePercent(strValue);
  // Text gives an addition and never a SET: "3.5" adds 3.5, and "20%" adds a fifth.
  float_value_ = fraction ? *fraction : RequireFloat(strValue);
  modify_type_ = fraction ? EnumModifyType::ADD_PERCENT : EnumModifyType::ADD;
  is_use_int_value_ = false;
}

void ValueModifier::SetModifier(EnumModifyType type, int value) {
  modify_type_ = type;
  // The type is stored first because IsPercentMod reads it. Percents go to the float overload, as
  // a fraction such as 0.2 does not fit the int field.
  if (IsPercentMod()) return SetModifier(type, static_cast<float>(value));
  is_use_int_value_ = true;
  int_value_ = value;
  ChangeSubToAdd();
}

void ValueModifier::SetModifier(EnumModifyType type, float value) {
  modify_type_ = type;
  is_use_int_value_ = false;
  float_value_ = IsPercentMod() ? value / kPercent : value;
  // SUB_PERCENT with 20 is 0.2 at this point and leaves as ADD_PERCENT with -0.2.
  ChangeSubToAdd();
}

bool ValueModifier::IsPercentMod() const {
  return modify_type_ == EnumModifyType::ADD_PERCENT || modify_type_ == EnumModifyType::SUB_PERCENT;
}

void ValueModifier::Combine(const ValueModifier& other) {
  // Subtractions are already additions here, so an ADD and a SUB do combine. A mismatch leaves
  // this modifier unchanged.
  if (modify_type_ != other.modify_type_) {
    Log::Error("ValueModifer combine failed! different operate can't combine");
  } else if (is_use_int_value_) {
    int_value_ += other.WholeAmount();
  } else {
    float_value_ += other.RealAmount();
  }
}

int ValueModifier::Modify(int oriValue) const {
  // Worked out as a float and then cut to a whole number: 50 at +25% is 62.5 and gives 62.
  if (IsPercentMod()) return ToInt(Modify(static_cast<float>(oriValue)));
  return modify_type_ == EnumModifyType::SET ? WholeAmount() : oriValue + WholeAmount();
}

float ValueModifier::Modify(float oriValue) const {
  if (IsPercentMod()) return (1 + float_value_) * oriValue;
  return modify_type_ == EnumModifyType::SET ? RealAmount() : oriValue + RealAmount();
}

void ValueModifier::ChangeSubToAdd() {
  if (modify_type_ != EnumModifyType::SUB && modify_type_ != EnumModifyType::SUB_PERCENT) return;
  modify_type_ = IsPercentMod() ? EnumModifyType::ADD_PERCENT : EnumModifyType::ADD;
  // Only the field in use counts, so negating the other one has no effect.
  int_value_ = -int_value_;
  float_value_ = -float_value_;
}

int ValueModifier::WholeAmount() const { return is_use_int_value_ ? int_value_ : ToInt(float_value_); }

float ValueModifier::RealAmount() const {
  return is_use_int_value_ ? static_cast<float>(int_value_) : float_value_;
}

}  // namespace vantrobe
