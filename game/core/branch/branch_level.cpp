/*
 * Reads and changes one side level's entry in the save record. The pointer to it stays null until
 * the first Unlock adds an entry; until then the getters answer as for a locked level and the
 * other changes do nothing.
 */
#include "game/core/branch/branch_level.h"

#include "framework/core/events/s_event_system.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/event_id.h"

namespace tolvane {

BranchLevel::BranchLevel(const BranchLevelConfig& config)
    : config_(&config), data_(Archive::Instance().GetBranchLevel(config.ID)) {}

int64_t BranchLevel::unlockTime() const { return data_ ? data_->unlockTime : 0; }
bool BranchLevel::isUnlocked() const { return data_ && data_->isUnlock; }
bool BranchLevel::isPass() const { return data_ && data_->isPass; }
bool BranchLevel::isClose() const { return data_ && data_->isClose; }

DateTime BranchLevel::Deadline() const {
  // Counts from the unlock stamp, so the result means something only once that is no longer 0.
  return DateTime::FromBinary(unlockTime()).AddHours(config_->RefreshTime);
}

void BranchLevel::Unlock() {
  if (isUnlocked()) return;
  Archive& archive = Archive::Instance();
  if (!data_) {
    AddRecord(archive.branchlevels, {.id = configId()});
    // Shares the entry just added to the archive, so that later changes here reach the save.
    data_ = archive.branchlevels.back();
  }
  data_->unlockTime = StampTime();
  data_->isUnlock = true;
  archive.Save();
  SEventSystem::Instance().Publish(EventID::UNLOCK_BRANCH_LEVEL, configId());
}

void BranchLevel::Pass() {
  if (!isUnlocked()) return;
  data_->isPass = true;
  Archive::Instance().Save();
}

void BranchLevel::Close() {
  if (!isUnlocked()) return;
  data_->isClose = true;
  Archive::Instance().Save();
}

void BranchLevel::Reset() {
  if (!data_) return;
  data_->unlockTime = StampTime();
  // The unlock flag stays set, so the level is playable again at once.
  data_->isPass = data_->isClose = false;
}

void BranchLevel::StampUnlock() {
  if (data_ && data_->unlockTime == 0) data_->unlockTime = StampTime();
}

DateTime BranchLevel::Now() { return RecordClock::ShownNow(); }

int64_t BranchLevel::StampTime() {
  // Empty while the record has no moment to give; the 0 returned then is what StampUnlock later
  // looks for.
  const std::optional<int64_t> moment = RecordClock::StampNow();
  return moment ? DateTime::FromUtcSeconds(*moment).ToBinary() : 0;
}

}  // namespace tolvane
