#pragma once

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/base.h"

namespace engine {
class Camera;
}

namespace tolvane {

// Holds the boot scene's cameras, and keeps the game camera's root where the player stands and aims.
class CameraManager {
 public:
  // Finds the cameras and builds what hangs on them. Once a run.
  void Create();
  void Set(const Vec3& pos, const Quat& rat);
  // Pitch and yaw in degrees, relative to the last Set. The camera never rolls.
  void Follow(float rotate_x, float rotate_y, float rotate_z);

  Handle<Camera> mainCamera, uiCamera;

 private:
  Vec3 ori_angle_;
  Handle<Camera> gun_model_camera_;
  NodeRef camera_root_;
};

}  // namespace tolvane
