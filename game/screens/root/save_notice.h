#pragma once

#include "game/base.h"

namespace tolvane {

class MessagrUI;

// Tells the player, through the hub's floating tip, what became of his save: that what stood in its place
// at start was no save and was kept aside, or could not be moved and is left as it is; that another copy of
// the game holds it; that its folder has no locks, so that two copies could both save; that it cannot be
// written, for a full or read-only disk or a folder that cannot be locked; and that it can be written again.
// Each is told at most once a start, when nothing covers the screen and no other tip floats; one that a cover
// or a guide's mask hides as it floats is told again.
class SaveNotice {
 public:
  void Tick(MessagrUI& hub);

 private:
  bool has_told_start_ = false;  // of the three at start, the one that applies
  bool has_told_no_locks_ = false;
  bool has_told_failure_ = false;
  bool has_told_recovery_ = false;
  NodeRef tip_;               // the notice that floats, while it does
  bool* tip_told_ = nullptr;  // its flag among the three above
};

}  // namespace tolvane
