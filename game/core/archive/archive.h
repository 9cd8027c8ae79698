#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/storage/archive_base.h"
#include "game/base.h"
#include "game/core/archive/archive_records.h"

namespace tolvane {

struct GunConfig;
enum class EnumGunType;

// Null stands for whichever is active; it is never saved.
enum class EnumSecType { Null, Grenade, BloodInjector };

// All that is kept of the player between runs. Nothing here saves by itself: whoever makes a change
// calls Save(). No mutator has a lower bound, so check a price before paying it.
// The first moment that a record's clock counts: a clock that has lost its power starts again at 1970-01-01
// 00:00:00 and runs on through that day.
inline constexpr int64_t kClockFirstMoment = 24 * 3600;
// The last one: the time helpers read a seconds count as an unsigned 32-bit number, which ends in 2106.
inline constexpr int64_t kClockLastMoment = 4294967295;

class Archive : public ArchiveOf<Archive> {
 public:
  // Holds the defaults until start-up calls Load().
  static Archive& Instance();
  Archive();

  bool IsMaxLevel() const;
  // How many grenades, and how many injectors, the player can carry.
  int SecondaryMaxNum() const;
  // Coins that one idle-gold step pays at the saved level.
  int HangGold() const;
  // A base reward in coins, scaled to the saved level.
  int GetGoldCoinNum(int baseValue) const;

  // `isSet` replaces the amount; otherwise `value` is added to it.
  void ModDiamond(int value, bool isSet);
  void ModGoldCoin(int value, bool isSet);
  void ModHpLevel(int value, bool isSet);
  void ModTaskCompleteNum(int value, bool isSet);
  // What is added beyond SecondaryMaxNum() is paid out as coins; setting knows no limit.
  void ModGrenade(int value, bool isSet) { ModSecondary(grenade, value, isSet); }
  void ModBloodInjector(int value, bool isSet) { ModSecondary(bloodInjector, value, isSet); }

  // None when there is no such record.
  auto GetEquipGunData(int gunId) const { return FindRecord(equipGuns, gunId); }
  auto GetOwnGunData(int gunId) const { return FindRecord(own_guns, gunId); }
  auto GetTalent(int talentConfigId) const { return FindRecord(talents, talentConfigId); }
  auto GetTaskData(int taskConfigId) const { return FindRecord(tasks, taskConfigId); }
  auto GetTaskBoxData(int taskBoxConfigId) const { return FindRecord(taskBoxs, taskBoxConfigId); }
  auto GetBranchLevel(int branchlevelConfigId) const { return FindRecord(branchlevels, branchlevelConfigId); }
  auto GetGuideData(EnumNoviceGuideID id) const { return FindRecord(noviceGuide, id); }

  // Makes an equipped gun the active one; logs and refuses any other.
  bool SetTakeOutGun(int gunId);
  // The gun of that type with the lowest id, or none.
  static const GunConfig* GetInitGun(EnumGunType gun_type_id);

  // Every moment and date of the day's state below, for RecordClock to carry along when it moves the present.
  // A new one belongs here.
  struct Stamps {
    std::vector<int64_t*> moments;       // UTC seconds
    std::vector<int64_t*> localMoments;  // DateTime's binary form
    std::vector<int*> dates;             // yyyymmdd
    std::vector<int64_t*> wideDates;
    // DateTime's binary form, where the date and the time of day count rather than the time since: a daily
    // side level's opening, which renews on a later date from an hour of the day.
    std::vector<int64_t*> localDays;
  };
  Stamps GetStamps();

  bool IsFirstShowUnlockTask(int taskId) const;
  void SetUnlockTaskFirstShowValue(int taskId, bool value) { unlockTaskFirstShowDict[taskId] = value; }

  // Progress and stock
  int level = 1;  // the next main level to play
  // The level that the home screen last showed, so that a pass it has not shown yet, made on the way out of
  // the last run, is shown at this one. 0 for none: a first run, or a record from before it was kept. One
  // above `level` is as good as none: the home screen sees no pass and shows the saved level.
  int homeLevel = 0;
  int goldCoin = 0, diamond = 0;
  int hpLevel = 1;
  int grenade = 0, bloodInjector = 0;
  EnumSecType activeSec = EnumSecType::Grenade;
  bool isGetBigBag = false;
  bool isGetAngelResurrection = false;  // one free revive a battle
  RecordList<ArchiveTalent> talents;
  RecordList<ArchiveBranchLevel> branchlevels;
  bool isUnlockDaily = false;  // a daily branch level is current

  // Guns. After a load these are separate records, so a new gun level goes into each that holds the gun.
  std::shared_ptr<ArchiveGun> activeGun;
  RecordList<ArchiveGun> equipGuns, own_guns;
  int trialID = 0;  // the lent gun; 0 for none

  // The first run and the guide
  bool isFirst = false;             // the first run has been recorded
  std::string startDate, timeZone;  // analytics labels
  RecordList<GuideData> noviceGuide;
  int userSampleID = 1;                           // the next funnel step to report
  bool isShowBloodInjection = false;              // the growth screen has shown the injector's page
  bool isNeedModArchive = true, isRated = false;  // kept in the format; nothing reads them

  // Settings
  bool isAudioOn = true, isShakeOn = true;
  float sensitivity = 0.04f;  // degrees a pixel
  std::string languageID;     // empty: follow the device

  // Moments, in UTC seconds; 0 for never. Idle gold starts with the first present (see RecordClock).
  int64_t last_get_reward_time = 0;
  int64_t last_use_gatlin_time = 0, last_watch_ad_for_diamond_time = 0;
  // RecordClock's (its rules are in mend_record.cpp): the latest present; the moment before the last jump
  // forward by more than a day, 0 once a clock set back has shown it wrong (a record from before it was kept
  // counts as one whose first present was such a jump); and the moment that the clock was then set back from,
  // 0 once it has caught up again. Then the boot of the device in which the present was last taken, and its
  // steady clock when the present was `last_clock_time`.
  int64_t last_clock_time = 0, clock_jumped_from = kClockFirstMoment, clock_set_back_from = 0;
  std::string clock_boot;
  double clock_boot_seconds = 0;

  // The day's state. Dates are local, as yyyymmdd.
  int loginDate = 0;        // of the last daily refresh
  int daulySignInDate = 1;  // the next sign-in day to claim
  bool isGetSignInRewards = false;
  int freeGatlinNum = 0, dailyDiamondRewardsNum = 0;  // left today
  float adGrowthRate = 0;                             // the result screen's coin multiplier
  RecordList<ArchiveTask> tasks, taskBoxs;
  int taskCompleteNum = 0;
  int last_reset_task_time, last_reset_task_hour;
  std::map<int, bool> unlockTaskFirstShowDict;  // by task id; not saved

  // Subscription
  bool isSubscribe = false, isHideSubBtn = false;
  bool isShowSub = false;  // offered today
  bool canGetSubRewards = false;
  int64_t subscribeCheckDate = 0;  // the date whose benefit has been granted

  FIELDS(level, goldCoin, diamond, hpLevel, trialID, grenade, bloodInjector, noviceGuide, activeSec,
         activeGun, equipGuns, own_guns, userSampleID, startDate, timeZone, loginDate, last_get_reward_time,
         last_use_gatlin_time, last_watch_ad_for_diamond_time, isAudioOn, isShakeOn, isFirst, sensitivity,
         isNeedModArchive, languageID, isRated, isShowBloodInjection, isShowSub, isSubscribe, isHideSubBtn,
         canGetSubRewards, subscribeCheckDate, daulySignInDate, isGetSignInRewards, isGetBigBag,
         isGetAngelResurrection, freeGatlinNum, dailyDiamondRewardsNum, adGrowthRate, talents, tasks,
         taskBoxs, taskCompleteNum, last_reset_task_time, last_reset_task_hour, branchlevels, isUnlockDaily,
         last_clock_time, clock_jumped_from, clock_set_back_from, homeLevel, clock_boot, clock_boot_seconds)

 private:
  void OnFirstInit() override;
  void OnLoad() override;
  void InitGuideData();
  void ModSecondary(int& stock, int value, bool isSet);
};

}  // namespace tolvane
