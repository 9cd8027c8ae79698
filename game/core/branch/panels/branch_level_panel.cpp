/*
 * Keeps a fixed set of rows in step with the manager's list of offered levels. Opening the screen
 * and the REF_BRANCH_LEVEL_DATA event both refill every row, and the tick updates the countdowns
 * before it asks the manager to check for resets. When the column is full and a newcomer is
 * flagged, the top row drops in.
 */
#include "game/core/branch/panels/branch_level_panel.h"

#include "engine/ui/layout.h"
#include "game/core/branch/branch_level_manager.h"
#include "game/core/flow/game.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

void BranchLevelPanel::Create(NodeRef root) {
  root_ = root->Need("LevelList");
  for (int place = BranchLevelManager::displayBranchLevelMax; place > 0; --place) {
    // Each row's button handler captures the row's address. A deque keeps its elements in place as
    // it grows at the end, which a vector would not.
    item_list_.emplace_back().Create(AddRow(root_->Need("Item"), root_, "Item" + ToText(place)));
  }
  SEventSystem::Instance().Subscribe(EventID::REF_BRANCH_LEVEL_DATA, this,
                                     &BranchLevelPanel::UpdateBranchLevelItems);
}

void BranchLevelPanel::OnTick() {
  for (BranchLevelItem& item : item_list_) item.OnTick();
  BranchLevelManager::instance().CheckIsReset();
}

void BranchLevelPanel::UpdateBranchLevelItems() {
  BranchLevelManager& manager = BranchLevelManager::instance();
  const std::vector<BranchLevel*>& offered = manager.unLocakBranchLevelList();
  for (std::size_t place = 0; place < item_list_.size(); ++place) {
    // Rows are stored from the top but filled from the bottom: with three rows, offered[0] goes to
    // row 2 and offered[2] to row 0. A passed level hides its row but still takes up its place.
    BranchLevelItem& item = item_list_[item_list_.size() - 1 - place];
    place < offered.size() && !offered[place]->isPass() ? item.SetData(*offered[place]) : item.Hide();
  }
  // A level passed on its end panel makes room during its battle: the newcomer drops in when the home
  // screen is back, where the player sees it.
  if (offered.size() == item_list_.size() && Game::instance().state() == Game::kReady &&
      std::exchange(manager.isRefreshUnlockList, false))
    DropInNewcomer();
}

void BranchLevelPanel::DropInNewcomer() {
  const Handle<Layout> column = root_->Need<Layout>();
  column->SetEnabled(false);
  // In a full column the newest offer is the front row. The callback holds its own copy of the
  // handle, so it doesn't depend on this panel.
  item_list_.front().ShowAnim([column] { column->SetEnabled(true); });
}

}  // namespace tolvane
