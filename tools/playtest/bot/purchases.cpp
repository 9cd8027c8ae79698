/*
 * Decides what is worth buying from the live records, and leaves the buying to the caller. Coin
 * offers for guns and health compete by gain for the price, and talents by price alone. In both
 * cases the best offer is picked first and its price checked afterwards, so the player saves up
 * for it instead of settling for something cheaper.
 */
#include "tools/playtest/bot/purchases.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/growth/talents/talent.h"
#include "game/growth/talents/talent_tree.h"
#include "game/player/guns/gun_system.h"
#include "game/player/secondary/second_system.h"

namespace playtest {
namespace {

void AddGunOffers(std::vector<CoinPurchase>& offers, EnumGunType type) {
  const GunSystem& guns = GunSystem::instance();
  const int owned = guns.OwnBestGun(type, /*isExceptTrial=*/true);
  if (!guns.TypeOpen(type) || owned == 0) return;
  const GunLevelConfig& now = *GunSystem::GetLevelConfig(owned, guns.GetGunLevel(owned));
  // The gain is a ratio to the best owned gun of this type: 120 damage a second against 100 gives
  // 1.2.
  const auto offer = [&](const GunConfig& gun, int level, int price) {
    offers.push_back(
        {&gun, price, DamagePerSecond(*GunSystem::GetLevelConfig(gun.ID, level)) / DamagePerSecond(now)});
  };
  // The price of an upgrade stands in the row of the present level, not of the next.
  if (!guns.IsGunLevelMax(owned)) offer(*ConfigManager::gun_configs.GetData(owned), now.Lv + 1, now.NeedGold);
  for (const int id : guns.HaveUnlockGuns()) {
    const GunConfig& gun = *ConfigManager::gun_configs.GetData(id);
    // Only guns with a higher id than the best owned one are offered, and they are judged at level
    // 1, as they come when bought.
    if (gun.TypeID == type && id > owned) offer(gun, 1, gun.NeedGold);
  }
}

void AddHealthOffer(std::vector<CoinPurchase>& offers) {
  const Archive& record = Archive::Instance();
  const HealthConfig& now = *ConfigManager::health_config.GetData(record.hpLevel);
  // Find gives null past the last level, and then there is no offer. An offer without a gun stands
  // for health.
  const HealthConfig* next = ConfigManager::health_config.Find(record.hpLevel + 1);
  if (next && record.level >= now.NeedLevel)
    offers.push_back(
        {nullptr, now.NeedGold, static_cast<float>(next->Health) / static_cast<float>(now.Health)});
}

}  // namespace

// Spreads the reload over the magazine. With an attack of 10, 8 bullets a shot and at most 5 hits
// on a monster, a shot counts 50; a cooldown of 0.1 s and a 2 s reload for 20 rounds make 0.2 s a
// shot, so 250 a second. The product saturates instead of overflowing.
float DamagePerSecond(const GunLevelConfig& gun) {
  const int shot =
      SaturatingMul(gun.Attack, std::min(gun.GunBulletEachShoot, std::max(gun.GunMaxHitEachMonster, 1)));
  return static_cast<float>(shot) / (gun.AttackCD + gun.ReloadTime / static_cast<float>(gun.Ammo));
}

std::optional<CoinPurchase> ChooseCoinPurchase() {
  std::vector<CoinPurchase> offers;
  for (const EnumGunType type : {EnumGunType::HandGun, EnumGunType::AssaultRifle, EnumGunType::ShotGun})
    AddGunOffers(offers, type);
  AddHealthOffer(offers);
  const auto best = std::ranges::max_element(offers, {}, [](const CoinPurchase& offer) {
    // Gains multiply, so their logarithms add up and can be shared out over the price. A gain of
    // 1.2 for 100 coins scores 0.0018 and beats 1.5 for 300 at 0.0014. A gain below 1 scores
    // negative, and a price of 0 counts as 1 to avoid dividing by zero.
    return std::log(offer.gain) / static_cast<float>(std::max(offer.price, 1));
  });
  if (best == offers.end() || best->price > Archive::Instance().goldCoin) return std::nullopt;
  return *best;
}

std::optional<int> ChooseTalent() {
  const TalentTree& tree = TalentTree::instance();
  std::vector<const Talent*> offers;
  for (const Talent* talent : tree.GetAllTalentList()) {
    const int id = talent->configId();
    // An owned talent is on offer until its top level; a locked one needs both the player's level
    // and the talent before it.
    if (talent->isUnlocked() ? talent->level() < talent->config().MaxLevel
                             : tree.LevelEnough(id) && tree.LastTalentEnough(id))
      offers.push_back(talent);
  }
  const auto best = std::ranges::min_element(offers, {}, [](const Talent* talent) {
    const bool isOwned = talent->isUnlocked();
    // False sorts before true, so any locked talent comes before every upgrade, and the cheapest
    // comes first within each group.
    return std::pair(isOwned, isOwned ? talent->levelConfig().UpgradeDiamond : talent->config().LockDiamond);
  });
  if (best == offers.end()) return std::nullopt;
  const int id = (*best)->configId();
  const bool canPay = (*best)->isUnlocked() ? tree.UpgradeEnough(id) : tree.UnlockEnough(id);
  return canPay ? std::optional(id) : std::nullopt;
}

bool CanRestock() {
  const SecondSystem& stock = SecondSystem::instance();
  const Archive& record = Archive::Instance();
  // Nothing is restocked until the grenade guide has been passed.
  return record.GetGuideData(EnumNoviceGuideID::GrenadeGuide)->isPass &&
         stock.GetSecNum(record.activeSec) < stock.GetSecMaxNum(record.activeSec) &&
         record.diamond >= stock.GetSecPrice(record.activeSec);
}

}  // namespace playtest
