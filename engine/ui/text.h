#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/typesetter.h"

namespace engine {

// UTF-8 text in its rectangle. What does not fit wraps, then shrinks; nothing is ever cut off. A side of
// the rectangle that has no length sets no limit. Sizes are in the node's units.
class Text final : public Graphic {
  COMPONENT(Text)

 public:
  std::string text;
  Asset<Font> font;  // none: the default font
  float size = 40;
  float minSize = 20;
  Spot align;
  bool wrap = true;
  float lineSpacing = 1.2f;
  // <color=#rrggbb>...</color> and <color=#rrggbbaa> replace `color`, whose alpha still applies.
  bool colorTags = true;

  // Both shrink with the text.
  float outline = 0;
  Vec2 shadow;
  Color outlineColor = Color::Hex(0x10142e);
  Color shadowColor = Color::Hex(0x10142e);

  // The room that it takes at its full size, wrapped to `width` if one is given.
  Vec2 PreferredSize(float width = 0);
  // As it is set in its rectangle now.
  Vec2 ShownSize() { return Block().extent; }
  // The size at which its smallest letters are drawn now, in the node's units: that of the font, after any
  // shrinking to fit, by the scale of the face that they come from.
  float LetterSize();
  // It does not fit even at `minSize`.
  bool Overflows() { return Block().overflows; }
  bool LacksGlyph() { return Block().lacksGlyph; }

  void Paint(const Easel& easel, const Area& box) override;

 private:
  struct Setting {
    TextRequest request;
    TextBlock block;
  };

  const TextBlock& Block();
  const TextBlock& SetIn(const Area& box, Setting& setting);

  Setting shown_, preferred_;
  Asset<Font> default_font_;
};

}  // namespace engine
