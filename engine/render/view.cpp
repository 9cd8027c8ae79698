/*
 * Builds the matrices and axes that a picture is taken with, and tests boxes against them. Screen
 * goes through From with an orthographic projection, so both kinds of view are culled alike.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {

View View::Screen(const Mat4& canvasToWorld) {
  constexpr float kHalfWidth = kScreenWidth / 2.0f, kHalfHeight = kScreenHeight / 2.0f;
  constexpr float kReach = 10000;  // Pixels before and behind the canvas.
  View view =
      From(canvasToWorld, glm::ortho(-kHalfWidth, kHalfWidth, -kHalfHeight, kHalfHeight, -kReach, kReach));
  view.isScreen = true;
  return view;
}

View View::From(const Mat4& eyeToWorld, const Mat4& projection) {
  const Mat4 worldToView = glm::inverse(eyeToWorld);
  return {.worldToView = worldToView,
          .projection = projection,
          .worldToClip = projection * worldToView,
          .eye = Vec3(eyeToWorld[3]),
          .right = Normalized(Vec3(eyeToWorld[0])),
          .up = Normalized(Vec3(eyeToWorld[1])),
          .forward = Normalized(Vec3(eyeToWorld[2]))};
}

bool View::Sees(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return true;
  // Each of the six planes is the clip matrix's last row plus or minus one of the others.
  const Mat4 rows = glm::transpose(worldToClip);
  const Vec4 centre(bounds.Centre(), 1);
  const Vec3 half = bounds.Size() * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    // The second product is how far the box reaches towards the plane's inner side. If even that
    // leaves the sum negative, the whole box is outside. A box that straddles planes near a corner
    // may pass though it is out of sight.
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      if (glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
    }
  }
  return true;
}

}  // namespace engine
