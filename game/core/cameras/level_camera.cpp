/*
 * Places a level's camera rig and plays named clips on it, loading each clip at its first use.
 * Create must run first, and the camera node needs a parent and a grandparent, for the clip player
 * and the placement.
 */
#include "game/core/cameras/level_camera.h"

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/motion/timer.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/text/format_text.h"

namespace tolvane {
namespace {

void PlaceAt(Node& node, const Node& place) {
  node.SetPosition(place.Position());
  node.SetRotation(place.Rotation());
}

}  // namespace

void LevelCamera::Create() {
  pos_obj_ = World::Get().Find("MainCamera");
  camera_ = pos_obj_->Need<Camera>();
  anim_ = pos_obj_->Parent()->GetOrAdd<ClipPlayer>();
  anim_obj_ = anim_->node().Parent();
}

void LevelCamera::LookAtPlat(NodeRef plat, NodeRef camera_pos) {
  // A clip still playing would go on moving the camera. The outer node is placed before the
  // camera, which it would otherwise carry along.
  anim_->Stop();
  PlaceAt(*anim_obj_, *plat);
  PlaceAt(*pos_obj_, *camera_pos);
}

void LevelCamera::PlayAnim(const std::string& animpath, const std::string& anim_name,
                           std::function<void()> on_complete) {
  if (!anim_->FindClip(anim_name)) {
    if (const auto loaded = ResourceManager::instance().GetAnimationClip(animpath, anim_name)) {
      // Renames a copy, so the loaded clip keeps its own name. Later calls find the clip under
      // anim_name and skip the load.
      const auto named = std::make_shared<AnimationClip>(*loaded);
      named->name = anim_name;
      anim_->AddClip(named);
    }
  }
  const auto clip = anim_->FindClip(anim_name);
  if (!clip) {
    Log::Error(FormatText("LevelCamera Play Anim failed! not find anim {0}/{1}", animpath, anim_name));
    if (on_complete) on_complete();
    return;
  }
  // Completion is timed by the clip's length, not reported by the player.
  if (on_complete) Timer::After(clip->length, std::move(on_complete));
  anim_->HoldLastFrame(anim_name);
  anim_->Play(anim_name);
}

}  // namespace tolvane
