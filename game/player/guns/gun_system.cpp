/*
 * Makes guns on first need, keeps them in a cache, and holds them in step with the archive's
 * records of owned, equipped and active guns. The cache stores pointers, so a GunBase stays where
 * it is while the list grows, and cur_active_gun_ can point into it. Guns come into the hand
 * through TakeOutGun, which the equip and trial methods call after they have changed the records.
 * The remaining methods answer questions about ids, levels and gold from the config tables and the
 * archive.
 */
#include "game/player/guns/gun_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/events/s_event_system.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/flow/game.h"
#include "game/growth/talents/talent_tree.h"
#include "game/player/guns/gun_gatlin.h"
#include "game/player/role.h"

namespace tolvane {
namespace {

const GunConfig* FindGun(int id) { return ConfigManager::gun_configs.Find(id); }

// The ids, in table order, of the guns that can be owned and pass the test.
template <class Test>
std::vector<int> GunsWhere(Test test) {
  std::vector<int> ids;
  for (const GunConfig& gun : ConfigManager::gun_configs.GetDatas()) {
    if (gun.ID != GlobalConfig::GATLIN_GUN_ID && test(gun)) ids.push_back(gun.ID);
  }
  return ids;
}

bool IsGuideDone(EnumNoviceGuideID id) {
  const auto guide = Archive::Instance().GetGuideData(id);
  return guide && guide->isPass && Archive::Instance().level >= guide->level;
}

}  // namespace

GunSystem::GunSystem() = default;
GunSystem::~GunSystem() = default;

bool GunSystem::TakeOutGun(int id) {
  Role& role = Game::instance().role();
  // Asked first, so a refusal by the role leaves the archive and the current gun untouched.
  if (!role.CanTakeOutGun()) return false;
  // The gatling goes by its own flag and leaves the archive's active gun as it was; any other gun
  // must be accepted by the archive.
  if (!(id == GlobalConfig::GATLIN_GUN_ID ? isGatlinUnlocked : Archive::Instance().SetTakeOutGun(id)))
    return false;

  GunBase* const gun = GetOrNewGun(id);
  if (!gun) return false;
  // The old gun is hidden before the new one is drawn. Taking out the gun that is already in hand
  // succeeds without playing the take-out again.
  if (gun != cur_active_gun_) TakeBackGun();
  if (!gun->isTakeOnHand()) role.TakeOutGun(*gun);
  cur_active_gun_ = gun;
  return true;
}

void GunSystem::TakeOutLastGun() {
  // The gun last in hand comes first, as it may be the gatling. If that one is refused, for
  // example because it is locked again, the saved gun follows.
  if (cur_active_gun_ && TakeOutGun(cur_active_gun_->config().ID)) return;
  if (const auto saved = Archive::Instance().activeGun) TakeOutGun(saved->id);
}

void GunSystem::TakeBackGun() {
  if (cur_active_gun_) std::exchange(cur_active_gun_, nullptr)->Hide();
}

void GunSystem::ResetEquipGun() {
  // Not only the equipped ones: a lent gun has been handed back by now, and may be bought with its charge.
  for (const auto& gun : cached_guns_) gun->Reset();
}

void GunSystem::Tick() {
  // All cached guns are ticked, also those not in hand, so their cooldowns and talent timers run
  // on.
  if (!Game::instance().isBattle) return;
  // By index: a kill can open a screen that makes another gun.
  for (size_t i = cached_guns_.size(); i > 0; --i) cached_guns_[i - 1]->Tick();
}

GunBase* GunSystem::GetEquipGunByType(EnumGunType type) {
  const auto& equipped = Archive::Instance().equipGuns;
  // Searched from the back, where EquipGun puts the newest record.
  for (auto record = equipped.rbegin(); record != equipped.rend(); ++record) {
    if (GetGunType((*record)->id) == type) return GetOrNewGun((*record)->id);
  }
  return nullptr;
}

GunBase* GunSystem::GetOrNewGun(int gunid) {
  for (const auto& gun : cached_guns_) {
    if (gun->config().ID == gunid) return gun.get();
  }
  const GunConfig* row = FindGun(gunid);
  if (!row) return nullptr;
  // The gatling has no saved level and starts at 1. If the constructor throws for lack of level
  // rows, nothing has been added to the cache yet.
  GunBase& gun = *cached_guns_.emplace_back(gunid == GlobalConfig::GATLIN_GUN_ID
                                                ? std::make_unique<GunGatlin>(*row, 1)
                                                : std::make_unique<GunBase>(*row, GetGunLevel(gunid)));
  // Done once per gun, when it is made; later calls return from the loop above.
  TalentTree::instance().AddAffectGun(gun);
  return &gun;
}

void GunSystem::UnlockGun(int id) {
  if (IsUnlock(id) || !IsExists(id)) return;
  AddRecord(Archive::Instance().own_guns, {id, 1});
  Archive::Instance().Save();
}

void GunSystem::UpdateGun(int id, int level) {
  Archive& archive = Archive::Instance();
  if (!IsUnlock(id) || GetGunLevel(id) == level) return;
  // The three records can be separate objects, so each is updated. The active one may belong to
  // another gun, hence the test of its id.
  for (const auto& record : {archive.GetOwnGunData(id), archive.GetEquipGunData(id), archive.activeGun}) {
    if (record && record->id == id) record->level = level;
  }
  // A gun that isn't cached is made here from the records, which is why they are written first.
  if (GunBase* gun = GetOrNewGun(id)) gun->SetLevel(level);
  archive.Save();
  SEventSystem::Instance().Publish(EventID::ON_TASK_UPGRADE_GUNS);
}

void GunSystem::EquipGun(int id) {
  if (IsGunEquipped(id)) return Log::Warning("gun already equipped! " + std::to_string(id));
  if (!IsUnlock(id)) return Log::Warning("gun is not unlock yet! " + std::to_string(id));

  Archive& archive = Archive::Instance();
  const auto isSameType = [&](const auto& record) { return GetGunType(record->id) == GetGunType(id); };
  // Worked out before the lists change, since SetTakeOutGun below can alter the active gun.
  const bool replacesActive = archive.activeGun && isSameType(archive.activeGun);
  // Keeps one equipped gun per type: the new one displaces the old.
  std::erase_if(archive.equipGuns, isSameType);
  archive.equipGuns.push_back(archive.GetOwnGunData(id));
  if (!replacesActive) return;
  // Also when the hand is busy: the saved active gun must be an equipped one.
  archive.SetTakeOutGun(id);
  TakeOutGun(id);
}

void GunSystem::EquipAndActiveGun(int id) {
  EquipGun(id);
  // EquipGun draws the gun only when it replaces the active one. After that case this call finds
  // it in hand and changes nothing.
  TakeOutGun(id);
}

void GunSystem::TrialMaxGun(int id) {
  const GunConfig* row = FindGun(id);
  if (!row || IsUnlock(id)) return;
  // A lent gun is entered as owned, because EquipGun refuses a gun without such a record.
  AddRecord(Archive::Instance().own_guns, {id, row->MaxLv});
  EquipAndActiveGun(id);
  Archive::Instance().trialID = id;
  // A gun still cached from an earlier loan was set back to level 1, so its level has to be raised
  // here.
  GetOrNewGun(id)->SetLevel(row->MaxLv);
}

void GunSystem::RecycleTrialGun(int id) {
  if (!IsUnlock(id)) return;
  Archive& archive = Archive::Instance();
  // Removed first, so that OwnBestGun can't pick the lent gun as its own replacement.
  std::erase(archive.own_guns, archive.GetOwnGunData(id));
  if (const int best = OwnBestGun(GetGunType(id), false)) {
    EquipAndActiveGun(best);
  } else {
    // No other gun of the type is owned, so the slot is left empty and the first remaining gun is
    // drawn.
    std::erase(archive.equipGuns, archive.GetEquipGunData(id));
    if (!archive.equipGuns.empty()) TakeOutGun(archive.equipGuns.front()->id);
  }
  archive.trialID = 0;
  // The cached gun outlives the loan and must not keep the top level if it is bought later.
  if (GunBase* gun = GetOrNewGun(id)) gun->SetLevel(1);
}

void GunSystem::ClearNotEquipCacheGunModel() {
  for (const auto& gun : cached_guns_) {
    // The gatling is never equipped, so the hand has to be checked as well. Only models go; the
    // guns stay cached and get a new model at their next take-out.
    if (!IsGunEquipped(gun->config().ID) && !gun->isTakeOnHand()) gun->DestroyModel();
  }
}

bool GunSystem::IsUnlock(int gunid) const { return Archive::Instance().GetOwnGunData(gunid) != nullptr; }
bool GunSystem::IsGunEquipped(int gunid) const {
  return Archive::Instance().GetEquipGunData(gunid) != nullptr;
}
bool GunSystem::IsExists(int gunid) const { return FindGun(gunid) != nullptr; }

EnumGunType GunSystem::GetGunType(int gunid) const {
  const GunConfig* row = FindGun(gunid);
  return row ? row->TypeID : EnumGunType{};
}

int GunSystem::GetGunLevel(int gunid) const {
  const auto record = Archive::Instance().GetOwnGunData(gunid);
  // A gun that isn't owned counts as level 1, which lets its first row be looked up before it is
  // bought.
  return record ? record->level : 1;
}

const GunLevelConfig* GunSystem::GetLevelConfig(int gunid, int level) {
  for (const GunLevelConfig& row : ConfigManager::gun_level_configs.GetDatas()) {
    if (row.GunID == gunid && row.Lv == level) return &row;
  }
  return nullptr;
}

int GunSystem::GetGunDicID(int gunid) const {
  const GunLevelConfig* row = GetLevelConfig(gunid, GetGunLevel(gunid));
  return row ? row->ID : 0;
}

bool GunSystem::IsGunLevelMax(int gunid) const {
  const GunConfig* row = FindGun(gunid);
  return row && IsUnlock(gunid) && GetGunLevel(gunid) >= row->MaxLv;
}

bool GunSystem::LevelUnlockGun(int gunid) const {
  const GunConfig* row = FindGun(gunid);
  return row && !IsUnlock(gunid) && Archive::Instance().level >= row->NeedLevel;
}

bool GunSystem::CanUnlockGun(int gunid) const {
  // The first test has already ruled out an unknown id, so the row can be used without a check.
  return LevelUnlockGun(gunid) && Archive::Instance().goldCoin >= FindGun(gunid)->NeedGold;
}

bool GunSystem::CanUpgradeGun(int gunid) const {
  const GunConfig* row = FindGun(gunid);
  const GunLevelConfig* levelRow = GetLevelConfig(gunid, GetGunLevel(gunid));
  if (!row || !levelRow || !IsUnlock(gunid) || IsGunLevelMax(gunid)) return false;
  const Archive& archive = Archive::Instance();
  // The price stands in the row of the current level: going from 3 to 4 costs the NeedGold of
  // level 3.
  return archive.goldCoin >= levelRow->NeedGold && archive.level >= row->NeedLevel && TypeOpen(row->TypeID);
}

bool GunSystem::TypeOpen(EnumGunType type) const {
  switch (type) {
    case EnumGunType::HandGun:
      return true;
    case EnumGunType::AssaultRifle:
      return IsGuideDone(EnumNoviceGuideID::AssaultRifleGuide);
    case EnumGunType::ShotGun:
      return IsGuideDone(EnumNoviceGuideID::ShotGunGuide);
    default:
      return false;
  }
}

int GunSystem::OwnBestGun(EnumGunType type, bool isExceptTrial) const {
  const Archive& archive = Archive::Instance();
  int best = 0;
  for (const auto& record : archive.own_guns) {
    if (isExceptTrial && record->id == archive.trialID) continue;
    // The higher id counts as the better gun; 0 means that none of the type is owned.
    if (GetGunType(record->id) == type) best = std::max(best, record->id);
  }
  return best;
}

// Guns that the player's level already allows but that aren't owned yet.
std::vector<int> GunSystem::HaveUnlockGuns() const {
  return GunsWhere([this](const GunConfig& gun) { return LevelUnlockGun(gun.ID); });
}

int GunSystem::UnlockBestGun(EnumGunType type) const {
  int best = 0;
  for (int id : HaveUnlockGuns()) {
    if (GetGunType(id) == type) best = std::max(best, id);
  }
  // With gun 2 owned and gun 3 within reach the answer is 3; with 3 owned and 2 within reach it is
  // 0.
  return best > OwnBestGun(type, false) ? best : 0;
}

std::vector<int> GunSystem::GetNotUnlockGuns() const {
  return GunsWhere([this](const GunConfig& gun) {
    return !IsUnlock(gun.ID) && gun.NeedLevel >= Archive::Instance().level;
  });
}

bool GunSystem::CheckSurpassGun(int gunid) const { return gunid >= OwnBestGun(GetGunType(gunid), false); }

int GunSystem::GetGunCanUpgradeNum() const {
  int steps = 0;
  for (const GunConfig& gun : ConfigManager::gun_configs.GetDatas()) {
    // A gun at level 4 of 10 adds 6 steps, and an unowned one adds 9. A saved level above MaxLv
    // adds 0 instead of lowering the sum.
    steps += std::max(gun.MaxLv - GetGunLevel(gun.ID), 0);
  }
  return steps;
}

}  // namespace tolvane
