/*
 * Splits a string into characters, each with the colour of the innermost tag around it.
 * ReadLetters eats the text from the front and tries PopOpeningTag first; a tag that does not
 * parse is left in place and read as plain characters.
 */
#include "engine/ui/text/markup.h"

#include <charconv>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

std::optional<Color> PopOpeningTag(std::string_view& text) {
  if (!text.starts_with(kOpen)) return std::nullopt;
  const char* digits = text.data() + kOpen.size();
  const char* end = text.data() + text.size();
  unsigned value = 0;
  const char* after = std::from_chars(digits, end, value, 16).ptr;
  const bool hasAlpha = after - digits == 8;
  if (after == end || *after != '>' || (!hasAlpha && after - digits != 6)) return std::nullopt;
  text.remove_prefix(after + 1 - text.data());
  // In ff800080 the upper 24 bits are the colour ff8000, and the low byte 80 is the alpha, 128 /
  // 255.
  return hasAlpha ? Color::Hex(value >> 8, (value & 255) / 255.0f) : Color::Hex(value);
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool colorTags) {
  std::vector<Letter> letters;
  // The lowest entry, no colour, is never popped, so back() is always valid and a closing tag
  // without an opening one is text.
  std::vector<std::optional<Color>> colors(1);
  while (!text.empty()) {
    if (const auto color = colorTags ? PopOpeningTag(text) : std::nullopt) {
      colors.push_back(color);
    } else if (colors.size() > 1 && text.starts_with(kClose)) {
      text.remove_prefix(kClose.size());
      colors.pop_back();
    } else if (const char32_t character = PopCharacter(text); character != '\r') {
      letters.push_back({character == '\t' ? U' ' : character, colors.back()});
    }
  }
  return letters;
}

}  // namespace engine
