#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/define_component.h"
#include "engine/ui/easel.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/glyph_cache.h"

namespace engine {
namespace {

// In real pixels to the em.
constexpr float kSmallestRaster = 12, kLargestRaster = 256;

// Paints a block's glyphs, each from a picture made for the size that it has on the real screen.
class GlyphPainter {
 public:
  GlyphPainter(const Easel& easel, const Font& font, const TextBlock& block)
      : easel_(easel), font_(font), block_(block), snap_(easel.PixelSnap()) {
    const float pixels = block.size * easel.Magnification() * easel.painter().screenScale();
    if (pixels > kLargestRaster) snap_.reset();
    // Text that grows or recedes passes through a few sizes only, half an octave apart.
    const float stepped = std::exp2(std::ceil(2 * std::log2(std::max(pixels, kSmallestRaster))) / 2);
    raster_size_ = snap_ ? pixels : std::min(stepped, kLargestRaster);
    pixel_ = block.size / raster_size_;
  }

  // With `tagged`, colour tags replace `color`; otherwise they only lend their alpha.
  void Paint(float outline, Vec2 offset, const Color& color, bool tagged) const {
    for (const PlacedGlyph& placed : block_.glyphs) {
      const GlyphPicture& picture =
          GlyphCache::Get().Find(font_, placed.glyph, raster_size_, outline / pixel_);
      const Vec2 pen = Snapped(placed.pen) + snap_.value_or(Vec2()) + Snapped(offset);
      const Color tag = placed.color.value_or(Color());
      const Color shown = (tagged && placed.color ? tag : color).WithAlpha(color.a * tag.a);
      easel_.Quad(picture.region, {pen + picture.box.min * pixel_, pen + picture.box.max * pixel_},
                  kWholePicture, shown);
    }
  }

 private:
  Vec2 Snapped(Vec2 point) const { return snap_ ? glm::round(point / pixel_) * pixel_ : point; }

  const Easel& easel_;
  const Font& font_;
  const TextBlock& block_;
  std::optional<Vec2> snap_;
  float raster_size_;
  float pixel_;  // the length of a raster pixel in the node's units
};

}  // namespace

DEFINE_COMPONENT(Text, Graphic, text, font, size, minSize, align, wrap, lineSpacing, colorTags, outline,
                 shadow, outlineColor, shadowColor);

Vec2 Text::PreferredSize(float width) { return SetIn({{}, {width, 0}}, preferred_).extent; }

float Text::LetterSize() {
  const TextBlock& block = Block();
  if (block.glyphs.empty()) return block.size;
  float scale = shown_.request.font->Scale(block.glyphs.front().glyph);
  for (const PlacedGlyph& placed : block.glyphs)
    scale = std::min(scale, shown_.request.font->Scale(placed.glyph));
  return block.size * scale;
}

const TextBlock& Text::Block() {
  Rect& rect = *GetRect();
  rect.LayOut();
  return SetIn(rect.Box(), shown_);
}

const TextBlock& Text::SetIn(const Area& box, Setting& setting) {
  if (!font && !default_font_) default_font_ = Font::Default();
  TextRequest request{text,     font ? font : default_font_, box, align, size, minSize, lineSpacing, wrap,
                      colorTags};
  if (request != setting.request) setting = {request, Typeset(request)};
  return setting.block;
}

void Text::Paint(const Easel& easel, const Area& box) {
  const TextBlock& block = SetIn(box, shown_);
  if (block.glyphs.empty() || !(easel.Magnification() > 0)) return;
  GlyphCache::Get().UseScreenScale(easel.painter().screenScale());

  const GlyphPainter glyphs(easel, *shown_.request.font, block);
  const float shrink = block.size / size;
  // The dark layers show through fading letters and would blacken them, so they fade sooner.
  const float opacity = Clamp01(color.a * easel.Alpha());
  const Color fade = Color().WithAlpha(color.a * opacity);
  if (shadow != Vec2(0)) glyphs.Paint(outline * shrink, shadow * shrink, shadowColor * fade, false);
  if (outline > 0) glyphs.Paint(outline * shrink, {}, outlineColor * fade, false);
  glyphs.Paint(0, {}, color, true);
}

}  // namespace engine
