#pragma once

#include "engine/core/reflect.h"
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;
struct TextureRegion;

// The way in which a filled image grows.
enum class FillMode { None, Right, Left, Up, Down, Clockwise, Anticlockwise };
ENUM_NAMES(FillMode, "none right left up down clockwise anticlockwise")

// A sprite stretched over its rectangle; without one it shows nothing. A sprite with a border is sliced:
// its corners keep their shape, and shrink only when the rectangle is too small for them.
class Image final : public Graphic {
  COMPONENT(Image)

 public:
  Asset<Sprite> sprite;
  // The picture keeps its shape, as large as fits, in the middle of the rectangle.
  bool keepAspect = false;
  float borderScale = 1;

  FillMode fillMode = FillMode::None;
  // The share that shows; clamped when drawn.
  float fill = 1;
  // Where a round fill begins, in degrees clockwise from the top.
  float fillStart = 0;

  // Gives the rectangle the sprite's own size. Nothing happens without a sprite.
  void UseNativeSize();

  void Paint(const Easel& easel, const Area& box) override;

 private:
  const TextureRegion& Picture(const Easel& easel, float scale) const;
  void PaintSliced(const Easel& easel, const Area& box) const;
  void PaintSector(const Easel& easel, const TextureRegion& picture, const Area& box) const;
  void PaintFilledPart(const Easel& easel, const TextureRegion& picture, const Area& box, const Area& place,
                       const Area& part) const;
};

}  // namespace engine
