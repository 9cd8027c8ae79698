#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace engine {

enum class ProductKind { Consumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  // The product's id in each store, by the store's name. A store that is not named uses `id`.
  std::map<std::string, std::string> storeIds;
};

struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  bool isAvailable = false;
  // Localised by the store.
  std::string priceText, title, description;
  // Of the latest purchase.
  std::string transactionId;
};

enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { ProductUnavailable, ExistingPurchasePending, UserCancelled, PaymentDeclined };
std::string_view NameOf(PurchaseFailure reason);

// The store calls these in a later frame, so they capture handles. A purchase counts as delivered once
// `onPurchased` has run.
struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(StoreStartFailure)> onInitializeFailed;
  std::function<void(const StoreProduct&)> onPurchased;
  std::function<void(const StoreProduct&, PurchaseFailure)> onPurchaseFailed;
};

// The platform's in-app purchase service. A request may fail, or never be answered.
class Store : public Service<Store> {
 public:
  // May be repeated until it has succeeded.
  virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
  virtual void Purchase(std::string_view productId) = 0;
  // Empty until initialised; from then on the products keep their addresses.
  virtual const std::vector<StoreProduct>& Products() const = 0;

  // Null for an unknown id.
  const StoreProduct* FindProduct(std::string_view productId) const;

 protected:
  ~Store() = default;
};

}  // namespace engine
