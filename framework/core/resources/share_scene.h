#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base.h"

namespace engine {
class Scene;
}

namespace vantrobe {

// One additive scene with a count of its users. Made and kept by SceneAssist.
class ShareScene : public std::enable_shared_from_this<ShareScene> {
 public:
  explicit ShareScene(std::string_view name) : scene_name_(name) {}

  // Adds a reference. `onComplete` runs when the scene is there, which for a loaded scene is inside this
  // call; `hideAfterLoad` counts only for a load that is still to finish. A first reference that hides
  // the scene loads it in the background (see World::LoadSceneAsync).
  void LoadAsync(bool hideAfterLoad, std::function<void()> onComplete);
  // Drops a reference. With the last one the scene is hidden at once and unloaded in a later frame.
  void Unload();

  // Show brings back exactly the roots that the last Hide turned off, so after two Hides none.
  void Show();
  void Hide();
  void SetActive();

 private:
  void OnLoadComplete();
  void CallWaiting();

  std::vector<NodeRef> last_active_root_objects_;
  Handle<Scene> scene_;
  bool is_hide_after_load_ = false;
  std::string scene_name_;
  int reference_count_ = 0;
  // More than one only when the scene is asked for again before a load that nobody wants any more has ended.
  int running_loads_ = 0;
  std::vector<std::function<void()>> complete_cb_;
};

}  // namespace vantrobe
