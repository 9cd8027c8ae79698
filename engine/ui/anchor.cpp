/*
 * Reads places, spans and insets from the text of content. A name is looked up in a table first,
 * and what matches none is read as numbers. The anchor reader falls back on the spot reader, so
 * each name in kSpots also serves as an anchor with min equal to max.
 */
#include "engine/ui/anchor.h"

#include "engine/assets/text_value.h"

namespace engine {
namespace {

const std::pair<std::string_view, Vec2> kSpots[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

const std::pair<std::string_view, Anchor> kSpans[] = {
    {"stretch", {{0, 0}, {1, 1}}},         {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}}, {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

void ParseCorners(std::string_view text, Vec2& first, Vec2& second) {
  Vec4 numbers;
  ParseValue(text, numbers);
  first = {numbers.x, numbers.y};
  second = {numbers.z, numbers.w};
}

}  // namespace

void ParseValue(std::string_view text, Spot& spot) {
  for (const auto& [name, share] : kSpots) {
    if (name != text) continue;
    spot.share = share;
    return;
  }
  // Counted here, before the numbers are read, so that the message can mention the place names as
  // well.
  if (Words(text).size() != 2) throw BadValue(text, "two numbers or a place such as center or top-left");
  ParseValue(text, spot.share);
}

void ParseValue(std::string_view text, Anchor& anchor) {
  for (const auto& [name, span] : kSpans) {
    if (name != text) continue;
    anchor = span;
    return;
  }
  if (Words(text).size() == 4) return ParseCorners(text, anchor.min, anchor.max);
  Spot spot;
  ParseValue(text, spot);
  anchor = {spot.share, spot.share};
}

void ParseValue(std::string_view text, Insets& insets) {
  if (Words(text).size() == 4) return ParseCorners(text, insets.low, insets.high);
  // "8 20" gives low (8, 20) and high (8, 20): 8 at either side, 20 at the bottom and the top.
  ParseValue(text, insets.low);
  insets.high = insets.low;
}

}  // namespace engine
