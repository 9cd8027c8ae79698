#include "game/growth/talents/talent_kinds.h"

#include "game/player/guns/gun_base.h"
#include "game/player/talents/burst_state_action.h"
#include "game/player/talents/chain_lightning_action.h"
#include "game/player/talents/frozen_action.h"
#include "game/player/talents/grenade_mode_action.h"
#include "game/player/talents/super_bullet_action.h"
#include "game/player/talents/throw_gun_action.h"

namespace tolvane {
namespace {

// A lasting bonus to the guns' stats.
class AttributeTalent final : public Talent {
 public:
  explicit AttributeTalent(const TalentConfig& config) : Talent(config) {
    mod_attribute_.ParseFromParamMap(levelConfig().EffectParams);
  }

 private:
  void AddTalentEffect(GunBase& gun) override { gun.attributes.Add(mod_attribute_); }
  void RemoveTalentEffect(GunBase& gun) override { gun.attributes.Sub(mod_attribute_); }
  void OnUpgrade() override {
    ActionForEachGun([this](GunBase& gun) { RemoveTalentEffect(gun); });
    mod_attribute_.ParseFromParamMap(levelConfig().EffectParams);
    ActionForEachGun([this](GunBase& gun) { AddTalentEffect(gun); });
  }

  GunAttributes mod_attribute_;
};

// Switches on one of the actions that every gun has, and keeps it supplied with the level's parameters.
template <auto kActionOf>
class ActionTalent final : public Talent {
 public:
  using Talent::Talent;

 private:
  static GunAction& Action(GunBase& gun) { return (gun.*kActionOf)(); }

  void AddTalentEffect(GunBase& gun) override {
    Action(gun).SetEnable(true);
    Action(gun).SetParams(levelConfig().EffectParams);
  }
  void RemoveTalentEffect(GunBase& gun) override { Action(gun).SetEnable(false); }
  void OnUpgrade() override {
    ActionForEachGun([this](GunBase& gun) { Action(gun).SetParams(levelConfig().EffectParams); });
  }
};

using ThrowGunTalent = ActionTalent<&GunBase::throwGunAction>;
using ChainLightningTalent = ActionTalent<&GunBase::chainLightningAction>;
using BurstStateTalent = ActionTalent<&GunBase::burstStateAction>;
using FrozenTalent = ActionTalent<&GunBase::frozenAction>;
using SuperBulletTalent = ActionTalent<&GunBase::superBulletAction>;
using GrenadeModeTalent = ActionTalent<&GunBase::grenadeModeAction>;

}  // namespace

std::unique_ptr<Talent> CreateTalent(const TalentConfig& config) {
  switch (config.TalentType) {
    case EnumTalentType::ATTRIBUTE_TALENT:
      return std::make_unique<AttributeTalent>(config);
    case EnumTalentType::THROW_GUN:
      return std::make_unique<ThrowGunTalent>(config);
    case EnumTalentType::LIGHTNING_CHAIN:
      return std::make_unique<ChainLightningTalent>(config);
    case EnumTalentType::ATTRIBUTE_BUFF:
      return std::make_unique<BurstStateTalent>(config);
    case EnumTalentType::FROZEN:
      return std::make_unique<FrozenTalent>(config);
    case EnumTalentType::EX_BULLET:
      return std::make_unique<SuperBulletTalent>(config);
    case EnumTalentType::GRENADE_BULLET:
      return std::make_unique<GrenadeModeTalent>(config);
  }
  return std::make_unique<Talent>(config);
}

}  // namespace tolvane
