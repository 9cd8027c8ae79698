#include "game/growth/talents/talent_tree.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/text/format_text.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/growth/talents/talent_kinds.h"
#include "game/player/guns/gun_base.h"

namespace tolvane {
namespace {

bool HasChain(EnumGunType type) { return type >= EnumGunType::HandGun && type <= EnumGunType::ShotGun; }

bool CheckChain(EnumGunType type) {
  if (!HasChain(type)) Log::Error(FormatText("not find talent for gun type {0}", static_cast<int>(type)));
  return HasChain(type);
}

}  // namespace

void TalentTree::Load() {
  talents_.clear();
  for (const TalentConfig& row : ConfigManager::talent_configs.GetDatas()) {
    if (CheckChain(row.GunType)) {
      talents_.push_back(CreateTalent(row));
    } else {
      Log::Warning(
          FormatText("create talent failed! not find talent type {0}", static_cast<int>(row.TalentType)));
    }
  }
  std::ranges::stable_sort(talents_, {}, [](const auto& talent) { return talent->config().GunType; });
}

std::vector<Talent*> TalentTree::GetAllTalentList() const {
  std::vector<Talent*> all;
  for (const auto& talent : talents_) all.push_back(talent.get());
  return all;
}

std::vector<Talent*> TalentTree::GetTalentListByGunType(EnumGunType type) const {
  if (!CheckChain(type)) return {};
  std::vector<Talent*> chain = GetAllTalentList();
  std::erase_if(chain, [type](const Talent* talent) { return talent->config().GunType != type; });
  return chain;
}

EnumGunType TalentTree::GetTalentTypeID(int talentID) const {
  const TalentConfig* row = ConfigManager::talent_configs.Find(talentID);
  return row ? row->GunType : EnumGunType{};
}

Talent* TalentTree::GetTalent(int talentID) const {
  const auto found = std::ranges::find(talents_, talentID, &Talent::configId);
  return found == talents_.end() ? nullptr : found->get();
}

Talent* TalentTree::GetTalentByType(EnumTalentType talentType) const {
  for (const auto& talent : talents_) {
    if (talent->config().TalentType == talentType) return talent.get();
  }
  return nullptr;
}

bool TalentTree::LevelEnough(int talentID) const {
  const Talent* talent = GetTalent(talentID);
  return talent && Archive::Instance().level >= talent->config().LockLevel;
}

bool TalentTree::LastTalentEnough(int talentID) const {
  const Talent* talent = GetTalent(talentID);
  if (!talent) return false;
  const Talent* before = GetTalent(talentID - 1);
  return talent->config().Order == 1 || (before && before->isUnlocked());
}

bool TalentTree::DiamondEnough(int talentID) const {
  const Talent* talent = GetTalent(talentID);
  return talent && Archive::Instance().diamond >= talent->config().LockDiamond;
}

bool TalentTree::UnlockEnough(int talentID) const {
  return LevelEnough(talentID) && LastTalentEnough(talentID) && DiamondEnough(talentID);
}

bool TalentTree::UpgradeEnough(int talentID) const {
  const Talent* talent = GetTalent(talentID);
  return talent && talent->isUnlocked() && talent->level() < talent->config().MaxLevel &&
         Archive::Instance().diamond >= talent->levelConfig().UpgradeDiamond;
}

int TalentTree::GetTalentCanUpgradeNum() const {
  int steps = 0;
  for (const auto& talent : talents_) steps += std::max(talent->config().MaxLevel - talent->level(), 0);
  return steps;
}

void TalentTree::TalentUnlock(int talentID) {
  if (Talent* talent = GetTalent(talentID)) talent->Unlock();
}

void TalentTree::TalentUpgrade(int talentID) {
  if (Talent* talent = GetTalent(talentID)) talent->Upgrade();
}

void TalentTree::TrialMaxTalent(EnumGunType type) {
  if (HasChain(type)) AddTrialMaxTalent(GetTalentListByGunType(type));
}

void TalentTree::AddTrialMaxTalent(const std::vector<Talent*>& talents) {
  for (Talent* talent : talents) talent->TrialBegin();
  if (const auto done = OnBuffComplete) done();
}

void TalentTree::RecycleTrialTalent() {
  for (const auto& talent : talents_) talent->TrialEnd();
}

void TalentTree::AddAffectGun(GunBase& gun) {
  if (gun.isGatlin()) return;
  for (Talent* talent : GetTalentListByGunType(gun.config().TypeID)) talent->AddAffectGun(gun);
}

void TalentTree::RemoveAffectGun(GunBase& gun) {
  for (const auto& talent : talents_) talent->RemoveAffectGun(gun);
}

}  // namespace tolvane
