#pragma once

#include <memory>
#include <string_view>

#include "engine/math/math.h"
#include "game/base.h"

namespace tolvane {

class Grenade;
class Role;

// The player's grenade hand: a press pulls the pin, the lift throws, and the player's clip decides when
// the grenade leaves. It also knows where anything that the player lobs will land.
class GrenadeSystem {
 public:
  struct Throw {
    Vec3 target;
    float angle = 0;  // degrees above the horizon
  };

  explicit GrenadeSystem(Role& role) : role_(role) {}

  bool isTakeInHand() const { return is_take_in_hand_; }
  bool isThrowing() const { return is_throwing_; }

  void OnTakeOut();
  void OnTakeBack();
  void EnableFire(bool isEnable) { is_enable_fire_ = isEnable; }
  void Aim(Vec2 screenPos) { aim_screen_pos_ = screenPos; }
  void OnTouchDown();
  void OnTouchUp();
  void OnRoleAnimEvent(std::string_view name);
  // A grenade that has not left the hand stays in stock.
  void CancelThrow() { is_throwing_ = false; }

  // What is under the crosshair, or else the ground `range` metres away; 0 is a hand grenade's range.
  Throw GetThrowTargetPos(float range = 0) const;

 private:
  void ThrowOut();
  void OnThrowOver();

  Role& role_;
  std::shared_ptr<Grenade> grenade_in_hand_;
  Vec2 aim_screen_pos_{kScreenWidth / 2, kScreenHeight / 2};
  bool is_throwing_ = false, is_take_in_hand_ = false, is_enable_fire_ = true;
};

}  // namespace tolvane
