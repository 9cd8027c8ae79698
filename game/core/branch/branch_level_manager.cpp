/*
 * Decides which side levels are open and on offer. Load builds the level lists from the table and
 * must come first; the offered list holds pointers into them, which stay valid because the deques
 * only grow at their end. Progress enters through UnlockBranchLevel, results through
 * PassBranchLevel and CloseLevel, and the passing of time through CheckIsReset. A passed daily
 * level leaves the offer but is remembered until its renewal.
 */
#include "game/core/branch/branch_level_manager.h"

#include <algorithm>

#include "framework/core/config/config_parser.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/time/time_helper.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/config_manager.h"
#include "game/core/event_id.h"

namespace tolvane {
namespace {

void AnnounceChange() { SEventSystem::Instance().Publish(EventID::REF_BRANCH_LEVEL_DATA); }

bool EnoughUnlock(int openLevel) { return Archive::Instance().level >= openLevel; }

bool IsDueForRenewal(const BranchLevel* level) {
  const std::optional<CalendarTime> now = RecordClock::LocalNow();
  // Due once the stamp is from an earlier day and the hour has come: with a RefreshTime of 5, a
  // level stamped yesterday is due from 5:00 today, and one stamped today at 1:00 has to wait for
  // tomorrow. Today is read only after the clock is known to have a time, and a null level is
  // never due.
  return level && level->isDaily() && now &&
         TimeHelper::TimeToInt(DateTime::FromBinary(level->unlockTime())) < *RecordClock::Today() &&
         now->hour >= level->config().RefreshTime;
}

}  // namespace

void BranchLevelManager::Load() {
  for (const BranchLevelConfig& row : ConfigManager::branch_level_configs.GetDatas()) {
    const BranchLevel level(row);
    if (level.isDaily()) {
      // Kept even when closed, since a closed daily level may be the one that waits for its
      // renewal.
      daily_branch_level_list_.push_back(level);
    } else if (!level.isClose()) {
      branch_level_list_.push_back(level);
    }
  }
  // Goes first, so that a daily level already on offer is counted when the free places are filled.
  LoadDailyBranchLevel();
  UnlockBranchLevel();
}

void BranchLevelManager::UnlockBranchLevel() {
  UnlockDailyBranchLevel();
  for (BranchLevel& level : branch_level_list_) {
    if (level.isPass() || level.isClose() || !EnoughUnlock(level.config().OpenLevel)) continue;
    level.Unlock();
    // A level that finds the list full is still unlocked, and waits. With the daily level and four
    // others on offer, the next one waits.
    if (std::ssize(unlcok_branch_level_list_) < displayBranchLevelMax) Offer(level);
  }
  SortList();
  AnnounceChange();
}

void BranchLevelManager::PassBranchLevel(int levelId) {
  BranchLevel* level = GetBranchLevel(levelId);
  if (!level || !level->isPlayable()) return;
  level->Pass();
  // Closing it as well keeps a passed level out of the list at the next Load, and marks a daily
  // one as waiting for renewal.
  level->Close();
  Withdraw(*level);
  // Once withdrawn it is no longer in the offered list, so CheckIsReset needs this pointer to find
  // it.
  if (level->isDaily()) pass_unlock_daily_ = level;
  RefreshUnlockList();
  AnnounceChange();
}

void BranchLevelManager::CloseLevel(int levelId) {
  BranchLevel* level = GetUnlockBranchLevel(levelId);
  if (!level) return;
  level->Close();
  Withdraw(*level);
  AnnounceChange();
}

void BranchLevelManager::Reset() {
  for (BranchLevel& level : branch_level_list_) level.Reset();
  UnlockBranchLevel();
}

// Only the place that has just come free in a full list is filled at once.
void BranchLevelManager::RefreshUnlockList() {
  // A drop from five to four is filled; one from six to five leaves no free place, and a list
  // already shorter stays as it is.
  if (std::ssize(unlcok_branch_level_list_) != displayBranchLevelMax - 1) return;
  for (BranchLevel& level : branch_level_list_) {
    if (!level.isPlayable() || IsOffered(level)) continue;
    Offer(level);
    isRefreshUnlockList = true;
    return;
  }
}

void BranchLevelManager::CheckIsReset() {
  // Without a known time nothing can be stamped, expire or be renewed.
  if (!RecordClock::Now()) return;
  for (BranchLevel& level : branch_level_list_) {
    // Has to precede the deadline test, which would otherwise count from a stamp of 0 and close
    // the level at once.
    if (level.isPlayable()) level.StampUnlock();
    if (!level.isLimitTime() || !level.isPlayable() || BranchLevel::Now() < level.Deadline()) continue;
    level.Close();
    if (Withdraw(level)) AnnounceChange();
  }
  const auto offered = std::ranges::find_if(unlcok_branch_level_list_, IsDueForRenewal);
  // RollOver may change the offered list, so the iterator must not be used after this call.
  if (offered != unlcok_branch_level_list_.end()) RollOver(**offered);
  if (IsDueForRenewal(pass_unlock_daily_)) RollOver(*pass_unlock_daily_);
}

BranchLevel* BranchLevelManager::GetBranchLevel(int levelId) {
  for (auto* list : {&branch_level_list_, &daily_branch_level_list_}) {
    for (BranchLevel& level : *list) {
      if (level.config().LevelID == levelId) return &level;
    }
  }
  return nullptr;
}

BranchLevel* BranchLevelManager::GetUnlockBranchLevel(int levelId) const {
  for (BranchLevel* level : unlcok_branch_level_list_) {
    if (level->config().LevelID == levelId) return level;
  }
  return nullptr;
}

// --- The daily level

void BranchLevelManager::LoadDailyBranchLevel() {
  BranchLevel* daily = Archive::Instance().isUnlockDaily ? GetUnlockDailyBranchLevel() : nullptr;
  if (!daily) return;
  // A closed level has been dealt with and only waits for its renewal; an open one goes back on
  // offer.
  if (daily->isClose()) {
    pass_unlock_daily_ = daily;
  } else {
    Offer(*daily);
  }
}

void BranchLevelManager::UnlockDailyBranchLevel() {
  Archive& archive = Archive::Instance();
  // The flag bars a second daily level until RollOver clears it.
  BranchLevel* daily = archive.isUnlockDaily ? nullptr : GetCurrentDailyBranchLevel();
  if (!daily) return;
  // Set before Unlock, whose save then holds both the flag and the new entry.
  archive.isUnlockDaily = true;
  daily->Unlock();
  Offer(*daily);
  SortList();
}

BranchLevel* BranchLevelManager::GetUnlockDailyBranchLevel() {
  BranchLevel* last = nullptr;
  for (BranchLevel& daily : daily_branch_level_list_) {
    // Several entries may be unlocked from earlier levels; the last one in table order wins.
    if (daily.isUnlocked() && EnoughUnlock(daily.config().OpenLevel)) last = &daily;
  }
  return last;
}

BranchLevel* BranchLevelManager::GetCurrentDailyBranchLevel() {
  for (BranchLevel& daily : daily_branch_level_list_) {
    // An exact match, not a minimum: a player on level 7 gets a daily level only if some row opens
    // at 7.
    if (daily.config().OpenLevel == Archive::Instance().level) return &daily;
  }
  return nullptr;
}

// The same level again while the player stands on its main level; once past it, that of the new one.
void BranchLevelManager::RollOver(BranchLevel& daily) {
  Archive& archive = Archive::Instance();
  if (archive.level < daily.config().OpenLevel) return;
  if (pass_unlock_daily_ == &daily) pass_unlock_daily_ = nullptr;
  // For a row that opens at 8, a player on level 8 gets it again with a new stamp; one on level 9
  // loses it and gets the row for 9, if there is one.
  if (archive.level == daily.config().OpenLevel) {
    daily.Reset();
    Offer(daily);
    SortList();
  } else {
    daily.Close();
    Withdraw(daily);
    // Must be cleared first, or UnlockDailyBranchLevel would do nothing. If no row fits the new
    // level it stays false, and the next UnlockBranchLevel tries again.
    archive.isUnlockDaily = false;
    UnlockDailyBranchLevel();
  }
  AnnounceChange();
}

// --- The offered list

bool BranchLevelManager::IsOffered(const BranchLevel& level) const {
  return std::ranges::count(unlcok_branch_level_list_, &level) > 0;
}

void BranchLevelManager::Offer(BranchLevel& level) {
  if (!IsOffered(level)) unlcok_branch_level_list_.push_back(&level);
}

bool BranchLevelManager::Withdraw(const BranchLevel& level) {
  return std::erase(unlcok_branch_level_list_, &level) > 0;
}

void BranchLevelManager::SortList() {
  // Equal stamps keep their order of arrival, and levels still without a stamp come first.
  std::ranges::stable_sort(unlcok_branch_level_list_, {}, &BranchLevel::unlockTime);
}

}  // namespace tolvane
