/*
 * Draws a sprite, or a soft disc without one, as a single quad spanned by two half edges.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(SpriteRenderer, Drawable, sprite, size, color, pose, isAdditive);

Bounds SpriteRenderer::WorldBounds() const {
  // A cube, whatever the pose: a size of 4 by 2 reaches 2 units each way.
  const Vec3 reach(std::max(size.x, size.y) / 2);
  return Bounds{-reach, reach}.Transformed(node().WorldMatrix());
}

void SpriteRenderer::Draw(Painter& painter) {
  const Mat4& matrix = node().WorldMatrix();
  // These columns carry the node's scale, and a billboard keeps their lengths while taking its
  // directions from the view.
  Vec3 right(matrix[0]), up(matrix[pose == SpritePose::Flat ? 2 : 1]);
  if (pose == SpritePose::Billboard) {
    right = painter.view().right * glm::length(right);
    up = painter.view().up * glm::length(up);
  }
  painter.DrawQuad(sprite ? painter.Resolve(*sprite) : painter.SoftDisc(),
                   isAdditive ? Blending::Additive : Blending::Alpha, node().Position(),
                   right * size.x * 0.5f, up * size.y * 0.5f, color);
}

}  // namespace engine
