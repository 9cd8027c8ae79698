#pragma once

#include "engine/core/handle.h"
#include "game/growth/talents/talent.h"

namespace tolvane {

// One talent's medal in its chain, with the line that leads to it. It lasts as long as the process.
class TalentTreeItem {
 public:
  explicit TalentTreeItem(const Talent& talent) : talent_(talent) {}

  // `root` is a child of the talent's slot in the tree.
  void Create(NodeRef root);
  // Redraws it from its talent.
  void SetData() const;
  // Selects it, in the tree and in the detail area.
  void OnClick() const;
  void PlayEffect() const;

  int talentID() const { return talent_.configId(); }
  EnumGunType gunType() const { return talent_.config().GunType; }

 private:
  void CheckTalentTips() const;
  void OnClickItemBtn() const;
  void OnResetState(int selectedID);

  const Talent& talent_;
  NodeRef root_, unlock_line_;
};

}  // namespace tolvane
