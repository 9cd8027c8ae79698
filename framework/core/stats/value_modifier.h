#pragma once

#include <optional>
#include <string_view>

namespace vantrobe {

enum class EnumModifyType { SET, ADD, SUB, ADD_PERCENT, SUB_PERCENT };

struct Range {
  int min = 0;
  int max = 0;
};

// The fraction of a text that ends in a percent sign ("15%" is 0.15); none for any other text. Throws when
// what precedes the sign is not a number.
std::optional<float> ParsePercent(std::string_view text);

// One change to a value. Percents are given as 20 for 20%; a subtraction is kept as a negative addition.
class ValueModifier {
 public:
  // "20%" or "3.5".
  explicit ValueModifier(std::string_view strValue) { SetModifier(strValue); }
  ValueModifier(EnumModifyType type, int value) { SetModifier(type, value); }
  ValueModifier(EnumModifyType type, float value) { SetModifier(type, value); }

  void SetModifier(std::string_view strValue);
  void SetModifier(EnumModifyType type, int value);
  void SetModifier(EnumModifyType type, float value);

  bool IsPercentMod() const;
  // Adds the amount of a modifier of the same kind.
  void Combine(const ValueModifier& other);

  int Modify(int oriValue) const;
  float Modify(float oriValue) const;

 private:
  void ChangeSubToAdd();
  int WholeAmount() const;
  float RealAmount() const;

  EnumModifyType modify_type_ = EnumModifyType::SET;
  bool is_use_int_value_ = false;
  int int_value_ = 0;
  float float_value_ = 0;
};

}  // namespace vantrobe
