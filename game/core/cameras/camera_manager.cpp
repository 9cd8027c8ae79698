/*
 * Looks up the cameras by node name and steers the root that carries the game camera. Set fixes a
 * base pose and Follow turns away from it, while ShakeCamera moves the camera's own node below the
 * root, so aiming and shaking don't overwrite each other.
 */
#include "game/core/cameras/camera_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/cameras/shake_camera.h"
#include "game/core/cameras/ui_camera.h"
#include "game/core/objects/drop_pos.h"
#include "game/growth/guns/show_gun_model.h"

namespace tolvane {

void CameraManager::Create() {
  const World& world = World::Get();
  camera_root_ = world.Find("CameraRoot");
  mainCamera = camera_root_->Need<Camera>("GameCamera");
  uiCamera = world.Find("UICamera")->Need<Camera>();
  gun_model_camera_ = world.Find("GunModelCamera")->Need<Camera>();

  DropPos::instance().Create(camera_root_);
  ShowGunModel::instance().Create(&gun_model_camera_->node());
  UICamera::instance().Create();
}

void CameraManager::Set(const Vec3& pos, const Quat& rat) {
  camera_root_->SetPosition(pos);
  camera_root_->SetRotation(rat);
  // Follow adds to these angles: a base yaw of 90 and rotate_y of 10 give 110 - 10 = 100.
  ori_angle_ = camera_root_->Euler();
  // Set may run many times, and GetOrAdd keeps it to one shaker.
  mainCamera->node().GetOrAdd<ShakeCamera>();
}

void CameraManager::Follow(float rotate_x, float rotate_y, float /*rotate_z*/) {
  camera_root_->SetLocalEuler({rotate_x + ori_angle_.x, rotate_y + ori_angle_.y, 0});
}

}  // namespace tolvane
