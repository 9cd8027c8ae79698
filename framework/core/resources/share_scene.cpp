/*
 * Turns many requests for one scene into single world calls by counting references: the first
 * starts a load, the last release an unload. Running loads are counted apart from references,
 * since a release and a new request can overlap a load that has not ended.
 */
#include "framework/core/resources/share_scene.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

void ShareScene::LoadAsync(bool hideAfterLoad, std::function<void()> onComplete) {
  is_hide_after_load_ = hideAfterLoad;
  if (onComplete) complete_cb_.push_back(std::move(onComplete));
  Log::Message(FormatText("on scene {0} load ref={1}", scene_name_, ++reference_count_));
  if (reference_count_ == 1) {
    ++running_loads_;
    // The callback owns a pointer to this object, which keeps it alive until the load ends.
    World::Get().LoadSceneAsync(
        scene_name_, [self = shared_from_this()] { self->OnLoadComplete(); }, hideAfterLoad);
  } else if (running_loads_ == 0) {
    CallWaiting();
  }
}

void ShareScene::Unload() {
  if (reference_count_ <= 0) return;
  Log::Message(FormatText("on scene {0} unload ref={1}", scene_name_, --reference_count_));
  if (reference_count_ > 0) return;
  Hide();
  // Hide needs the handle, so it is dropped only now.
  scene_ = nullptr;
  World::Get().UnloadSceneAsync(scene_name_);
}

void ShareScene::Show() {
  // The list is emptied before the loop, so a Hide called while a root wakes cannot disturb the
  // iteration.
  for (const NodeRef root : std::exchange(last_active_root_objects_, {})) {
    if (root) root->SetActive(true);
  }
}

void ShareScene::Hide() {
  last_active_root_objects_.clear();
  if (!scene_) return;
  for (const NodeRef root : scene_->Roots()) {
    // Roots that were already off are not recorded, so Show leaves them off.
    if (!root || !root->IsActiveSelf()) continue;
    last_active_root_objects_.push_back(root);
    root->SetActive(false);
  }
}

void ShareScene::SetActive() {
  if (scene_) World::Get().SetActiveScene(scene_);
}

void ShareScene::OnLoadComplete() {
  // This copy is about to be unloaded; those who wait get the next one.
  if (--running_loads_ > 0) return;
  scene_ = World::Get().FindScene(scene_name_);
  if (is_hide_after_load_) Hide();
  CallWaiting();
}

void ShareScene::CallWaiting() {
  // A callback may call LoadAsync again, which appends to complete_cb_; the loop runs over a list
  // already taken out of it.
  for (const auto& callback : std::exchange(complete_cb_, {})) Guard("scene load callback", callback);
}

}  // namespace vantrobe
