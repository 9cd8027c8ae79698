#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/time/date_time.h"
#include "game/core/config/rows/branch_level_config.h"

namespace tolvane {

struct ArchiveBranchLevel;

// One side level's state. It lives in the save record, which has an entry for it from its first unlock on.
class BranchLevel {
 public:
  explicit BranchLevel(const BranchLevelConfig& config);

  const BranchLevelConfig& config() const { return *config_; }
  int configId() const { return config_->ID; }
  bool isDaily() const { return config_->BranchLevelType == EnumBranchLevelType::DAILY; }
  bool isLimitTime() const { return config_->BranchLevelType == EnumBranchLevelType::LIMITTIME; }

  // Of the last unlock or reset, in DateTime's binary form; 0 until then, and while the record has seen no
  // moment to stamp it with (see RecordClock::StampNow).
  int64_t unlockTime() const;
  bool isUnlocked() const;
  bool isPass() const;
  bool isClose() const;
  // Unlocked, and neither passed nor closed.
  bool isPlayable() const { return isUnlocked() && !isPass() && !isClose(); }
  // When a limited-time level closes.
  DateTime Deadline() const;

  // These three save. Unlock also publishes UNLOCK_BRANCH_LEVEL; the others ignore a locked level.
  void Unlock();
  void Pass();
  void Close();
  // Opens it again as of now, without saving.
  void Reset();
  // Stamps an unlock made without a moment to stamp, now that there is one.
  void StampUnlock();

  // The record's present (see RecordClock), or the device clock's when it has none: for what is shown and
  // compared, never for a stamp.
  static DateTime Now();

 private:
  static int64_t StampTime();

  const BranchLevelConfig* config_;
  std::shared_ptr<ArchiveBranchLevel> data_;
};

}  // namespace tolvane
