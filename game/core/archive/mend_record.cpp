#include "game/core/archive/mend_record.h"

#include <algorithm>
#include <set>

#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/localization/localization.h"

namespace tolvane {
namespace {

// Far beyond any real count, and far enough from overflow for all sums that the game makes.
constexpr int kLargestCount = 1'000'000;

template <class T>
void Confine(T& value, T low, T high) {
  value = std::max(low, std::min(value, high));
}

const GunConfig* RowOf(const std::shared_ptr<ArchiveGun>& gun) {
  return gun && gun->id != GlobalConfig::GATLIN_GUN_ID ? ConfigManager::gun_configs.Find(gun->id) : nullptr;
}

void MendGunLists(Archive& record) {
  for (RecordList<ArchiveGun>* list : {&record.own_guns, &record.equipGuns}) {
    std::erase_if(*list, [](const auto& gun) { return !RowOf(gun); });
    for (const auto& gun : *list) Confine(gun->level, 1, RowOf(gun)->MaxLv);
  }

  // One gun of each type is equipped, and owned.
  std::set<EnumGunType> types;
  std::erase_if(record.equipGuns, [&](const auto& gun) { return !types.insert(RowOf(gun)->TypeID).second; });
  for (const int type : GlobalConfig::INIT_WEAPON_TYPES) {
    const GunConfig* first = Archive::GetInitGun(static_cast<EnumGunType>(type));
    if (first && !types.contains(first->TypeID)) AddRecord(record.equipGuns, {.id = first->ID, .level = 1});
  }
  for (const auto& gun : record.equipGuns) {
    if (!record.GetOwnGunData(gun->id)) record.own_guns.push_back(gun);
  }
}

void MendGuns(Archive& record) {
  MendGunLists(record);
  const bool isEquipped = record.activeGun && record.GetEquipGunData(record.activeGun->id);
  if (!isEquipped && !record.equipGuns.empty()) record.activeGun = record.equipGuns.front();
  // A copy of its own after a load, which the lists above do not reach.
  if (const GunConfig* row = RowOf(record.activeGun)) Confine(record.activeGun->level, 1, row->MaxLv);
  if (!record.GetOwnGunData(record.trialID)) record.trialID = 0;
}

void MendProgress(Archive& record) {
  Confine(record.level, 1, ConfigManager::MaxLevel);
  Confine(record.hpLevel, 1, static_cast<int>(ConfigManager::health_config.GetDatas().size()));
  for (const auto& talent : record.talents) {
    if (const TalentConfig* row = ConfigManager::talent_configs.Find(talent->id))
      Confine(talent->level, 1, row->MaxLevel);
  }
}

void MendAmounts(Archive& record) {
  for (int* currency : {&record.goldCoin, &record.diamond}) *currency = std::max(*currency, 0);
  for (int* count : {&record.grenade, &record.bloodInjector, &record.taskCompleteNum, &record.freeGatlinNum,
                     &record.dailyDiamondRewardsNum}) {
    Confine(*count, 0, kLargestCount);
  }
  for (const auto& task : record.tasks) Confine(task->currentValue, 0, kLargestCount);
  Confine(record.daulySignInDate, 1, kLargestCount);
  Confine<float>(record.adGrowthRate, 0, kLargestCount);
  for (int64_t* moment : {&record.last_get_reward_time, &record.last_use_gatlin_time,
                          &record.last_watch_ad_for_diamond_time}) {
    Confine<int64_t>(*moment, 0, kClockLastMoment);
  }
}

// What RecordClock takes for granted of its fields, whatever a saved record holds:
// 1. Every moment lies within what the clock counts, up to kClockLastMoment. A latest moment beyond it was
//    never seen: the record's clock starts again, as a new record's does, with 0 (so that its first present
//    counts as a jump, and a stamp far ahead gives way to it). Any other moment beyond it is damaged: 0.
// 2. The jump came before the latest moment: 0 <= clock_jumped_from <= max(last_clock_time, the first moment).
// 3. A moment set back from lies ahead of the latest moment (it moves on with the time lived and is 0 once
//    reached); one behind it would carry every stamp back. Its stretch was a jump's, now shown wrong, so no
//    jump is open beside it: clock_set_back_from == 0 or (> last_clock_time and clock_jumped_from == 0).
// 4. The steady clock's reading belongs to a boot: with no boot it is 0, and it is never below 0.
void MendClock(Archive& record) {
  int64_t& latest = record.last_clock_time;
  int64_t& jumpedFrom = record.clock_jumped_from;
  int64_t& setBackFrom = record.clock_set_back_from;
  for (int64_t* moment : {&latest, &jumpedFrom, &setBackFrom}) {
    if (*moment < 0 || *moment > kClockLastMoment) *moment = 0;
  }
  Confine<int64_t>(jumpedFrom, 0, std::max(latest, kClockFirstMoment));
  if (setBackFrom <= latest) setBackFrom = 0;
  if (setBackFrom > 0) jumpedFrom = 0;
  if (record.clock_boot.empty() || !(record.clock_boot_seconds >= 0)) {
    record.clock_boot.clear();
    record.clock_boot_seconds = 0;
  }
}

void MendSettings(Archive& record) {
  if (record.activeSec != EnumSecType::BloodInjector) record.activeSec = EnumSecType::Grenade;
  Confine(record.sensitivity, GlobalConfig::HORIZONTAL_SENSITIVITY_MIN,
          GlobalConfig::HORIZONTAL_SENSITIVITY_MAX);
  if (!Localization::instance().HasLanguage(record.languageID))
    record.languageID.clear();  // follow the device
}

}  // namespace

void MendRecord(Archive& record) {
  for (const auto mend : {MendProgress, MendGuns, MendAmounts, MendClock, MendSettings}) mend(record);
}

}  // namespace tolvane
