#pragma once

#include <memory>

#include "framework/core/stats/attribute.h"
#include "game/player/secondary/grenade.h"
#include "game/player/talents/gun_action.h"

namespace tolvane {

// Head-shot kills charge the gun, and a charged gun's next reload throws it like a grenade.
// Each change of the count publishes TALENT_THROW_GUN_PROGRESS.
class ThrowGunAction final : public GunAction {
 public:
  using GunAction::GunAction;

  void SetParams(const ParamMap& paramMap) override;
  void OnHeadShoot();
  // Arms `copy`, a copy of the gun's model in the player's hand.
  void SetThrowGun(NodeRef copy, int atk);
  void ThrowOutGun();
  // Destroys a copy that has not been thrown; the charge stays.
  void DiscardCopy();
  void Reset();

  int curHeadShootCount() const { return cur_head_shoot_count_; }
  int maxHeadShootCount() const { return head_shoot_count_; }
  bool isFull() const { return enable() && cur_head_shoot_count_ >= head_shoot_count_; }

 private:
  static constexpr int kDefaultHeadCount = 8;

  void OnSwitched() override { ShowActiveEffect(isFull()); }
  void SetCount(int count);

  int cur_head_shoot_count_ = 0, head_shoot_count_ = kDefaultHeadCount;
  IntAttribute damage_add_;
  Grenade::Blast blast_;
  std::shared_ptr<Grenade> grenade_in_hand_;
};

}  // namespace tolvane
