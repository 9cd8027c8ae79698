#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "game/base.h"

namespace engine {
class Camera;
class ClipPlayer;
}  // namespace engine

namespace tolvane {

// Plays staged moves on a level's own camera, the node "MainCamera". Its parent carries the clips, and
// that node's parent is what gets placed on a platform.
class LevelCamera {
 public:
  void Create();
  void LookAtPlat(NodeRef plat, NodeRef camera_pos);
  // Without such a clip, logs it and completes at once.
  void PlayAnim(const std::string& animpath, const std::string& anim_name, std::function<void()> on_complete);

 private:
  Handle<Camera> camera_;
  Handle<ClipPlayer> anim_;
  NodeRef anim_obj_, pos_obj_;
};

}  // namespace tolvane
