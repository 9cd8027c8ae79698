/*
 * Reads an interval as a vector, x being low and y high.
 */
#include "engine/particles/interval.h"

#include "engine/assets/text_value.h"

namespace engine {

void ParseValue(std::string_view text, Interval& value) {
  Vec2 ends;
  ParseValue(text, ends);
  value = {ends.x, ends.y};
}

}  // namespace engine
