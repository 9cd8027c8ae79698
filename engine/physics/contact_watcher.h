#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Finds the contacts that colliders with `onTouch` listeners begin, along the whole way that they have
// come, and holds the notices until it is safe to run game code.
class ContactWatcher {
 public:
  // A sphere that holds the way that `collider` has come since it was last checked.
  static Solid Sweep(const Collider& collider);

  // `nearby` are the colliders in its sweep that it may touch.
  void Check(Collider& collider, const std::vector<Handle<Collider>>& nearby);
  void RaiseNotices();

 private:
  struct Notice {
    Handle<Collider> collider;
    Collision collision;
  };

  std::vector<Notice> notices_;
};

}  // namespace engine
