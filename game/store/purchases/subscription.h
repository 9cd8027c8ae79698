#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "game/store/purchases/purchaser.h"

namespace tolvane {

// The membership: diamonds when it is bought, a second life and the big bag for good, and a gift each day.
// It never lapses.
class Subscription : public Singleton<Subscription> {
 public:
  // Binds the offer's button, which has no price and ignores taps until SetProduct.
  void Create(NodeRef panel);
  void SetProduct(const StoreProduct& product, PurchaseCallback purchaseCallback);
  // Writes the price in the active language.
  void ShowPrice() const;

  // Turns the lasting benefits on and makes today's gift due. Saves nothing.
  void CheckOk();
  // Pays for a purchase; today's gift follows when its popup is closed.
  void Success();
  // Pays, shows and saves today's gift. Callers first ask `Archive::canGetSubRewards`.
  void TodayRewards();
  // When the store has answered: makes the gift due for a member, once a calendar day.
  void Renew();

  // The purchase just reported was made by someone who was a member already.
  bool FirstSubscription = false;

 private:
  void PurchaseButtonClick() const;

  std::string product_id_, price_;
  PurchaseCallback purchase_callback_;
  NodeRef price_text_;
};

}  // namespace tolvane
