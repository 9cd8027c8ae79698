#pragma once

namespace tolvane {

class MessagrUI;

// Tells the player, through the hub's floating tip, what became of his save: that what stood in its place
// at start was no save and was kept aside, that another copy of the game holds it, that it cannot be
// written, and that it can be written again. Each is told at most once a start, when nothing covers the
// screen and no other tip floats.
class SaveNotice {
 public:
  void Tick(MessagrUI& hub);

 private:
  bool has_told_start_ = false;  // of the two at start, the one that applies
  bool has_told_failure_ = false;
  bool has_told_recovery_ = false;
};

}  // namespace tolvane
