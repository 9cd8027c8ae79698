/*
 * Simulates a shop from a stock list that is filled by hand. Initialize and Purchase only schedule
 * a timer; the Finish methods do the work later and report to the listener. A successful start
 * fills the product list, and that list being non-empty is what marks the store as initialised, so
 * Purchase depends on it.
 */
#include "engine/host/desktop/desktop_store.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/motion/timer.h"

namespace engine {
namespace {

// The store whose ids a desktop build goes by.
constexpr const char* kStoreName = "GooglePlay";

// The store outlives the timers' last update, so the answer may capture it.
void AnswerLater(std::function<void()> answer) { Timer::After(0, std::move(answer), Clock::Real); }

}  // namespace

void DesktopStore::Stock(std::string id, int priceInCents, std::string title) {
  stock_[std::move(id)] = {priceInCents, std::move(title)};
}

void DesktopStore::Initialize(std::vector<ProductDefinition> products, StoreListener listener) {
  // With `answers` off the request is dropped and the listener hears nothing. The switch is read
  // now, but `startFailure` only when the answer is due.
  if (answers) AnswerLater([this, products, listener] { FinishInitializing(products, listener); });
}

void DesktopStore::FinishInitializing(const std::vector<ProductDefinition>& definitions,
                                      const StoreListener& listener) {
  // After a success, further requests end here without a callback. A failed start leaves the list
  // empty, so it can be tried again.
  if (!products_.empty()) return;
  const auto isInStock = [this](const ProductDefinition& product) { return stock_.contains(product.id); };
  // One product in stock is enough to start. An empty list of definitions counts as none in stock,
  // so a started store has at least one product.
  if (startFailure || std::ranges::none_of(definitions, isInStock)) {
    listener.onInitializeFailed(startFailure.value_or(StoreStartFailure::NoProductsAvailable));
    return;
  }
  for (const ProductDefinition& definition : definitions) products_.push_back(Describe(definition));
  listener_ = listener;
  listener.onInitialized();
}

StoreProduct DesktopStore::Describe(const ProductDefinition& definition) const {
  const auto storeId = definition.storeIds.find(kStoreName);
  // Without an id for this store, the product's own id serves as its store id.
  StoreProduct product{definition.id, storeId != definition.storeIds.end() ? storeId->second : definition.id};
  if (const auto offer = stock_.find(definition.id); offer != stock_.end()) {
    const auto& [cents, title] = offer->second;
    product.isAvailable = true;
    // 1999 cents give "Demo $19.99"; the padding makes 5 cents "Demo $0.05".
    product.priceText = fmt::format("Demo ${}.{:02}", cents / 100, cents % 100);
    product.title = title;
    product.description = "A simulated purchase: no money is taken.";
  }
  return product;
}

void DesktopStore::Purchase(std::string_view productId) {
  if (products_.empty()) throw std::logic_error("the store is not initialised");
  if (!answers) return;
  // `purchaseFailure` is copied now, so changing it before the answer does not affect this
  // purchase.
  AnswerLater(
      [this, id = std::string(productId), failure = purchaseFailure] { FinishPurchase(id, failure); });
}

void DesktopStore::FinishPurchase(const std::string& productId, std::optional<PurchaseFailure> failure) {
  const auto product = std::ranges::find(products_, productId, &StoreProduct::id);
  if (product == products_.end() || !product->isAvailable) {
    // An unknown id has no product to report, so a bare one is made with that id in both places.
    listener_.onPurchaseFailed({productId, productId}, PurchaseFailure::ProductUnavailable);
  } else if (failure) {
    listener_.onPurchaseFailed(*product, *failure);
  } else {
    // Written to the listed product, so Products() shows it until the next purchase replaces it.
    // Failed purchases use up no number.
    product->transactionId = fmt::format("demo-{}", ++transactions_);
    listener_.onPurchased(*product);
  }
}

}  // namespace engine
