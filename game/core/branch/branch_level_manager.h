#pragma once

#include <deque>
#include <vector>

#include "framework/core/singleton.h"
#include "game/core/branch/branch_level.h"

namespace tolvane {

// The catalogue of side levels: which are unlocked, which the home screen offers, and when they expire or
// come back. A `levelId` is that of the level row played, not the branch row's own. Every change of the
// offered list publishes REF_BRANCH_LEVEL_DATA.
class BranchLevelManager : public Singleton<BranchLevelManager> {
 public:
  // Further levels wait for a place. The daily level does not, and so may make a sixth that is not shown.
  static constexpr int displayBranchLevelMax = 5;

  void Load();
  // Unlocks what the saved level has reached, and fills the free places.
  void UnlockBranchLevel();
  // Also for a level that waits for a place, which its unlock popup can start.
  void PassBranchLevel(int levelId);
  // Takes an offered level away without passing it.
  void CloseLevel(int levelId);
  // Opens again, from now, every once-only and limited-time level that was not closed before start-up.
  void Reset();
  // Closes what has expired and renews the daily level. Cheap enough for every frame.
  void CheckIsReset();

  // Null when unknown, or closed for good before start-up.
  BranchLevel* GetBranchLevel(int levelId);
  // Null unless it is offered.
  BranchLevel* GetUnlockBranchLevel(int levelId) const;
  // The offered levels, the earliest unlocked first.
  const std::vector<BranchLevel*>& unLocakBranchLevelList() const { return unlcok_branch_level_list_; }

  bool isRefreshUnlockList = false;  // a pass has let a waiting level in; cleared by the list that shows it

 private:
  void LoadDailyBranchLevel();
  void UnlockDailyBranchLevel();
  BranchLevel* GetUnlockDailyBranchLevel();
  BranchLevel* GetCurrentDailyBranchLevel();
  void RollOver(BranchLevel& daily);
  void RefreshUnlockList();

  bool IsOffered(const BranchLevel& level) const;
  void Offer(BranchLevel& level);
  // False if it was not offered.
  bool Withdraw(const BranchLevel& level);
  void SortList();

  std::deque<BranchLevel> branch_level_list_, daily_branch_level_list_;  // in table order
  std::vector<BranchLevel*> unlcok_branch_level_list_;
  BranchLevel* pass_unlock_daily_ = nullptr;  // passed, and waiting for its renewal
};

}  // namespace tolvane
