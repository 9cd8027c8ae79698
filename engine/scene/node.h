#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

class Scene;

// What stays the same when a node changes its parent.
enum class Keep { World, Local };

// A named place in the scene graph, with components and children. Hold it by NodeRef.
class Node final : public Object {
 public:
  // Without a parent the node joins the active scene, and is hidden and unloaded with it.
  static NodeRef Create(std::string name, NodeRef parent = {});
  // A deep copy named name + "(Clone)", with the same local placement. References between the copied
  // nodes and components point at the copies. Only reflected fields are carried over.
  NodeRef Clone(NodeRef parent = {}) const;
  // The node and all below it go at the end of the frame. Safe to repeat.
  void Destroy();
  // Destroy has been called on this node itself.
  bool IsDoomed() const { return doomed_; }
  // Its handles are stale when this returns.
  void DestroyNow();
  ~Node() override;

  std::string name;
  std::string tag;
  int layer = kDefaultLayer;
  void SetLayerInTree(int newLayer);

  // Components hear of a change before this returns.
  void SetActive(bool active);
  bool IsActiveSelf() const { return active_self_; }
  bool IsActiveInTree() const { return active_in_tree_; }

  // --- The tree. Sibling order is also the UI's drawing order.
  NodeRef Parent() const { return parent_; }
  // The node becomes the last child; with no parent, a root of the scene that it is in.
  void SetParent(NodeRef parent, Keep keep = Keep::World);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws for an index out of range.
  NodeRef Child(int index) const;
  // A copy, so the tree may change while it is walked.
  std::vector<NodeRef> Children() const;
  // The live list, for hot walks that change nothing.
  const std::vector<std::unique_ptr<Node>>& ChildList() const { return children_; }
  int SiblingIndex() const;
  // Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  Handle<Scene> GetScene() const;
  // The names from the root down, joined by '/'.
  std::string Path() const;

  // By a path of names ("Panel/Scroll View"; ".." is the parent), inactive nodes included. None if absent.
  NodeRef Find(std::string_view path) const;
  // The first node of that name anywhere below, depth first.
  NodeRef FindDescendant(std::string_view descendant) const;
  // Like Find, for what the layout must have: throws an error that names the path.
  NodeRef Need(std::string_view path) const;
  template <class T>
  Handle<T> Need(std::string_view path = ".") const {
    const Handle<T> component = Need(path)->Get<T>();
    if (!component) ThrowNoComponent(path, typeid(T));
    return component;
  }

  // --- Components, in the order added.
  template <class T>
  Handle<T> Add() {
    auto component = std::make_unique<T>();
    const Handle<T> handle = component.get();
    Attach(std::move(component));
    return handle;
  }
  template <class T>
  Handle<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  Handle<T> GetOrAdd() {
    const Handle<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  std::vector<Handle<T>> GetAll() const {
    std::vector<Handle<T>> found;
    Collect(found, false);
    return found;
  }
  // This node first, then those below it, depth first, inactive ones included.
  template <class T>
  Handle<T> GetInTree() const {
    Handle<T> found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInTree<T>();
    return found;
  }
  template <class T>
  std::vector<Handle<T>> GetAllInTree() const {
    std::vector<Handle<T>> found;
    Collect(found, true);
    return found;
  }
  // This node first, then its ancestors.
  template <class T>
  Handle<T> GetInParents() const {
    const Handle<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  // The live list, for hot walks and for finding interfaces that are not components themselves.
  const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }

  // --- Placement relative to the parent.
  const Vec3& LocalPosition() const { return position_; }
  const Quat& LocalRotation() const { return rotation_; }
  const Vec3& LocalScale() const { return scale_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

  // --- Placement in the world; always up to date.
  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  // The product of the scales down the tree; exact unless a stretched ancestor is also turned.
  Vec3 WorldScale() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Right() const { return Rotation() * kRight; }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
  // A zero vector changes nothing.
  void SetForward(const Vec3& forward);
  void SetUp(const Vec3& up);
  Vec3 ToWorld(const Vec3& localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(const Vec3& worldPoint) const;
  // Differs from an earlier reading if the node or an ancestor has been placed since.
  std::uint32_t PoseStamp() const;

 private:
  friend class Component;
  friend class Scene;
  friend class Template;
  friend class TreeCopy;
  friend class World;

  explicit Node(std::string nodeName);
  static NodeRef Adopt(std::unique_ptr<Node> tree, NodeRef parent);
  // Runs the first hooks of trees that have just been linked in.
  static void Awaken(const std::vector<NodeRef>& trees);

  template <class T>
  void Collect(std::vector<Handle<T>>& found, bool withChildren) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    if (!withChildren) return;
    for (const auto& child : children_) child->Collect(found, true);
  }
  [[noreturn]] void ThrowNoComponent(std::string_view path, const std::type_info& type) const;

  void Attach(std::unique_ptr<Component> component);
  void Link(std::unique_ptr<Node> self, Node* parent, Scene* scene);
  std::unique_ptr<Node> Unlink();
  void MoveTo(Node* parent, Scene* scene, Keep keep);
  std::vector<std::unique_ptr<Node>>& Siblings() const;
  void RefreshActive();
  void MarkActive(bool parentActive, std::vector<Handle<Component>>& affected);
  void RetireTree();
  void Moved();
  void UpdateWorldPose() const;

  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;  // of roots only; null in a template
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const void> source_;  // keeps the template cached while a copy of it lives

  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  mutable Mat4 world_;
  mutable Quat world_rotation_;
  mutable std::uint32_t pose_stamp_ = 0;
  mutable bool world_is_stale_ = true;  // if set, it is set in all nodes below too
  bool active_self_ = true, active_in_tree_ = false, doomed_ = false, dying_ = false;
};

}  // namespace engine
