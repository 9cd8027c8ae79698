#pragma once

#include <memory>
#include <optional>

#include "framework/core/events/s_event_system.h"
#include "game/base.h"

namespace tolvane {

class Monster;

// A rider's link to its mount. The mount is a monster of its own that hangs on the rider's model and only
// animates; it explodes when the rider dies, falls with the rider out of the world, and its death makes the
// rider dismount.
class MonsterMount {
 public:
  explicit MonsterMount(Monster& monster) : rider_(monster) {}

  // The rider stays without a mount when that monster cannot be made.
  void CreateAndRide(int monsterConfigId, std::string_view attachPoint);
  void Walk();
  void Idle();

 private:
  void Drive(std::string_view state);
  void OnMountDead();
  void OnRiderDead();

  Monster& rider_;
  std::weak_ptr<Monster> mount_;
  std::optional<SEventRegister> mount_events_;
};

}  // namespace tolvane
