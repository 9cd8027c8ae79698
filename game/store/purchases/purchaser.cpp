/*
 * Connects the game to the platform's store, from registering the products to granting what was
 * bought. InitializePurchasing hands over the product list with a set of callbacks, and the
 * store's answer unlocks lookups and buying. BuyProductID merely begins a purchase; its result
 * comes later, through ProcessPurchase or OnPurchaseFailed.
 */
#include "game/store/purchases/purchaser.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/text/format_text.h"
#include "game/core/archive/archive.h"
#include "game/core/event_id.h"
#include "game/store/purchases/payment_system.h"
#include "game/store/purchases/product_id.h"
#include "game/store/purchases/subscription.h"

namespace tolvane {
namespace {

// Registers the same identifier under both stores' names.
ProductDefinition Define(const std::string& id, ProductKind kind) {
  return {id, kind, {{"GooglePlay", id}, {"AppleAppStore", id}}};
}

void LogProduct(const StoreProduct& product) {
  Log::Message("(单价)price:" + product.priceText);
  Log::Message("(商品名称)Title: " + product.title);
  Log::Message("(商品描述)Description: " + product.description);
  Log::Message("(交易号)storeSpecificId:" + product.storeSpecificId);
  Log::Message("(商品的id号)transactionID:" + product.transactionId);
}

}  // namespace

DEFINE_COMPONENT(Purchaser, Component);

void Purchaser::OnInit() {
  if (IsInitialized()) return;
  Log::Message("初始化商品");
  InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
  if (IsInitialized()) return;
  // One subscription and six packs make seven products. The packs are consumables, which lets a
  // player buy the same one again.
  std::vector products{Define(ProductID::Subscription, ProductKind::Subscription)};
  for (const std::string& id : PaymentSystem::DiamondAll())
    products.push_back(Define(id, ProductKind::Consumable));

  // The callbacks copy this handle because they run after this method has returned.
  const Handle self(this);
  StoreListener listener;
  listener.onInitialized = [self] { self->OnInitialized(); };
  listener.onInitializeFailed = [self](StoreStartFailure reason) { self->OnInitializeFailed(reason); };
  listener.onPurchased = [self](const StoreProduct& product) { self->ProcessPurchase(product); };
  listener.onPurchaseFailed = [self](const StoreProduct& product, PurchaseFailure reason) {
    self->OnPurchaseFailed(product, reason);
  };
  Store::Get().Initialize(std::move(products), std::move(listener));
}

// Both flags must be set before the event goes out. SubscribePanel::FillSubscribe answers it by
// checking isInit and then calling GetProductByID, which finds nothing while is_initialized_ is
// false.
void Purchaser::OnInitialized() {
  Log::Message("OnInitialized: PASS");
  is_initialized_ = true;
  Log::Message("已经初始化商品");
  PaymentSystem::instance().isInit = true;
  Subscription::instance().Renew();
  SEventSystem::Instance().Publish(EventID::REF_SHOPUI);
}

// No flag changes here, so PaymentSystem::CheckPurchaserInit goes on counting down and asks the
// store again.
void Purchaser::OnInitializeFailed(StoreStartFailure reason) const {
  Log::Message("Billing failed to initialize!");
  switch (reason) {
    case StoreStartFailure::PurchasingUnavailable:
      return Log::Message("Billing disabled!");
    case StoreStartFailure::NoProductsAvailable:
      return Log::Message("No products available for purchase!");
    case StoreStartFailure::AppNotKnown:
      return Log::Error("Is your App correctly uploaded on the relevant publisher console?");
  }
}

// The product belongs to the store, and callers must check for null.
const StoreProduct* Purchaser::GetProductByID(std::string_view id) const {
  return IsInitialized() ? Store::Get().FindProduct(id) : nullptr;
}

std::span<const StoreProduct> Purchaser::GetProductAll() const {
  return IsInitialized() ? Store::Get().Products() : std::span<const StoreProduct>();
}

void Purchaser::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) return Log::Message("BuyProductID FAIL. Not initialized.");
  // Cleared even when the purchase is refused below, so the flag always speaks of the latest
  // attempt.
  is_success_ = false;
  const StoreProduct* product = GetProductByID(productId);
  if (!product || !product->isAvailable) {
    return Log::Message(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  Log::Message(FormatText("Purchasing product asychronously: '{0}'", productId));
  Store::Get().Purchase(productId);
}

// Grants by the product reported, not by the one last asked for, so it does not depend on a
// preceding BuyProductID.
void Purchaser::ProcessPurchase(const StoreProduct& product) {
  LogProduct(product);
  if (product.id == ProductID::Subscription) {
    Log::Message("订阅成功");
    Subscription& subscription = Subscription::instance();
    subscription.FirstSubscription = Archive::Instance().isSubscribe;
    subscription.CheckOk();
    subscription.Success();
  } else if (std::ranges::count(PaymentSystem::DiamondAll(), product.id)) {
    Log::Message(product.id + " 购买成功");
    PaymentSystem::GetDiamond(product.id);
  } else {
    // An unrecognized product grants nothing and leaves the flag as it was. It is logged unless a
    // known product has been reported since the last BuyProductID.
    if (!is_success_)
      Log::Message(FormatText("ProcessPurchase: FAIL. Unrecognized product: '{0}'", product.id));
    return;
  }
  is_success_ = true;
}

// Nothing has been credited at this point, so there is nothing to take back.
void Purchaser::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) const {
  Log::Message(FormatText("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                          product.storeSpecificId, NameOf(reason)));
}

// Only Apple's stores restore, and the game is not built for them.
void Purchaser::RestorePurchases() const {
  Log::Message(IsInitialized() ? "RestorePurchases FAIL. Not supported on this platform. Current = Linux"
                               : "RestorePurchases FAIL. Not initialized.");
}

}  // namespace tolvane
