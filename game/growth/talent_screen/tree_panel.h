#pragma once

#include <array>
#include <deque>

#include "framework/core/singleton.h"
#include "game/core/config/rows/gun_config.h"
#include "game/growth/talent_screen/talent_tree_item.h"

namespace tolvane {

// The three chains of the talent screen, of which one shows at a time.
class TreePanel : public Singleton<TreePanel> {
 public:
  void Create(NodeRef root);

  // Shows the type's chain and selects in it the remembered item, else TalentPanel's openTalentID, else the
  // first; in a chain without talents, none.
  void Switch(EnumGunType type);
  // Makes it the item that its chain selects from now on. Does nothing before the screen has been made.
  void Remember(int talentID);
  // In chain order.
  const std::deque<TalentTreeItem>& GetTalentList(EnumGunType type) const;
  // Null when there is none.
  const TalentTreeItem* GetTreeItem(int talentID) const;

 private:
  struct Chain {
    NodeRef root;
    std::deque<TalentTreeItem> items;  // they subscribe by address
    const TalentTreeItem* remembered = nullptr;
  };

  void CreateTalent(EnumGunType type, NodeRef tree);
  void OnSetTypeData(int typeID);

  NodeRef root_;
  std::array<Chain, 3> chains_;
};

}  // namespace tolvane
