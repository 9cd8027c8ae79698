#pragma once

#include <optional>

#include "engine/host/store.h"

namespace engine {

// A store that takes no money: what is in stock is handed over, at a price marked as a demo.
class DesktopStore final : public Store {
 public:
  // Products that are not in stock are listed as unavailable.
  void Stock(std::string id, int priceInCents, std::string title);

  void Initialize(std::vector<ProductDefinition> products, StoreListener listener) override;
  void Purchase(std::string_view productId) override;
  const std::vector<StoreProduct>& Products() const override { return products_; }

  // How the next requests go.
  bool answers = true;
  std::optional<StoreStartFailure> startFailure;
  std::optional<PurchaseFailure> purchaseFailure;

 private:
  struct Offer {
    int priceInCents;
    std::string title;
  };

  void FinishInitializing(const std::vector<ProductDefinition>& definitions, const StoreListener& listener);
  StoreProduct Describe(const ProductDefinition& definition) const;
  void FinishPurchase(const std::string& productId, std::optional<PurchaseFailure> failure);

  std::map<std::string, Offer> stock_;
  std::vector<StoreProduct> products_;
  StoreListener listener_;
  int transactions_ = 0;
};

}  // namespace engine
