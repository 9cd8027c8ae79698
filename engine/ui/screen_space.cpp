/*
 * Builds one matrix from world space to the virtual screen, by undoing the canvas's own transform
 * and shifting its origin to the screen's centre. The conversions combine it with a node's world
 * matrix and drop the depth.
 */
#include "engine/ui/screen_space.h"

#include <glm/matrix.hpp>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace engine {

ScreenSpace::ScreenSpace(const Node& canvas)
    : from_world_(Compose(Vec3(kScreenArea.Centre(), 0), Quat(), Vec3(1)) *
                  glm::inverse(canvas.WorldMatrix())) {}

ScreenSpace ScreenSpace::Around(const Node& node) {
  if (const Handle<Canvas> canvas = Canvas::Outermost(node)) return ScreenSpace(canvas->node());
  const Node* root = &node;
  while (root->Parent()) root = root->Parent().Get();
  return ScreenSpace(*root);
}

Vec2 ScreenSpace::FromWorld(const Vec3& worldPoint) const { return from_world_ * Vec4(worldPoint, 1); }

std::optional<Vec2> ScreenSpace::ToLocal(const Node& node, Vec2 screenPoint) const {
  const Mat4 toScreen = from_world_ * node.WorldMatrix();
  // Just the node's x and y axes as seen on screen; inverting them finds the point on the node's
  // own plane.
  const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
  if (std::abs(glm::determinant(axes)) < 1e-8f) return std::nullopt;
  return glm::inverse(axes) * (screenPoint - Vec2(toScreen[3]));
}

Area ScreenSpace::BoundsOf(const Node& node, const Area& box) const {
  const Mat4 toScreen = from_world_ * node.WorldMatrix();
  const Vec2 centre = toScreen * Vec4(box.Centre(), 0, 1);
  const Vec2 half = box.Size() * 0.5f;
  // Absolute axes give the extent of a turned box: half sizes of 50 by 25, turned by 90 degrees,
  // reach 25 by 50.
  const Vec2 reach = glm::abs(Vec2(toScreen[0])) * half.x + glm::abs(Vec2(toScreen[1])) * half.y;
  return {centre - reach, centre + reach};
}

}  // namespace engine
