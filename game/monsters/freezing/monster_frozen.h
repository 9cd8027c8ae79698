#pragma once

#include <memory>
#include <vector>

#include "game/base.h"

namespace tolvane {

class Frozen;
class Monster;

// The rules of freezing one monster. Its states hear "on_frozen" and "on_unfrozen" on its own bus; the
// look is the Frozen component.
class MonsterFrozen {
 public:
  explicit MonsterFrozen(Monster& monster) : monster_(monster) {}

  // Also freezes the linked monster. Refused by one that is entering, off its feet or dead.
  void Frozen(float timeSec);
  void UnFrozen();
  bool IsFrozen() const;
  // Keeps ice off the meshes below `child`.
  void SetExcludeChild(NodeRef child);
  // A rider and its mount freeze together.
  void Link(Monster& monster);
  void Unlink() { link_monster_.reset(); }

 private:
  void NoTransmitFrozen(float timeSec);
  bool CanFreeze() const;
  void AddLook();
  void OnFrozenComplete();

  Monster& monster_;
  Handle<tolvane::Frozen> frozen_;
  bool is_frozen_ = false;
  bool was_physics_driven_ = false;  // the ragdoll, when the freeze began
  std::vector<NodeRef> exclude_child_;
  std::weak_ptr<Monster> link_monster_;
};

}  // namespace tolvane
