#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct Letter {
  char32_t character = 0;
  std::optional<Color> color;  // none outside colour tags
};

// Reads UTF-8 and, with `colorTags`, the tags <color=#rrggbb>, <color=#rrggbbaa> and </color>, which nest.
// Anything else between angle brackets is text like any other.
std::vector<Letter> ReadLetters(std::string_view text, bool colorTags);

}  // namespace engine
