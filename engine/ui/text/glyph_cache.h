#pragma once

#include <array>
#include <map>

#include "engine/core/service.h"
#include "engine/render/texture.h"
#include "engine/ui/area.h"
#include "engine/ui/text/font.h"

namespace engine {

struct GlyphPicture {
  TextureRegion region;
  Area box;  // in real pixels from the pen
};

// The glyphs that have been drawn, in the atlas that the sprites use too.
class GlyphCache : public Service<GlyphCache> {
 public:
  // Forgets them all when the resolution has changed.
  void UseScreenScale(float scale);
  // `size` and `outline` are real pixels.
  const GlyphPicture& Find(const Font& font, const Glyph& glyph, float size, float outline);

 private:
  std::map<std::array<int, 5>, GlyphPicture> pictures_;
  float screen_scale_ = 0;
};

}  // namespace engine
