#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// The popup that announces a talent which the player's new level allows, and offers the way to it.
class NewTalentPanel {
 public:
  void Create(NodeRef root);
  // Whether there is one to announce. If so, the talent screen will open at it, whatever the answer.
  bool OnCheckNewTalent() const;
  void Open();

 private:
  void OnGoTalentPanel(bool isGo);

  NodeRef new_talent_panel_, details_;
};

}  // namespace tolvane
