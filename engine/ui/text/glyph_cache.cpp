#include "engine/ui/text/glyph_cache.h"

namespace engine {
namespace {

// Sizes closer together than half a pixel share a picture.
constexpr float kStepsPerPixel = 2;

// A clear rim lets the edges fade when the picture lies between two pixels.
GlyphPicture ToPicture(const GlyphImage& image) {
  Bitmap bitmap(image.width + 2, image.height + 2, {255, 255, 255, 0});
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) bitmap.At(x + 1, y + 1).a = image.coverage[y * image.width + x];
  }
  const Vec2 low(image.left - 1, image.top - image.height - 1);
  return {AddToAtlas(bitmap), {low, low + Vec2(bitmap.width, bitmap.height)}};
}

}  // namespace

void GlyphCache::UseScreenScale(float scale) {
  if (std::exchange(screen_scale_, scale) != scale) pictures_.clear();
}

const GlyphPicture& GlyphCache::Find(const Font& font, const Glyph& glyph, float size, float outline) {
  const int sizeSteps = RoundToInt(size * kStepsPerPixel),
            outlineSteps = RoundToInt(outline * kStepsPerPixel);
  const auto [entry, isNew] =
      pictures_.try_emplace({static_cast<int>(glyph.index), sizeSteps, outlineSteps, glyph.face, font.Id()});
  if (isNew)
    entry->second =
        ToPicture(font.Rasterise(glyph, sizeSteps / kStepsPerPixel, outlineSteps / kStepsPerPixel));
  return entry->second;
}

}  // namespace engine
