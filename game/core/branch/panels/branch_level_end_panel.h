#pragma once

#include <array>

#include "engine/motion/timer.h"
#include "game/core/branch/panels/pass_conditions_item.h"
#include "game/core/config/rows/conditions_config.h"

namespace tolvane {

// Stamps each pass condition of a finished branch battle as met or missed, then hands over to the game flow.
class BranchLevelEndPanel {
 public:
  void Create(NodeRef obj);
  // Shows the panel, and credits and saves a pass, as KeepResult does.
  void Show();
  bool isShown() const;
  // Credits a pass that the panel shows, as going on to the result would, for the game may close meanwhile.
  void KeepResult();

  // Each puts one ring to use. Time and hits count what is left.
  void SePassLevelItem(int curValue, int maxValue);
  void SetWithinTimeItem(int curValue, int maxValue);
  void SetWithinHurtItem(int curValue, int maxValue);
  void SetWithinHeadshootItem(int curValue, int maxValue);
  void HidePassItems();

  // Stamps the rings one after another, then offers the way on and takes it by itself after ten seconds.
  void PlayEndAnim() { StampFrom(0); }

 private:
  PassConditionsItem& ShowPassItem(EnumConditionsType kind, bool isSuccess);
  void StampFrom(std::size_t ring);
  void OnButtonNextClick();

  NodeRef root_, btn_next_;
  Timer go_next_timer_;
  std::array<PassConditionsItem, 4> rings_;  // by pass kind
};

}  // namespace tolvane
