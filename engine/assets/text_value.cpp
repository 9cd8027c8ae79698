/*
 * Turns the text of content into numbers, vectors, colours and choices, and splits lists. A parser
 * reports a misfit as a BadValue, which knows the text but not its place; ParseAttribute wraps the
 * parsing and adds the element, attribute and line. The parsers here assign their output last, so
 * a text that does not fit leaves the old value.
 */
#include "engine/assets/text_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

template <class Number>
Number Required(std::optional<Number> number, std::string_view text, std::string_view expected) {
  if (!number) throw BadValue(text, expected);
  return *number;
}

template <class Vector>
Vector ParseVector(std::string_view text) {
  constexpr std::size_t kAxes = Vector::length();
  const auto words = Words(text);
  // This also turns away a text without words, which would make the modulo below divide by zero.
  if (words.size() != 1 && words.size() != kAxes)
    throw BadValue(text, fmt::format("{} numbers, or one", kAxes));
  Vector vector;
  for (std::size_t axis = 0; axis < kAxes; ++axis) {
    // With one word the index is 0 for every axis, so "2" gives (2, 2, 2).
    ParseValue(words[axis % words.size()], vector[static_cast<int>(axis)]);
  }
  return vector;
}

}  // namespace

BadValue::BadValue(std::string_view text, std::string_view expected)
    : std::runtime_error(fmt::format("\"{}\" is not {}", text, expected)) {}

void ParseAttribute(const Element& element, const Attribute& attribute,
                    const std::function<void(std::string_view)>& parse) {
  try {
    parse(attribute.value);
  } catch (const BadValue& error) {
    throw ContentError(attribute.where,
                       fmt::format("<{}> {}: {}", element.name, attribute.name, error.what()));
  }
}

// The order of the names matters: `false` is at 0 and `true` at 1.
void ParseValue(std::string_view text, bool& value) { value = ParseChoice(text, "false true") == 1; }
void ParseValue(std::string_view text, int& value) {
  value = Required(ParseInt(text), text, "a whole number");
}
void ParseValue(std::string_view text, std::int64_t& value) {
  value = Required(ParseInt64(text), text, "a whole number");
}
void ParseValue(std::string_view text, float& value) { value = Required(ParseFloat(text), text, "a number"); }
void ParseValue(std::string_view text, std::string& value) { value = text; }
void ParseValue(std::string_view text, Vec2& value) { value = ParseVector<Vec2>(text); }
void ParseValue(std::string_view text, Vec3& value) { value = ParseVector<Vec3>(text); }
void ParseValue(std::string_view text, Vec4& value) { value = ParseVector<Vec4>(text); }
void ParseValue(std::string_view text, Quat& value) { value = FromEuler(ParseVector<Vec3>(text)); }

void ParseValue(std::string_view text, Color& value) {
  const auto fail = [text] { throw BadValue(text, "a colour such as #f80, #ff8800 or #ff8800c0"); };
  std::string_view digits = Trim(text);
  if (!digits.starts_with('#')) fail();
  digits.remove_prefix(1);
  // Up to four digits mean one for each channel, more mean two. Five digits thus get width 2 and
  // fail the next check, as they are neither 6 nor 8.
  const std::size_t width = digits.size() > 4 ? 2 : 1;
  if (digits.size() != 3 * width && digits.size() != 4 * width) fail();

  // Alpha stays 1 when only three channels are written.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    const char* begin = digits.data() + i * width;
    unsigned level = 0;
    // from_chars stops at the first character that is no hex digit, so the end pointer shows
    // whether the whole channel was read.
    if (std::from_chars(begin, begin + width, level, 16).ptr != begin + width) fail();
    // Dividing by the largest level makes both widths agree: the 8 of "#f80" is 8/15, the same as
    // 136/255 for the 88 of "#ff8800".
    channels[i] = static_cast<float>(level) / (width == 2 ? 255.0f : 15.0f);
  }
  value = {channels[0], channels[1], channels[2], channels[3]};
}

int ParseChoice(std::string_view text, std::string_view names) {
  const auto choices = Words(names);
  const auto found = std::ranges::find(choices, Trim(text));
  if (found == choices.end()) throw BadValue(text, fmt::format("one of: {}", names));
  return static_cast<int>(found - choices.begin());
}

std::vector<std::string_view> SplitList(std::string_view text, bool alsoBlanks) {
  // Blank text is an empty list, not a list of one empty item.
  if (Trim(text).empty()) return {};
  // One comma anywhere makes commas the only separator, so "a b, c" is "a b" and "c".
  if (alsoBlanks && text.find(',') == text.npos) return Words(text);
  auto items = Split(text, ',');
  for (std::string_view& item : items) item = Trim(item);
  return items;
}

}  // namespace engine
