#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace vantrobe {

// One value for FormatText. It only points at a text, so it must not outlive the call it is made for.
class FormatArg {
 public:
  FormatArg(std::string_view text) : text_(text) {}
  FormatArg(const std::string& text) : text_(text) {}
  FormatArg(const char* text) : text_(text) {}
  FormatArg(bool value) : text_(value ? "True" : "False") {}
  FormatArg(char value) : kind_(Kind::kChar), whole_(value) {}
  FormatArg(float value) : kind_(Kind::kFloat), real_(value) {}
  FormatArg(double value) : kind_(Kind::kDouble), real_(value) {}

  template <class T>
  requires std::integral<T> || std::is_enum_v<T> FormatArg(T value)
      : kind_(std::is_unsigned_v<T> ? Kind::kUnsigned : Kind::kSigned), whole_(static_cast<int64_t>(value)) {}

  // `style` is what follows the colon of a placeholder.
  std::string ToText(std::string_view style = {}) const;

 private:
  enum class Kind { kText, kChar, kSigned, kUnsigned, kFloat, kDouble };

  Kind kind_ = Kind::kText;
  std::string_view text_;
  int64_t whole_ = 0;
  double real_ = 0;
};

std::string FormatTextList(std::string_view pattern, std::initializer_list<FormatArg> args);

// Fills the numbered placeholders of a text from the tables: "{0}", "{1:d2}" (at least two digits),
// "{2:f1}" (one decimal). "{{" and "}}" are braces. A placeholder without a value stays as written, so a
// slip in a translation shows on screen instead of breaking the screen. The locale plays no part.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
  return FormatTextList(pattern, {FormatArg(args)...});
}

// A value as "{0}" writes it: real numbers in their shortest form (0.1, 2, 1.5).
inline std::string ToText(const FormatArg& value, std::string_view style = {}) { return value.ToText(style); }

}  // namespace vantrobe
