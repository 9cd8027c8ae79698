#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/host/store.h"
#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// Takes the identifier of the product to buy.
using PurchaseCallback = std::function<void(const std::string&)>;
// Stands for a price until the store has named one.
inline constexpr char kUnknownPrice[] = "-/-";

// The game's end of the platform's store. A purchase is granted and saved as soon as the store reports it;
// a failure is only logged.
class Purchaser final : public Component {
  COMPONENT(Purchaser)

 public:
  // Asks the store for the products, unless it has already answered.
  void OnInit();
  void InitializePurchasing();
  void BuyProductID(const std::string& productId);
  void RestorePurchases() const;

  // None, and empty, until the store has answered.
  const StoreProduct* GetProductByID(std::string_view id) const;
  std::span<const StoreProduct> GetProductAll() const;

  void OnInitialized();
  void OnInitializeFailed(StoreStartFailure reason) const;
  void ProcessPurchase(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) const;

 private:
  void OnStart() override { OnInit(); }
  bool IsInitialized() const { return is_initialized_; }

  bool is_initialized_ = false;
  bool is_success_ = false;  // a product that we know was reported since the last BuyProductID
};

}  // namespace tolvane
