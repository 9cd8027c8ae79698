#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/reflect.h"

// The records in the save's lists. Their field names are the saved format, misspellings included.
namespace tolvane {

// Records are shared, so one that a gun, task or talent holds stays valid while its list grows.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

// Appends `record` and returns the shared one: AddRecord(archive.talents, {id, 1}).
template <class T>
std::shared_ptr<T> AddRecord(RecordList<T>& list, const T& record) {
  return list.emplace_back(std::make_shared<T>(record));
}

// The first record with that id, or none.
template <class T>
std::shared_ptr<T> FindRecord(const RecordList<T>& list, decltype(T::id) id) {
  for (const std::shared_ptr<T>& record : list) {
    if (record->id == id) return record;
  }
  return nullptr;
}

struct ArchiveGun {
  int id = 0;
  int level = 0;
  FIELDS(id, level)
};

// Exists only for an unlocked talent.
struct ArchiveTalent {
  int id = 0;
  int level = 0;
  FIELDS(id, level)
};

// A task or a task chest.
struct ArchiveTask {
  int id = 0;
  int currentValue = 0;
  bool isUnlcoked = false;
  bool isReceiveReward = false;
  FIELDS(id, currentValue, isUnlcoked, isReceiveReward)
};

// Exists only for a branch level that has been unlocked.
struct ArchiveBranchLevel {
  int id = 0;
  int64_t unlockTime = 0;  // in the binary date-time form, and so negative
  bool isUnlock = false;
  bool isPass = false;
  bool isClose = false;
  FIELDS(id, unlockTime, isUnlock, isPass, isClose)
};

enum class EnumNoviceGuideID {
  StartGame = 1,
  GunsUpgrade,
  GatlinGuide,
  AssaultRifleGuide,
  ShotGunGuide,
  LifeUpgrade,
  GrenadeGuide,
  TalentGuide,
  BigDialGuide,
};

struct GuideData {
  EnumNoviceGuideID id{};
  int level = 0;          // the main level on which it runs
  float delayTime = 0;    // seconds of game time from its trigger to its screen
  bool isBattle = false;  // stops game time while it shows
  bool isPass = false;
  FIELDS(id, level, delayTime, isBattle, isPass)
};

}  // namespace tolvane
