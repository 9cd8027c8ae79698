/*
 * Fills numbered placeholders and turns single values into text. FormatTextList scans the pattern,
 * Fill picks the argument for a placeholder, and FormatArg::ToText applies the style after the
 * colon. A placeholder that cannot be filled is no error: Fill returns nothing and the scan copies
 * the characters.
 */
#include "framework/core/text/format_text.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace vantrobe {
namespace {

constexpr size_t kDefaultDecimals = 2;
constexpr size_t kMaxDigits = 99;

// Takes digits only, from 0 to 99: an empty text, "-1", "1x" and "100" all give none. The limit
// also bounds the width and the decimals a pattern can ask for.
std::optional<size_t> ReadCount(std::string_view digits) {
  size_t count = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, count);
  if (error != std::errc() || stop != end || count > kMaxDigits) return std::nullopt;
  return count;
}

std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArg> args) {
  const size_t colon = placeholder.find(':');
  const std::optional<size_t> index = ReadCount(placeholder.substr(0, colon));
  if (!index || *index >= args.size()) return std::nullopt;
  return args.begin()[*index].ToText(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArg::ToText(std::string_view style) const {
  if (kind_ == Kind::kText) return std::string(text_);
  if (kind_ == Kind::kChar) return std::string(1, static_cast<char>(whole_));

  const char letter = style.empty() ? '\0' : style.front();
  const std::optional<size_t> digits = ReadCount(style.substr(style.empty() ? 0 : 1));
  const bool is_real = kind_ == Kind::kFloat || kind_ == Kind::kDouble;
  if (letter == 'f' || letter == 'F') {
    return fmt::format("{:.{}f}", is_real ? real_ : static_cast<double>(whole_),
                       digits.value_or(kDefaultDecimals));
  }
  // Held as a double but printed as a float: 0.1f would otherwise show the extra digits it gains
  // in the wider type.
  if (kind_ == Kind::kFloat) return fmt::format("{}", static_cast<float>(real_));
  if (kind_ == Kind::kDouble) return fmt::format("{}", real_);

  // The sign does not count as a digit: -5 with "d2" reads -05.
  const bool is_negative = kind_ == Kind::kSigned && whole_ < 0;
  // Negated as unsigned, because the lowest int64_t has no positive counterpart. For kUnsigned the
  // cast brings back values above the signed range.
  const uint64_t magnitude = is_negative ? 0 - static_cast<uint64_t>(whole_) : static_cast<uint64_t>(whole_);
  const size_t width = letter == 'd' || letter == 'D' ? digits.value_or(1) : 1;
  return fmt::format("{}{:0{}}", is_negative ? "-" : "", magnitude, width);
}

std::string FormatTextList(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    // Tested before placeholders, so "{{0}}" gives "{0}" and not an argument.
    if ((c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c) {
      ++at;
    } else if (const size_t close = c == '{' ? pattern.find('}', at) : pattern.npos; close != pattern.npos) {
      if (const auto value = Fill(pattern.substr(at + 1, close - at - 1), args)) {
        text += *value;
        // The loop's own increment then steps past the closing brace.
        at = close;
        continue;
      }
    }
    // After a failed placeholder only its opening brace is copied and the scan goes on right
    // behind it, so in "{x{0}" the inner "{0}" is still filled.
    text += c;
  }
  return text;
}

}  // namespace vantrobe
