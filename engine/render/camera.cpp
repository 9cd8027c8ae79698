/*
 * Converts between world points and virtual pixels, and builds the View for drawing. Both
 * directions pass through the camera's own space, where z is the distance ahead, and share
 * HalfSizeAt, the one place where they tell perspective from orthographic. They use the virtual
 * screen's shape, whatever aspect GetView is given.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/define_component.h"

namespace engine {
namespace {

const Vec2 kHalfScreen(kScreenWidth / 2.0f, kScreenHeight / 2.0f);

}  // namespace

DEFINE_COMPONENT(Camera, Component, depth, layers, clear, background, fieldOfView, isOrthographic,
                 orthographicSize, nearPlane, farPlane);

void Camera::OnEnabled() { Renderer::Get().cameras_.Add(this); }

Vec2 Camera::HalfSizeAt(float distance) const {
  // At 60 degrees and distance 10 this is 10 * tan(30°), about 5.77; an orthographic view is
  // equally high at every distance.
  const float halfHeight =
      isOrthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return kHalfScreen * (halfHeight / kHalfScreen.y);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  // Worked out in the camera's own space, where no precision is lost to a distant position.
  const Vec3 ahead((screenPoint / kHalfScreen - 1.0f) * HalfSizeAt(1), 1);
  // Orthographic rays are parallel and differ only in where they start.
  return {ScreenToWorld({screenPoint, nearPlane}),
          node().Rotation() * (isOrthographic ? kForward : Normalized(ahead))};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec3 local = glm::conjugate(node().Rotation()) * (point - node().Position());
  // In perspective this is negative behind the camera, which mirrors x and y, so callers must look
  // at the sign of z.
  const Vec2 half = HalfSizeAt(local.z);
  // A point level with a perspective camera has no place on the screen; the centre stands in and
  // avoids dividing by zero.
  if (half.y == 0) return {kHalfScreen, local.z};
  return {(Vec2(local) / half + 1.0f) * kHalfScreen, local.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& screenPoint) const {
  const Vec3 local((Vec2(screenPoint) / kHalfScreen - 1.0f) * HalfSizeAt(screenPoint.z), screenPoint.z);
  return node().Position() + node().Rotation() * local;
}

View Camera::GetView(float aspect) const {
  const float halfWidth = orthographicSize * aspect;
  const Mat4 projection =
      isOrthographic
          ? glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane)
          : glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
  return View::From(Compose(node().Position(), node().Rotation(), Vec3(1)), projection);
}

}  // namespace engine
