#pragma once

#include <string>

#include "game/store/purchases/purchaser.h"

namespace tolvane {

struct IAPProduct;

// A pack of diamonds in the shop, sold by the store. Its button calls back into it, so it must not move.
class DiamondItem {
 public:
  void Create(NodeRef node);
  void SetData(const IAPProduct& product);
  // Until the store has delivered the product, the pack has no price and ignores taps.
  void SetProduct(const StoreProduct& product, PurchaseCallback purchaseCallback);
  const std::string& ProductID() const { return product_id_; }

 private:
  void PurchaseButtonClick() const;

  NodeRef root_;
  std::string product_id_;
  PurchaseCallback purchase_callback_;
};

}  // namespace tolvane
