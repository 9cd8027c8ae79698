#pragma once

#include "game/base.h"

namespace tolvane {

enum class EnumShopGoldType { Small, Middle, Large };

// A pack of coins in the shop, paid for in diamonds. Its button calls back into it, so it must not move.
class GoldItem {
 public:
  void Create(NodeRef node);
  // The coins follow the player's level, so the shop fills its packs at every opening.
  void SetData(EnumShopGoldType type);

 private:
  void OnClickBuyBtn();
  void BuyAction() const;

  NodeRef root_;
  EnumShopGoldType gold_type_ = EnumShopGoldType::Small;
  int coins_ = 0, expend_diamond_ = 0;
};

}  // namespace tolvane
