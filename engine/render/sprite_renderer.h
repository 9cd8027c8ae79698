#pragma once

#include "engine/core/reflect.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// How a sprite lies: upright in its node's xy plane, flat in its xz plane, or turned to the viewer.
enum class SpritePose { Upright, Flat, Billboard };
ENUM_NAMES(SpritePose, "upright flat billboard")

// An unlit picture in the world: signs, halos and, without a sprite, a soft disc for blob shadows.
class SpriteRenderer final : public Drawable {
  COMPONENT(SpriteRenderer)

 public:
  void Draw(Painter& painter) override;
  Bounds WorldBounds() const override;

  Asset<Sprite> sprite;
  Vec2 size{1};  // in the node's units
  Color color;
  SpritePose pose = SpritePose::Upright;
  bool isAdditive = false;
};

}  // namespace engine
