// A node's life and its place in the tree. Its placement in space is in node_placement.cpp.

#include "engine/scene/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/scene/tree_copy.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Hooks may destroy what comes later in the list, hence the handles.
void ForEachLive(const std::vector<Handle<Component>>& components, void (Component::*step)()) {
  for (const Handle<Component>& component : components) {
    if (component) (*component.*step)();
  }
}

}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}
Node::~Node() = default;

NodeRef Node::Create(std::string name, NodeRef parent) {
  std::unique_ptr<Node> node(new Node(std::move(name)));
  // Only the direct parent's layer is taken, and before Adopt, so that the hooks see it.
  if (parent) node->layer = parent->layer;
  return Adopt(std::move(node), parent);
}

NodeRef Node::Clone(NodeRef parent) const {
  auto copy = TreeCopy::Of(*this);
  // Name and source are set before Adopt runs the hooks of the copy.
  copy->name += "(Clone)";
  copy->source_ = source_;
  return Adopt(std::move(copy), parent);
}

NodeRef Node::Adopt(std::unique_ptr<Node> tree, NodeRef parent) {
  const NodeRef root = tree.get();
  // Linked before it is awakened, so that hooks find the tree in its place. They may also destroy
  // it, in which case the returned reference is stale.
  root->Link(std::move(tree), parent.Get(), World::Get().ActiveScene().Get());
  Awaken({root});
  return root;
}

// Works in passes over all the trees: mark and collect, then create, then enable. A component's
// OnEnabled can therefore rely on the OnCreated of the others collected with it, even in another
// tree of the list.
void Node::Awaken(const std::vector<NodeRef>& trees) {
  std::vector<Handle<Component>> components, affected;
  for (const NodeRef& tree : trees) {
    tree->MarkActive(!tree->parent_ || tree->parent_->active_in_tree_, affected);
    tree->Collect(components, true);
  }
  ForEachLive(components, &Component::Create);
  ForEachLive(components, &Component::RefreshRunning);
}

void Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  // The reference is to the component and not to its slot in the vector, so it outlives a
  // reallocation when a hook adds another component.
  Component& added = *components_.emplace_back(std::move(component));
  added.Create();
  added.RefreshRunning();
}

void Node::Destroy() {
  // The exchange lets only the first call queue the node.
  if (!std::exchange(doomed_, true)) World::Get().doomed_nodes_.push_back(this);
}

// The order matters. With dying_ set, RefreshActive stops the subtree, so OnDisabled runs while
// the tree is whole; Finish then calls OnDestroyed, while handles still work. Only then are the
// handles retired and the node unlinked. It goes to the graveyard instead of being freed here, as
// one of its own hooks may still be on the call stack.
void Node::DestroyNow() {
  if (dying_) return;
  dying_ = true;
  const NodeRef self = this;
  RefreshActive();
  ForEachLive(GetAllInTree<Component>(), &Component::Finish);
  if (!self) return;  // a hook destroyed an ancestor
  RetireTree();
  World::Get().graveyard_.push_back(Unlink());
}

void Node::RetireTree() {
  // Set on descendants too, so that a later DestroyNow or MoveTo on one of them returns at once.
  dying_ = true;
  for (const auto& component : components_) component->Retire();
  for (const auto& child : children_) child->RetireTree();
  Retire();
}

void Node::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  RefreshActive();
}

void Node::RefreshActive() {
  // Pooled nodes come through here all the time, so the list is kept. Hooks that switch other nodes
  // stack their entries on top of ours.
  static std::vector<Handle<Component>> affected;
  const std::size_t first = affected.size();
  // A root counts as active only while it is in a scene.
  MarkActive(parent_ ? parent_->active_in_tree_ : scene_ != nullptr, affected);
  // By index, as a nested call may grow the list and move its storage. That call cuts the list
  // back to its own start, so the entries from `first` on are still ours.
  for (std::size_t i = first; i < affected.size(); ++i) {
    if (Component* component = affected[i].Get()) component->RefreshRunning();
  }
  affected.resize(first);
}

// The whole subtree is marked before any hook runs, so that hooks see a consistent tree.
void Node::MarkActive(bool parentActive, std::vector<Handle<Component>>& affected) {
  const bool active = parentActive && active_self_ && !dying_;
  // If this node's state stays the same, so does that of everything below it. Switching on a child
  // of an inactive parent ends here, with no component listed.
  if (active == active_in_tree_) return;
  active_in_tree_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->MarkActive(active, affected);
}

void Node::SetLayerInTree(int newLayer) {
  layer = newLayer;
  for (const auto& child : children_) child->SetLayerInTree(newLayer);
}

// The list returned is the one that owns this node, so taking an entry out of it takes over the
// node.
std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
  if (!parent_ && !scene_) throw std::logic_error(name + " is in no scene");
  return parent_ ? parent_->children_ : scene_->roots_;
}

void Node::Link(std::unique_ptr<Node> self, Node* parent, Scene* scene) {
  parent_ = parent;
  // Only a root holds its scene; GetScene climbs to it. Both fields must be set before Siblings,
  // which picks the list by them.
  scene_ = parent ? nullptr : scene;
  Siblings().push_back(std::move(self));
  Moved();
}

std::unique_ptr<Node> Node::Unlink() {
  auto& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  // Moved out before the erase, which would otherwise delete the node. The caller owns it from
  // here on.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  scene_ = nullptr;
  return self;
}

void Node::SetParent(NodeRef parent, Keep keep) {
  if (parent.Get() == parent_) return;
  if (parent && parent->IsWithin(*this)) throw std::logic_error(name + " cannot become its own descendant");
  // Without a new parent the node becomes a root of the scene that it is already in.
  MoveTo(parent.Get(), GetScene().Get(), keep);
}

void Node::MoveTo(Node* parent, Scene* scene, Keep keep) {
  if (dying_) return;
  // Read before the link changes, since world placement depends on the parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  Link(Unlink(), parent, scene);
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
    // A world scale of 6 under a parent of scale 2 becomes a local scale of 3. If the parent is
    // flat along an axis there is nothing to divide by, and the local scale stays.
    if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
  }
  // By index, as a hook may add a component.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->created_) components_[i]->Call(&Component::OnReparented);
  }
  // The new parent may differ in being active, which can start or stop the whole subtree.
  RefreshActive();
}

NodeRef Node::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return children_[index].get();
}

std::vector<NodeRef> Node::Children() const {
  std::vector<NodeRef> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Rotating shifts the nodes in between by one place: in A B C D, moving A to 2 gives B C A D,
  // and moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

bool Node::IsWithin(const Node& ancestor) const {
  // A node is within itself, so SetParent also refuses a node as its own parent.
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Handle<Scene> Node::GetScene() const { return parent_ ? parent_->GetScene() : scene_; }

std::string Node::Path() const { return parent_ ? parent_->Path() + '/' + name : name; }

// Resolves one segment for each call and hands the rest to the node found. An empty segment means
// this node, so "a//b" equals "a/b" and a leading slash does not lead to the root. Going above a
// root gives an empty reference.
NodeRef Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const auto rest = [&](Node* node) {
    return !node || slash == path.npos ? NodeRef(node) : node->Find(path.substr(slash + 1));
  };
  if (first.empty() || first == ".") return rest(const_cast<Node*>(this));
  if (first == "..") return rest(parent_);
  for (const auto& child : children_) {
    if (child->name != first) continue;
    // Siblings may share a name, so a dead end moves on to the next: "Arm/Hand" finds the second
    // Arm if the first has no Hand.
    if (const NodeRef found = rest(child.get())) return found;
  }
  return {};
}

// Searches depth first, without the node itself: a match deep below the first child wins over the
// second child.
NodeRef Node::FindDescendant(std::string_view descendant) const {
  for (const auto& child : children_) {
    if (child->name == descendant) return child.get();
    if (const NodeRef found = child->FindDescendant(descendant)) return found;
  }
  return {};
}

NodeRef Node::Need(std::string_view path) const {
  const NodeRef found = Find(path);
  if (!found) throw std::runtime_error(fmt::format("{} has no node \"{}\"", Path(), path));
  return found;
}

void Node::ThrowNoComponent(std::string_view path, const std::type_info& type) const {
  // Need throws first if the node itself is missing, so the message names the real cause.
  throw std::runtime_error(fmt::format("{} has no {}", Need(path)->Path(), ReadableName(type)));
}

}  // namespace engine
