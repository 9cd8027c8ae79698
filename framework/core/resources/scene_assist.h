#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/resources/share_scene.h"
#include "framework/core/singleton.h"

namespace vantrobe {

// Additive scenes by name, shared by reference count (see ShareScene). Every call but LoadAsync ignores a
// name that was never loaded.
class SceneAssist : public Singleton<SceneAssist> {
 public:
  SceneAssist();

  ShareScene& LoadAsync(std::string_view sceneName, bool hideAfterLoad,
                        std::function<void()> onComplete = {});
  void SetActive(std::string_view sceneName);
  void SetVisible(std::string_view sceneName, bool visible);
  void UnloadAsync(std::string_view sceneName);
  // None unless it is loaded.
  Handle<Scene> GetScene(std::string_view sceneName) const;

 private:
  ShareScene* Find(std::string_view sceneName) const;

  std::map<std::string, std::shared_ptr<ShareScene>, std::less<>> loaded_scene_map_;
};

}  // namespace vantrobe
