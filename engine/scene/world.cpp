/*
 * Holds the loaded scenes and drives their components through each frame. A component comes in
 * through Enlist, gets OnStart before the next round of hooks, and is then called from one running
 * list for each kind of hook. Scene loads and unloads are queued and carried out in order by
 * FinishSceneRequests. Destruction is put off as well: doomed nodes and components wait in lists,
 * and removed components in a graveyard, until SweepDestroyed empties them all.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_copy.h"

namespace engine {
namespace {

// An inactive node hides all below it from the search. For "Panel/Title", name is "Panel" and rest
// is "Title"; a Panel without an active Title does not end the search, which goes on among its
// children.
NodeRef FindActive(Node& node, std::string_view name, std::string_view rest) {
  if (!node.IsActiveInTree()) return {};
  if (node.name == name) {
    const NodeRef found = node.Find(rest);
    if (found && found->IsActiveInTree()) return found;
  }
  for (const auto& child : node.ChildList()) {
    if (const NodeRef found = FindActive(*child, name, rest)) return found;
  }
  return {};
}

std::string ScenePath(std::string_view name) { return std::string("Scenes/").append(name); }

int CountTree(const Node& node) {
  int count = 1;
  for (const auto& child : node.ChildList()) count += CountTree(*child);
  return count;
}

}  // namespace

World::World() { scenes_.push_back(std::make_unique<Scene>("Boot")); }
World::~World() = default;

bool World::LoadBootScene(std::string_view name, const std::function<void(Node&)>& prepare) {
  return Populate(*BootScene(), name, prepare);
}

bool World::Populate(Scene& scene, std::string_view name, const std::function<void(Node&)>& prepare) {
  const std::string path = ScenePath(name);
  const auto source = Assets::Load<Template>(path);
  if (!source) {
    Log::Error("cannot load the scene " + path);
    return false;
  }

  // The top node only groups the others: its children become the scene's roots, and the emptied
  // top is dropped on return.
  const auto top = TreeCopy::Of(source->Root());
  std::vector<NodeRef> roots;
  for (auto& child : std::exchange(top->children_, {})) {
    Node& root = *child;
    root.source_ = source;
    root.Link(std::move(child), nullptr, &scene);
    // Runs before Awaken, so the caller can still change a root before its first hooks. Those wait
    // until all the roots are linked in, and so can find one another.
    if (prepare) prepare(root);
    roots.push_back(&root);
  }
  Node::Awaken(roots);
  return true;
}

void World::LoadSceneAsync(std::string name, std::function<void()> onLoaded, bool isInBackground) {
  requests_.push_back({std::move(name), true, std::move(onLoaded), isInBackground});
}

void World::UnloadSceneAsync(std::string name) { requests_.push_back({std::move(name), false, {}}); }

void World::FinishSceneRequests() {
  // Those asked for meanwhile wait for the next frame.
  for (std::size_t due = requests_.size(); due > 0 && !requests_.empty(); --due) {
    SceneRequest& next = requests_.front();
    // The first time a background request is at the front, its preparations are started. If there
    // are any, it stays there and holds up those behind it, which keeps the order; the next call
    // finds preparations set and goes on to the load.
    if (next.isInBackground && !next.preparations) {
      next.preparations = Template::Prepare(ScenePath(next.name));
      if (!next.preparations->empty()) return;
    }
    const SceneRequest request = std::move(next);
    requests_.pop_front();
    if (!request.isLoad) {
      Unload(FindScene(request.name));
      continue;
    }
    const Handle<Scene> scene = scenes_.emplace_back(std::make_unique<Scene>(request.name)).get();
    // Populate fails only before it links a node or runs a hook, so the scene at the back is still
    // the new one. The callback below runs after a failure too.
    if (!Populate(*scene, request.name, {})) scenes_.pop_back();
    if (request.onLoaded) Guard("scene load callback", request.onLoaded);
  }
}

void World::Unload(Handle<Scene> scene) {
  if (!scene || scene == BootScene()) return;
  if (active_ == scene) active_ = {};
  while (!scene->roots_.empty()) scene->roots_.back()->DestroyNow();
  // Compared by address, as two loaded scenes may share a name; FindScene gives the one added
  // first.
  std::erase_if(scenes_, [target = scene.Get()](const auto& owned) { return owned.get() == target; });
  onSceneUnloaded.Raise();
}

Handle<Scene> World::FindScene(std::string_view name) const {
  const auto found = std::ranges::find(scenes_, name, &Scene::name_);
  return found == scenes_.end() ? nullptr : found->get();
}

std::vector<NodeRef> World::Roots() const {
  std::vector<NodeRef> roots;
  for (const auto& scene : scenes_) {
    for (const auto& root : scene->roots_) roots.push_back(root.get());
  }
  return roots;
}

NodeRef World::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view rest = slash == path.npos ? "." : path.substr(slash + 1);
  for (const NodeRef& root : Roots()) {
    if (const NodeRef found = FindActive(*root, path.substr(0, slash), rest)) return found;
  }
  return {};
}

int World::CountNodes() const {
  int count = 0;
  for (const NodeRef& root : Roots()) count += CountTree(*root);
  return count;
}

void World::Enlist(Component& component) {
  if (!component.started_) unstarted_.push_back(&component);
  if (component.has_physics_step_) physics_step_.Add(&component);
  if (component.has_update_) update_.Add(&component);
  if (component.has_after_frame_) after_frame_.Add(&component);
}

void World::StartComponents() {
  // An OnStart may bring in further components; the loop repeats until those have started too.
  while (!unstarted_.empty()) {
    for (const Handle<Component>& component : std::exchange(unstarted_, {})) {
      // One that has stopped meanwhile is enlisted again when it next runs.
      if (!component || !component->running_ || component->started_) continue;
      // Set before the call, so that a component enlisted twice, having stopped and run again
      // before its start, gets OnStart only once.
      component->started_ = true;
      component->Call(&Component::OnStart);
    }
  }
}

void World::RunHook(RunningList<Component>& list, void (Component::*hook)(), bool Component::*hasHook) {
  StartComponents();
  list.ForEach([hook](Component& component) { component.Call(hook); });
  // Components whose flag is false by now leave the list, and Enlist will not add them again. If
  // an outer walk of the same list is under way, this does nothing.
  list.RemoveIf([hasHook](const Component& component) { return !(component.*hasHook); });
}

void World::PhysicsStepComponents() {
  RunHook(physics_step_, &Component::OnPhysicsStep, &Component::has_physics_step_);
}

void World::UpdateComponents() {
  RunHook(update_, &Component::OnUpdate, &Component::has_update_);
  StepRoutines();
}

void World::AfterFrameComponents() {
  RunHook(after_frame_, &Component::OnAfterFrame, &Component::has_after_frame_);
}

void World::StepRoutines() {
  // Steps may start routines, so the running ones are taken off the list first.
  std::vector<Routine> survivors;
  for (Routine& routine : std::exchange(routines_, {})) {
    // A routine belongs to one run of its owner: if that was run 3 and the owner has since stopped
    // and is now in run 4, the routine is dropped.
    if (!routine.owner || !routine.owner->running_ || routine.owner->run_ != routine.run) continue;
    bool goesOn = routine.firstFrame == Time::Frame();
    // goesOn becomes true only when the step returns true, so a routine whose step throws does not
    // survive.
    if (!goesOn) Guard(routine.owner->TypeName(), [&] { goesOn = routine.step(); });
    if (goesOn) survivors.push_back(std::move(routine));
  }
  // The survivors go in front of the routines that were started during the steps, which keeps the
  // order of starting.
  routines_.insert(routines_.begin(), std::move_iterator(survivors.begin()),
                   std::move_iterator(survivors.end()));
}

void World::DestroyComponent(Component& component) {
  component.Finish();
  component.Retire();
  auto& owned = component.node_->components_;
  const auto place = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
  // Moved rather than freed, so that the reference stays valid for callers still using it;
  // SweepDestroyed frees it.
  graveyard_.push_back(std::move(*place));
  owned.erase(place);
}

void World::SweepDestroyed() {
  // Hooks and destructors may doom more.
  while (!doomed_components_.empty() || !doomed_nodes_.empty() || !graveyard_.empty()) {
    for (const Handle<Component>& component : std::exchange(doomed_components_, {})) {
      if (component) DestroyComponent(*component);
    }
    for (const NodeRef& node : std::exchange(doomed_nodes_, {})) {
      if (node) node->DestroyNow();
    }
    // The list is swapped out before it is cleared, so a destructor that adds to graveyard_ does
    // not change the vector being emptied.
    std::exchange(graveyard_, {}).clear();
  }
}

void World::Clear() {
  requests_.clear();
  routines_.clear();
  // Hooks may create new roots while the old ones go, so the roots are gathered again until none
  // are left. Within a round the last goes first: A, B, C are destroyed as C, B, A.
  for (auto roots = Roots(); !roots.empty(); roots = Roots()) {
    doomed_nodes_.insert(doomed_nodes_.end(), roots.rbegin(), roots.rend());
    SweepDestroyed();
  }
}

}  // namespace engine
