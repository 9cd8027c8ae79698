/*
 * Names purchase failures and looks up products by id in whatever list the concrete store returns.
 */
#include "engine/host/store.h"

#include <algorithm>

namespace engine {

std::string_view NameOf(PurchaseFailure reason) {
  // The enumerator's value is the index, so the names must keep the order of PurchaseFailure.
  constexpr std::string_view kNames[] = {"ProductUnavailable", "ExistingPurchasePending", "UserCancelled",
                                         "PaymentDeclined"};
  return kNames[static_cast<int>(reason)];
}

const StoreProduct* Store::FindProduct(std::string_view productId) const {
  const auto& products = Products();
  const auto found = std::ranges::find(products, productId, &StoreProduct::id);
  return found != products.end() ? &*found : nullptr;
}

}  // namespace engine
