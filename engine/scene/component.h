#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/handle.h"

namespace engine {

struct FieldList;

// Behaviour or data on a node. A component type has COMPONENT(Name) at the top of its class and
// DEFINE_COMPONENT (engine/scene/define_component.h) in its source file.
//
// Its life, each hook in a guard:
//   OnCreated    once, when it is added or its tree is instantiated, active or not; fields are set
//   OnEnabled    whenever it starts running (enabled, on a node that is active in the tree)
//   OnStart      once, before its first update; never inside the call that added it
//   OnPhysicsStep, OnUpdate, OnAfterFrame    while it runs
//   OnDisabled   whenever it stops running, also before it is destroyed
//   OnDestroyed  once; its handles still work, and turn stale afterwards
class Component : public Object {
 public:
  Node& node() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the tree.
  bool IsRunning() const { return running_; }
  // Takes effect at the end of the frame.
  void Destroy();
  // Its handles are stale when this returns.
  void DestroyNow();

  // Calls `step` now and then once a frame for as long as it returns true. The routine ends when the
  // component stops running, so `step` may capture `this`; on a stopped component nothing is started.
  void StartRoutine(std::function<bool()> step);

  virtual std::string_view TypeName() const = 0;
  // The fields that templates set and copies carry over.
  virtual void ListFields(FieldList&) {}

 private:
  friend class Node;
  friend class World;
  friend class Template;
  friend class TreeCopy;
  template <class>
  friend class RunningList;

  virtual std::unique_ptr<Component> MakeBlank() const = 0;

  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStart() {}
  // The defaults take the component off that list, so hooks that it lacks cost nothing.
  virtual void OnPhysicsStep() { has_physics_step_ = false; }
  virtual void OnUpdate() { has_update_ = false; }
  virtual void OnAfterFrame() { has_after_frame_ = false; }
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  // The node has a new parent.
  virtual void OnReparented() {}

  void Call(void (Component::*hook)());
  void Create();
  void RefreshRunning();
  void Finish();

  Node* node_ = nullptr;
  std::uint32_t run_ = 0;  // counts the times that it has started running
  bool enabled_ = true, running_ = false, created_ = false, started_ = false, finished_ = false;
  bool has_physics_step_ = true, has_update_ = true, has_after_frame_ = true;
};

}  // namespace engine

// Opens a component's class body; what follows is private until the next label.
#define COMPONENT(Type)                                            \
 public:                                                           \
  static constexpr std::string_view kTypeName = #Type;             \
  std::string_view TypeName() const override { return kTypeName; } \
  void ListFields(::engine::FieldList& fields) override;           \
                                                                   \
 private:                                                          \
  std::unique_ptr<::engine::Component> MakeBlank() const override;
