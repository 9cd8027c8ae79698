/*
 * Cuts text into pieces and reads numbers from it. Trim, Split and Words copy no characters: their
 * views point into the caller's text, which must outlive them. The number parsers share one
 * template, which trims before it reads.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
  // is refused, rather than read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A stop before the end refuses "12px"; isfinite refuses "inf" and "nan", which from_chars reads
  // as floating-point values.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (auto begin = text.find_first_not_of(kBlanks); begin != text.npos;) {
    const auto end = text.find_first_of(kBlanks, begin);
    words.push_back(text.substr(begin, end - begin));
    // A word that reaches the end of the text leaves `end` at npos; the search from there finds
    // nothing, which ends the loop.
    begin = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace engine
