/*
 * Shows one diamond pack and passes its taps on to the store. Create binds the button, SetData
 * gives the pack its id and icon, and SetProduct adds the price and the callback; a tap does
 * nothing until both id and callback are there.
 */
#include "game/store/shop/diamond_item.h"

#include "game/screens/widgets/screen_helpers.h"
#include "game/store/purchases/payment_system.h"

namespace tolvane {

void DiamondItem::Create(NodeRef node) {
  root_ = node;
  BindButton(root_, [this] { PurchaseButtonClick(); });
}

// Resets the price to unknown but keeps a callback that is already set.
void DiamondItem::SetData(const IAPProduct& product) {
  product_id_ = product.ProductID;
  SetNativeIcon(root_->Need<Image>("Icon"), "UI/Icon/Shop", product.DiamondIcon);
  SetText(root_->Need("Description/num"), ToText(product.DiamondNum));
  SetText(root_->Need("Price"), kUnknownPrice);
}

void DiamondItem::SetProduct(const StoreProduct& product, PurchaseCallback purchaseCallback) {
  purchase_callback_ = std::move(purchaseCallback);
  SetText(root_->Need("Price"), product.priceText);
}

void DiamondItem::PurchaseButtonClick() const {
  if (purchase_callback_ && !product_id_.empty()) purchase_callback_(product_id_);
}

}  // namespace tolvane
