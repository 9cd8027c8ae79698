/*
 * Splits the options cell of a column into its kind and a map of options, and splits each option's
 * value into a name and parameters.
 */
#include "framework/core/config/header.h"

#include <stdexcept>

#include "engine/core/strings.h"
#include "framework/core/config/file_line_reader.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

void SpecialFun::Parse(std::string_view text) {
  const auto pieces = engine::Split(text, '-');
  name = pieces.front();
  parms.assign(pieces.begin() + 1, pieces.end());
}

const SpecialFun* Header::GetParseFunc() const { return SpecialMap.Find("ParseFunc"); }

// "ints&ParseFunc=ParseIntList-a" gives the Kind "ints" and the option ParseFunc with the name
// "ParseIntList" and one parameter, "a".
void Header::ParseSpecialMap(std::string_view text) {
  SpecialMap = {};
  const auto parts = engine::Split(text, '&');
  Kind = parts.front();
  for (size_t i = 1; i < parts.size(); ++i) {
    const auto pieces = engine::Split(parts[i], '=');
    const std::string_view key = pieces.front();
    // A part without "=" or without a key is passed over, so it cannot count as a repeated key
    // either.
    if (pieces.size() < 2 || key.empty()) continue;
    if (SpecialMap.contains(key)) {
      throw TableError("ParseSpecialMap duplicate value: " + std::string(key),
                       FormatText("the kind of {0} gives the option {1} twice", Name, key));
    }
    SpecialMap[key].Parse(pieces[1]);
  }
  IsHaveParseFunc = GetParseFunc() != nullptr;
}

}  // namespace vantrobe
