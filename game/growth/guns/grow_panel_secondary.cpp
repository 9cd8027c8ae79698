// The secondary view: a page for the grenade and one for the injector, both bought for diamonds.

#include "game/core/archive/archive.h"
#include "game/growth/guns/grow_panel.h"
#include "game/growth/guns/gun_carousel.h"
#include "game/growth/purchase_widgets.h"
#include "game/player/secondary/second_system.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/scroll_page_tool.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

// The count, cap and price of one type as they were at construction. They do not follow a
// purchase, so each redraw builds a new one. Diamonds are read at the time of the question.
struct SecondaryStock {
  explicit SecondaryStock(EnumSecType type)
      : count(SecondSystem::instance().GetSecNum(type)),
        cap(SecondSystem::instance().GetSecMaxNum(type)),
        price(SecondSystem::instance().GetSecPrice(type)) {}

  bool HasRoom() const { return count < cap; }
  bool CanPay() const { return Archive::Instance().diamond >= price; }

  int count, cap, price;
};

}  // namespace

void GrowPanel::CreateSecView() {
  BindButton(sec_panel_->Need("secTitle/box"), [this] { OnSecTypeClick(); });
  BindButton(sec_panel_->Need("secArgs/option/buyBtn/btn"), [this] { OnClickSecBuyBtn(); });
  BindButton(sec_panel_->Need("secArgs/option/viewAD/btn"), [] { UISystem::assetsui().ShowAdDiamonds(); });
  FitPagesTo(sec_panel_->Need("model"));
  sec_panel_->Need<ScrollPageTool>("model")->OnChangePage = [this](int page) { ChangeSec(page); };
  // Gives a redraw through REF_GROWUI a valid type even before the first page change.
  cur_sec_type_ = Archive::Instance().activeSec;
}

void GrowPanel::MoveSec() {
  // Pages count from 0 and types from 1, so type 2 opens page 1. ChangeSec adds the 1 back.
  sec_panel_->Need<ScrollPageTool>("model")->Open(static_cast<int>(Archive::Instance().activeSec) - 1);
}

void GrowPanel::ChangeSec(int page) {
  cur_sec_type_ = static_cast<EnumSecType>(page + 1);
  SetSecPanel();
}

void GrowPanel::SetSecPanel() {
  const SecondaryStock stock(cur_sec_type_);
  const bool isInjector = cur_sec_type_ == EnumSecType::BloodInjector;

  const NodeRef title = sec_panel_->Need("secTitle");
  SetText(title->Need("bg/name"), Localized(isInjector ? "INJECTION" : "GRENADE"));
  SetText(title->Need("bg/num"), FormatText("{0}/{1}", stock.count, stock.cap));
  // White while there is room, red once the count has reached the cap.
  title->Need<Text>("bg/num")->color = Color::Hex(stock.HasRoom() ? 0xffffff : 0xff0000);
  SetMark(title->Need("box/isEquip"), SecondSystem::instance().IsSecEquipped(cur_sec_type_));
  // A reference into the save record. Drawing the injector's page sets the flag, and the `|=`
  // keeps it set on the grenade's page, so the tip does not return.
  bool& hasSeenInjector = Archive::Instance().isShowBloodInjection;
  hasSeenInjector |= isInjector;
  title->Need("tips")->SetActive(!hasSeenInjector);

  const NodeRef args = sec_panel_->Need("secArgs");
  SetText(args->Need("description/Text"), Localized(isInjector ? "SECONDARY_WEAPON_DESCRIBE_2" : "DESCRIBE"));
  ShowButtonLook(args->Need("option/buyBtn/btn"), stock.HasRoom() && stock.CanPay());
  ShowPrice(args->Need("needDiamond/needNum"), ToText(stock.price), stock.CanPay());
  // With a full stock, more diamonds would not help, so the video needs both room and a lack of
  // diamonds.
  OfferVideo(args->Need("option/viewAD"), stock.HasRoom() && !stock.CanPay(),
             ToText(UISystem::assetsui().ViewAdForDiamondValue()));
}

void GrowPanel::OnClickSecBuyBtn() {
  const SecondaryStock stock(cur_sec_type_);
  // Diamonds are checked first: a player who lacks them and has a full stock is told about the
  // diamonds.
  if (!stock.CanPay()) return Refuse(Localized("DIAMOND_NOT_ENOUGH"));
  if (!stock.HasRoom()) return Refuse(Localized("SECONDARY_WEAPON_FULL"));

  PlayEffect();
  // The payment and the weapon both go in before the one Save below, so the record holds them
  // together.
  Archive::Instance().ModDiamond(-stock.price, false);
  SecondSystem::instance().AddSecondaryWeapon(cur_sec_type_, 1);
  Archive::Instance().Save();
  // Only this view depends on the stock, so it is redrawn directly instead of through REF_GROWUI.
  SetSecPanel();
  SecondSystem::instance().SecondaryEventLog(cur_sec_type_);
}

void GrowPanel::OnSecTypeClick() {
  // The weapon in use cannot be switched off, only replaced by choosing the other.
  if (SecondSystem::instance().IsSecEquipped(cur_sec_type_)) return;
  FillMark(sec_panel_->Need("secTitle/box/isEquip"));
  Archive::Instance().activeSec = cur_sec_type_;
}

}  // namespace tolvane
