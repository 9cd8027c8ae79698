#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "game/store/purchases/purchaser.h"

namespace tolvane {

// Keeps the store connected and knows what its diamond packs hold.
class PaymentSystem : public Singleton<PaymentSystem> {
 public:
  static constexpr float kRetryTime = 60;  // seconds of game time

  void Create();
  // Every frame: tries the store again each kRetryTime until it has answered.
  void CheckPurchaserInit();

  // The packs' identifiers, smallest first.
  static std::vector<std::string> DiamondAll();
  // 0 or empty for anything but a diamond pack.
  static int GetDiamondNum(std::string_view id);
  static std::string GetDiamondIcon(std::string_view id);
  static std::string GetAnalyzeID(std::string_view id);
  // Credits, shows, saves and reports a pack that has been paid for.
  static void GetDiamond(std::string_view id);

  // Buys through the purchaser.
  PurchaseCallback Buyer() const;

  Handle<tolvane::Purchaser> Purchaser;
  bool isInit = false;    // the store has answered
  bool ShopOpen = false;  // the shop page has been built

 private:
  float cd_time_ = kRetryTime;
};

// What the shop shows of one diamond pack.
struct IAPProduct {
  explicit IAPProduct(std::string id);

  std::string ProductID;
  int DiamondNum;
  std::string DiamondIcon, AnalyzeID;
};

}  // namespace tolvane
