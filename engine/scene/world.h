#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/preparation.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/scene/running_list.h"
#include "engine/scene/scene.h"

namespace engine {

// Owns the scenes, calls the components' per-frame hooks and carries out destruction.
// A scene is the template "Scenes/<name>"; the children of its top node become the scene's roots.
class World : public Service<World> {
 public:
  World();
  ~World();

  // The scene that is always there and never unloads.
  Handle<Scene> BootScene() const { return scenes_.front().get(); }
  // Fills the boot scene from a scene file. `prepare` sees each root before any hook has run.
  // False, with an error logged, when the file is missing or broken.
  bool LoadBootScene(std::string_view name, const std::function<void(Node&)>& prepare = {});

  // Loads and unloads happen in the order asked for, at the start of a later frame. `onLoaded` runs
  // before the new scene is stepped or drawn, and also after a load that failed (which is logged).
  // A load in the background, of a scene that nobody waits to see, spares the frames: the costly parts
  // of its template (inline meshes) are made on other threads during the frame that takes it up, and
  // the scene is there at the start of the frame after that. With nothing to make it comes at once.
  void LoadSceneAsync(std::string name, std::function<void()> onLoaded, bool isInBackground = false);
  void UnloadSceneAsync(std::string name);
  // None unless it is loaded.
  Handle<Scene> FindScene(std::string_view name) const;

  // Where nodes without a parent go. It falls back to the boot scene when unloaded.
  Handle<Scene> ActiveScene() const { return active_ ? active_ : BootScene(); }
  void SetActiveScene(Handle<Scene> scene) { active_ = scene; }

  // The first active node, in any scene and at any depth, whose path ends with `path`.
  NodeRef Find(std::string_view path) const;
  // The roots of all scenes, in order.
  std::vector<NodeRef> Roots() const;
  int CountNodes() const;

  Signal<> onSceneUnloaded;

  // --- The steps of a frame, called by Engine.
  void FinishSceneRequests();
  void StartComponents();
  void PhysicsStepComponents();
  void UpdateComponents();
  void AfterFrameComponents();
  void SweepDestroyed();
  // Destroys every node while the other systems still run.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  struct SceneRequest {
    std::string name;
    bool isLoad;
    std::function<void()> onLoaded;
    bool isInBackground = false;
    std::optional<Preparations> preparations;  // once a load in the background has been taken up
  };
  struct Routine {
    Handle<Component> owner;
    std::uint32_t run;
    std::int64_t firstFrame;
    std::function<bool()> step;
  };

  void Enlist(Component& component);
  void RunHook(RunningList<Component>& list, void (Component::*hook)(), bool Component::*hasHook);
  void StepRoutines();
  bool Populate(Scene& scene, std::string_view name, const std::function<void(Node&)>& prepare);
  void Unload(Handle<Scene> scene);
  void DestroyComponent(Component& component);

  std::vector<std::unique_ptr<Scene>> scenes_;
  Handle<Scene> active_;
  std::deque<SceneRequest> requests_;

  std::vector<Handle<Component>> unstarted_;
  RunningList<Component> physics_step_, update_, after_frame_;
  std::vector<Routine> routines_;

  std::vector<NodeRef> doomed_nodes_;
  std::vector<Handle<Component>> doomed_components_;
  // Destroyed, but perhaps still on the call stack: freed at the end of the frame.
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace engine
