#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/anchor.h"
#include "engine/ui/area.h"
#include "engine/ui/text/font.h"

namespace engine {

// All that decides where the glyphs of a text go. A side of `box` without length sets no limit.
struct TextRequest {
  std::string text;
  Asset<Font> font;
  Area box;
  Spot align;
  float size = 0, minSize = 0;
  float lineSpacing = 0;  // from baseline to baseline, in ems
  bool wrap = false, colorTags = false;

  bool operator==(const TextRequest&) const = default;
};

struct PlacedGlyph {
  Glyph glyph;
  Vec2 pen;  // on the baseline
  std::optional<Color> color;
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;  // without blanks
  float size = 0;                   // the font size in use
  int lineCount = 0;
  Vec2 extent;
  bool overflows = false, lacksGlyph = false;
};

// Sets the text at the largest size between `size` and `minSize` at which it fits. Lines break at blanks,
// after hyphens and between Chinese characters; inside a word only when even `minSize` is too large.
TextBlock Typeset(const TextRequest& request);

}  // namespace engine
