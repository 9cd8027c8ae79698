#include "game/growth/talents/talent.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/text/format_text.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/core/event_id.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/analytics/analyze_id.h"

namespace tolvane {
namespace {

using namespace AnalyzeID;

// A talent's id is its chain's number in hundreds plus its place in the chain.
constexpr int kIdsPerChain = 100, kChains = 3, kChainLength = 6;
constexpr const char* kAnalyticsKeys[kChains][kChainLength] = {
    {PISTOLGUN_TALENT_NO1_UPGRADE, PISTOLGUN_TALENT_NO2_UPGRADE, PISTOLGUN_TALENT_NO3_UPGRADE,
     PISTOLGUN_TALENT_NO4_UPGRADE, PISTOLGUN_TALENT_NO5_UPGRADE, PISTOLGUN_TALENT_NO6_UPGRADE},
    {MACHINEGUN_TALENT_NO1_UPGRADE, MACHINEGUN_TALENT_NO2_UPGRADE, MACHINEGUN_TALENT_NO3_UPGRADE,
     MACHINEGUN_TALENT_NO4_UPGRADE, MACHINEGUN_TALENT_NO5_UPGRADE, MACHINEGUN_TALENT_NO6_UPGRADE},
    {SCATTERGUN_TALENT_NO1_UPGRADE, SCATTERGUN_TALENT_NO2_UPGRADE, SCATTERGUN_TALENT_NO3_UPGRADE,
     SCATTERGUN_TALENT_NO4_UPGRADE, SCATTERGUN_TALENT_NO5_UPGRADE, SCATTERGUN_TALENT_NO6_UPGRADE},
};

}  // namespace

Talent::Talent(const TalentConfig& config) : config_(config) { InitByArchive(); }

const TalentLevelConfig* Talent::GetTalentLevelConfig(int talentId, int level) {
  for (const TalentLevelConfig& row : ConfigManager::talent_level_configs.GetDatas()) {
    if (row.TalentId == talentId && row.Level == level) return &row;
  }
  return nullptr;
}

void Talent::InitByArchive() {
  data_ = Archive::Instance().GetTalent(config_.ID);
  SetLevel(data_ ? data_->level : 1);
}

// A saved level may outlive its row.
void Talent::SetLevel(int level) {
  const TalentLevelConfig* row =
      GetTalentLevelConfig(config_.ID, std::max(1, std::min(level, config_.MaxLevel)));
  if (!row || row->Level != level) {
    const std::string problem = FormatText("talent {0} has no level {1}", config_.ID, level);
    if (!row) throw std::out_of_range(problem);
    Log::Error(problem);
  }
  level_config_ = row;
}

void Talent::Unlock() {
  if (isUnlocked()) return;
  data_ = AddRecord(Archive::Instance().talents, {config_.ID, 1});
  for (GunBase* gun : active_guns_) AddTalentEffect(*gun);
  OnUpgrade();
  Archive::Instance().Save();
  AnalyzeEvent();
}

void Talent::Upgrade() {
  if (!data_ || level() >= config_.MaxLevel) return;
  SetLevel(level() + 1);
  data_->level = level();
  OnUpgrade();
  Archive::Instance().Save();
  SEventSystem::Instance().Publish(EventID::ON_TASK_UPGRADE_TECHNOLOGY);
  AnalyzeEvent();
}

void Talent::TrialBegin() {
  const bool wasUnlocked = isUnlocked();
  SetLevel(config_.MaxLevel);
  is_mod_ = true;
  if (!wasUnlocked) {
    for (GunBase* gun : active_guns_) AddTalentEffect(*gun);
  }
  OnUpgrade();
}

void Talent::TrialEnd() {
  if (!std::exchange(is_mod_, false)) return;
  InitByArchive();
  if (isUnlocked()) return OnUpgrade();
  for (GunBase* gun : active_guns_) RemoveTalentEffect(*gun);
}

void Talent::AddAffectGun(GunBase& gun) {
  if (isUnlocked()) AddTalentEffect(gun);
  active_guns_.push_back(&gun);
}

void Talent::RemoveAffectGun(GunBase& gun) {
  if (std::erase(active_guns_, &gun) > 0 && isUnlocked()) RemoveTalentEffect(gun);
}

void Talent::ActionForEachGun(const std::function<void(GunBase&)>& action) const {
  for (GunBase* gun : active_guns_) action(*gun);
}

void Talent::AnalyzeEvent() const {
  const int chain = config_.ID / kIdsPerChain - 1, place = config_.ID % kIdsPerChain - 1;
  if (chain < 0 || chain >= kChains || place < 0 || place >= kChainLength) return;
  AnalyseSDK::Event(kAnalyticsKeys[chain][place], std::to_string(level()));
}

}  // namespace tolvane
