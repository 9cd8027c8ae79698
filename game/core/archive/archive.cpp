#include "game/core/archive/archive.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/math.h"
#include "framework/core/config/content_report.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/storage/encrypt_prefs.h"
#include "framework/core/time/time_helper.h"
#include "game/core/archive/mend_record.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"

namespace tolvane {
namespace {

constexpr std::string_view kArchiveKey = "tolvane_archive";
constexpr int kBigBagCapacity = 9;
constexpr float kShortestGuideDelay = 0.5f;

// A fortune stops at the largest number rather than turning into a debt.
void Mod(int& amount, int value, bool isSet) { amount = isSet ? value : SaturatingAdd(amount, value); }

// `tuning` is id, level, delay in whole seconds, pause flag.
GuideData MakeGuide(const std::vector<int>& tuning) {
  const int delay = tuning.at(2);
  return {.id = static_cast<EnumNoviceGuideID>(tuning.at(0)),
          .level = tuning.at(1),
          .delayTime = delay == 0 ? kShortestGuideDelay : static_cast<float>(delay),
          .isBattle = tuning.at(3) == 1};
}

void AddData(Archive& archive, const std::vector<int>& tuning) {
  const GuideData guide = MakeGuide(tuning);
  if (!archive.GetGuideData(guide.id)) AddRecord(archive.noviceGuide, guide);
}

}  // namespace

Archive& Archive::Instance() {
  static Archive& instance = *new Archive();
  return instance;
}

Archive::Archive()
    : ArchiveOf(kArchiveKey),
      last_reset_task_time(TimeHelper::NowTimeToInt()),
      last_reset_task_hour(TimeHelper::NowHour()) {}

bool Archive::IsMaxLevel() const { return level >= ConfigManager::MaxLevel; }

int Archive::SecondaryMaxNum() const {
  return isGetBigBag ? kBigBagCapacity : GlobalConfig::GRENADE_MAX_STACK;
}

int Archive::HangGold() const {
  // Not the number of rows: branch levels share the table, and have ids of their own.
  const LevelConfig* row = ConfigManager::level_config.GetData(std::min(level, ConfigManager::MaxLevel));
  return row ? row->HangGold : 0;
}

int Archive::GetGoldCoinNum(int baseValue) const {
  constexpr int kSecondsPerHour = 3600, kBasesPerHour = 22;
  const int64_t goldPerHour = int64_t{HangGold()} * (kSecondsPerHour / GlobalConfig::HANG_GOLD_INTERVAL);
  return ToInt(static_cast<double>(goldPerHour / kBasesPerHour) * baseValue);
}

void Archive::ModDiamond(int value, bool isSet) {
  Mod(diamond, value, isSet);
  SEventSystem::Instance().Publish(EventID::REF_DIAMOND);
}

void Archive::ModGoldCoin(int value, bool isSet) {
  Mod(goldCoin, value, isSet);
  SEventSystem::Instance().Publish(EventID::REF_COIN);
}

void Archive::ModHpLevel(int value, bool isSet) { Mod(hpLevel, value, isSet); }

void Archive::ModTaskCompleteNum(int value, bool isSet) {
  Mod(taskCompleteNum, value, isSet);
  if (!isSet) SEventSystem::Instance().Publish(EventID::REF_TASK_COMPLETE_NUM);
}

void Archive::ModSecondary(int& stock, int value, bool isSet) {
  Mod(stock, value, isSet);
  const int surplus = stock - SecondaryMaxNum();
  if (isSet || surplus <= 0) return;

  stock -= surplus;
  const int refund = static_cast<int>(static_cast<float>(HangGold()) * GlobalConfig::BOOM_OVERFOLOW_VALUE);
  ModGoldCoin(surplus * refund, false);
}

bool Archive::SetTakeOutGun(int gunId) {
  if (activeGun && activeGun->id == gunId) return true;
  const std::shared_ptr<ArchiveGun> gun = GetEquipGunData(gunId);
  if (!gun) {
    Log::Error("active gun failed! gun is not equipped!");
    return false;
  }
  activeGun = gun;
  return true;
}

const GunConfig* Archive::GetInitGun(EnumGunType gun_type_id) {
  const GunConfig* first = nullptr;
  for (const GunConfig& gun : ConfigManager::gun_configs.GetDatas()) {
    if (gun.TypeID == gun_type_id && (!first || gun.ID < first->ID)) first = &gun;
  }
  return first;
}

Archive::Stamps Archive::GetStamps() {
  Stamps stamps{.moments = {&last_get_reward_time, &last_use_gatlin_time, &last_watch_ad_for_diamond_time},
                .dates = {&loginDate, &last_reset_task_time},
                .wideDates = {&subscribeCheckDate}};
  for (const auto& level : branchlevels) {
    const BranchLevelConfig* row = ConfigManager::branch_level_configs.Find(level->id);
    const bool isDaily = row && row->BranchLevelType == EnumBranchLevelType::DAILY;
    (isDaily ? stamps.localDays : stamps.localMoments).push_back(&level->unlockTime);
  }
  return stamps;
}

bool Archive::IsFirstShowUnlockTask(int taskId) const {
  const auto flag = unlockTaskFirstShowDict.find(taskId);
  return flag != unlockTaskFirstShowDict.end() && flag->second;
}

void Archive::OnFirstInit() {
  RecordClock::BeginSession();
  for (const int type : GlobalConfig::INIT_WEAPON_TYPES) {
    const GunConfig* gun = GetInitGun(static_cast<EnumGunType>(type));
    if (!gun) continue;
    const std::shared_ptr<ArchiveGun> record = AddRecord(own_guns, {.id = gun->ID, .level = 1});
    equipGuns.push_back(record);
    if (gun->NeedGold == 0 && gun->NeedLevel == 0) activeGun = record;
  }
  InitGuideData();
}

void Archive::OnLoad() {
  RecordClock::BeginSession();
  InitGuideData();
  // Damaged tables stop the start, and would have a sound record mended against what they lack.
  if (ContentReport::Damaged()) return;
  const std::string loaded = ToJson(*this);
  MendRecord(*this);
  // On damaged tables the start stops and stores nothing, so the stored record stays the one to go back to.
  if (ToJson(*this) == loaded || ContentReport::Damaged()) return;
  // The fault may be the tables', and then the player will want the record back as it was.
  Log::Warning("the save record was mended; the old one is kept as " + EncryptPrefs::SetAside(kArchiveKey));
}

// Saved records are kept as they are; the screens count on there being one for every guide.
void Archive::InitGuideData() {
  for (const std::vector<int>* tuning :
       {&GlobalConfig::GUIDE_START_GAME, &GlobalConfig::GUIDE_GUN_UPGRADE, &GlobalConfig::GUIDE_USE_GATLIN,
        &GlobalConfig::GUIDE_USE_ASSAUL_RIFLE, &GlobalConfig::GUIDE_USE_SHOT_GUN,
        &GlobalConfig::GUIDE_LIFE_UPGRADE, &GlobalConfig::GUIDE_USE_GRENADE,
        &GlobalConfig::GUIDE_TALENT_UPGRADE, &GlobalConfig::GUIDE_BIGDIAL}) {
    AddData(*this, *tuning);
  }
}

}  // namespace tolvane
