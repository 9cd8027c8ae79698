/*
 * Keeps one ShareScene for each scene name and passes calls on to it. An entry is made by the
 * first LoadAsync and stays after its scene is unloaded, so a later load goes on with the same
 * object and count.
 */
#include "framework/core/resources/scene_assist.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"

namespace vantrobe {

SceneAssist::SceneAssist() {
  World::Get().onSceneUnloaded.Add([] { Assets::Get().ReleaseUnused(); });
}

ShareScene& SceneAssist::LoadAsync(std::string_view sceneName, bool hideAfterLoad,
                                   std::function<void()> onComplete) {
  // A new name inserts a null pointer, which the next line fills through this reference.
  std::shared_ptr<ShareScene>& scene = loaded_scene_map_[std::string(sceneName)];
  if (!scene) scene = std::make_shared<ShareScene>(sceneName);
  scene->LoadAsync(hideAfterLoad, std::move(onComplete));
  return *scene;
}

void SceneAssist::SetActive(std::string_view sceneName) {
  if (ShareScene* scene = Find(sceneName)) scene->SetActive();
}

void SceneAssist::SetVisible(std::string_view sceneName, bool visible) {
  if (ShareScene* scene = Find(sceneName)) visible ? scene->Show() : scene->Hide();
}

void SceneAssist::UnloadAsync(std::string_view sceneName) {
  if (ShareScene* scene = Find(sceneName)) scene->Unload();
}

// Asks the world and not the map, as an entry here may belong to a scene that is still loading or
// already unloaded.
Handle<Scene> SceneAssist::GetScene(std::string_view sceneName) const {
  return World::Get().FindScene(sceneName);
}

ShareScene* SceneAssist::Find(std::string_view sceneName) const {
  const auto entry = loaded_scene_map_.find(sceneName);
  return entry == loaded_scene_map_.end() ? nullptr : entry->second.get();
}

}  // namespace vantrobe
