/*
 * Ties the store to the game's diamonds. Create puts the purchaser into the boot scene,
 * CheckPurchaserInit keeps asking the store until isInit is set, and GetDiamond pays out a bought
 * pack. What a pack holds comes from one table, which the lookups and the list of products to
 * register share.
 */
#include "game/store/purchases/payment_system.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/daily/rewards/get_panel.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/purchases/product_id.h"

namespace tolvane {
namespace {

// The amount is held by address and read at each lookup, so the table itself does not fix its
// value.
struct DiamondPack {
  std::string_view id;
  const int* diamonds;
  const char* icon;
  const char* event;
};

// The order counts, because DiamondAll hands out the identifiers in it.
constexpr DiamondPack kPacks[] = {
    {ProductID::Diamond_1, &GlobalConfig::BUY_DIAMOND_1, "Icon_diamond_1", AnalyzeID::SHOP_BUGDIAMOND_NO1},
    {ProductID::Diamond_2, &GlobalConfig::BUY_DIAMOND_2, "Icon_diamond_2", AnalyzeID::SHOP_BUGDIAMOND_NO2},
    {ProductID::Diamond_3, &GlobalConfig::BUY_DIAMOND_3, "Icon_diamond_3", AnalyzeID::SHOP_BUGDIAMOND_NO3},
    {ProductID::Diamond_4, &GlobalConfig::BUY_DIAMOND_4, "Icon_diamond_4", AnalyzeID::SHOP_BUGDIAMOND_NO4},
    {ProductID::Diamond_5, &GlobalConfig::BUY_DIAMOND_5, "Icon_diamond_5", AnalyzeID::SHOP_BUGDIAMOND_NO5},
    {ProductID::Diamond_6, &GlobalConfig::BUY_DIAMOND_6, "Icon_diamond_6", AnalyzeID::SHOP_BUGDIAMOND_NO6},
};
constexpr int kNoDiamonds = 0;
// Stands in for an unknown identifier. Its pointer leads to a real 0, so GetDiamondNum can
// dereference it without a check.
constexpr DiamondPack kNoPack{"", &kNoDiamonds, "", ""};

const DiamondPack& PackOf(std::string_view id) {
  const auto* pack = std::ranges::find(kPacks, id, &DiamondPack::id);
  return pack != std::end(kPacks) ? *pack : kNoPack;
}

}  // namespace

void PaymentSystem::Create() {
  const NodeRef node = ResourceManager::instance().Instantiate("UI/Scenes", "Purchaser");
  // It must outlive whichever level is loaded just now.
  World::Get().BootScene()->Take(*node);
  Purchaser = node->Need<tolvane::Purchaser>();
}

// Create must have run before the first retry. The countdown is reset before asking, so a failed
// attempt waits the full time again: at 0.5 s a frame, the 120th call asks.
void PaymentSystem::CheckPurchaserInit() {
  if (isInit) return;
  cd_time_ -= Time::Delta();
  if (cd_time_ > 0) return;
  cd_time_ = kRetryTime;
  Log::Message("尝试重新初始化商品");
  Purchaser->OnInit();
}

std::vector<std::string> PaymentSystem::DiamondAll() {
  std::vector<std::string> ids;
  for (const DiamondPack& pack : kPacks) ids.emplace_back(pack.id);
  return ids;
}

int PaymentSystem::GetDiamondNum(std::string_view id) { return *PackOf(id).diamonds; }
std::string PaymentSystem::GetDiamondIcon(std::string_view id) { return PackOf(id).icon; }
std::string PaymentSystem::GetAnalyzeID(std::string_view id) { return PackOf(id).event; }

// An unknown identifier would credit 0 and still open the popup, so ProcessPurchase checks it
// against DiamondAll first.
void PaymentSystem::GetDiamond(std::string_view id) {
  Archive& archive = Archive::Instance();
  archive.ModDiamond(GetDiamondNum(id), false);
  // At once: the store will not report this purchase again, whatever fails below.
  archive.Save();
  RewardPopup().GetDiamond(GetDiamondNum(id));
  AnalyseSDK::Event(GetAnalyzeID(id), archive.timeZone);
}

// The callback takes its own copy of the handle as it is now, so call this after Create.
PurchaseCallback PaymentSystem::Buyer() const {
  return [purchaser = Purchaser](const std::string& id) { purchaser->BuyProductID(id); };
}

// The later members read the ProductID member, as the parameter has been moved from by then. This
// relies on ProductID being declared first.
IAPProduct::IAPProduct(std::string id)
    : ProductID(std::move(id)),
      DiamondNum(PaymentSystem::GetDiamondNum(ProductID)),
      DiamondIcon(PaymentSystem::GetDiamondIcon(ProductID)),
      AnalyzeID(PaymentSystem::GetAnalyzeID(ProductID)) {}

}  // namespace tolvane
