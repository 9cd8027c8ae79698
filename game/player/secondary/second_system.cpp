/*
 * Answers questions about the stock, cap and price of secondary weapons from the archive and the
 * global config, and passes their use on to the role or to the injector code below. Each query or
 * action first resolves Null to the saved active type and then branches on the result. Nothing is
 * cached here, so a change in the archive shows at the next call.
 */
#include "game/player/secondary/second_system.h"

#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/player/role.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/analytics/analyze_id.h"

namespace tolvane {
namespace {

constexpr int kUnknownAmount = -1;
constexpr int kUnknownPrice = 10000;

// If the saved active type is itself Null, the result stays Null and callers take their fallback.
EnumSecType Resolve(EnumSecType type) {
  return type == EnumSecType::Null ? Archive::Instance().activeSec : type;
}

int ByType(EnumSecType type, int ofGrenade, int ofInjector, int ofOthers) {
  switch (Resolve(type)) {
    case EnumSecType::Grenade:
      return ofGrenade;
    case EnumSecType::BloodInjector:
      return ofInjector;
    default:
      return ofOthers;
  }
}

void UseBloodInjector() {
  Archive& archive = Archive::Instance();
  Role& role = Game::instance().role();
  // An empty stock ends the call before health is looked at, so the full-health tip appears only
  // to a player who holds an injector.
  if (archive.bloodInjector <= 0) return;
  if (role.hp() >= role.hpMax()) return ShowTip(Localized("INJECTION_TIP"));
  if (!role.CanModHp()) return;

  // The stock is lowered and saved before the events go out, so a listener that reads the archive
  // finds the new number.
  --archive.bloodInjector;
  archive.Save();
  role.ModHp(role.hpMax());
  SEventSystem::Instance().Publish(EventID::ON_BLOODINJECTOR_CHANGE, -1);
  SEventSystem::Instance().Publish(EventID::ON_TASK_USE_SECONDARY);
}

}  // namespace

bool SecondSystem::IsSecEquipped(EnumSecType type) const {
  return Resolve(type) == Archive::Instance().activeSec;
}

int SecondSystem::GrenadeMaxNum() const { return Archive::Instance().SecondaryMaxNum(); }

int SecondSystem::GetSecNum(EnumSecType type) const {
  return ByType(type, Archive::Instance().grenade, Archive::Instance().bloodInjector, kUnknownAmount);
}

int SecondSystem::GetSecMaxNum(EnumSecType type) const {
  return ByType(type, GrenadeMaxNum(), BloodInjectorMaxNum(), kUnknownAmount);
}

int SecondSystem::GetSecPrice(EnumSecType type) const {
  // An unknown type is priced at 10000, not at the -1 used for stock and cap, so a price is not
  // negative through the fallback.
  return ByType(type, GlobalConfig::GRENADE_PRICE, GlobalConfig::BLOODINJECTOR_PRICE, kUnknownPrice);
}

void SecondSystem::UseSecondaryWeapon(EnumSecType type) {
  if (Resolve(type) == EnumSecType::Grenade) Game::instance().role().TakeOutGrenade();
  if (Resolve(type) == EnumSecType::BloodInjector) UseBloodInjector();
}

void SecondSystem::AddSecondaryWeapon(EnumSecType type, int num) {
  if (Resolve(type) == EnumSecType::Grenade) Archive::Instance().ModGrenade(num, false);
  if (Resolve(type) == EnumSecType::BloodInjector) Archive::Instance().ModBloodInjector(num, false);
}

void SecondSystem::SecondaryEventLog(EnumSecType type) const {
  if (Resolve(type) == EnumSecType::Grenade) AnalyseSDK::Event(AnalyzeID::SHOP_BUG_GRENADE, "");
  if (Resolve(type) == EnumSecType::BloodInjector) AnalyseSDK::Event(AnalyzeID::SHOP_BUG_BLOOD, "");
}

}  // namespace tolvane
