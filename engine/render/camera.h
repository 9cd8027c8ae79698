#pragma once

#include "engine/core/reflect.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

// What a camera starts from: the scene's sky (and with it the scene's light and fog), its own
// background colour, or the picture of the cameras before it. The last two use the studio light.
enum class Clear { Sky, Color, Depth };
ENUM_NAMES(Clear, "sky color depth")

// Draws the layers of its mask, looking along its node's +Z; the node's scale is ignored. Screen
// points are virtual pixels from the bottom left. Nothing here needs a display.
class Camera final : public Component {
  COMPONENT(Camera)

 public:
  // It starts on the near plane.
  Ray RayThrough(Vec2 screenPoint) const;
  // z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec3& screenPoint) const;
  View GetView(float aspect = float{kScreenWidth} / kScreenHeight) const;

  // Cameras draw by rising depth.
  float depth = 0;
  LayerMask layers = LayerMask::All();
  Clear clear = Clear::Sky;
  Color background = Color::Hex(0x10182c);
  float fieldOfView = 60;  // degrees, bottom to top
  bool isOrthographic = false;
  float orthographicSize = kScreenHeight / 2.0f;  // half the height seen
  float nearPlane = 0.1f;
  float farPlane = 600;

 private:
  void OnEnabled() override;
  // Half the width and height that are seen at a distance.
  Vec2 HalfSizeAt(float distance) const;
};

}  // namespace engine
