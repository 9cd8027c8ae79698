/*
 * Runs the HUD button of the secondary weapon: a press uses the active one and updates the ammo
 * display, and a pickup goes unit by unit into the stock or, once that is full, into coins. Both
 * meet in the count that OnSecChange writes after it has taken the units in. Init and OpenGrenade
 * call it with 0 for a plain refresh.
 */
#include "game/screens/battle/secondary_button.h"

#include "engine/motion/node_tweens.h"
#include "game/core/archive/archive.h"
#include "game/core/branch/battle/battle_branch.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/growth/widgets/trial_talent_panel.h"
#include "game/player/secondary/second_system.h"
#include "game/screens/battle/ammo_display.h"
#include "game/screens/battle/battle_coins.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/battle/icon_pop.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

constexpr float kPickupPopScale = 1.2f;
constexpr float kRefundSparkleSeconds = 1;
constexpr float kRefundRise = 300, kRefundRiseSeconds = 0.5f;
constexpr Color kStockColor{1, 1, 1, 1}, kFullStockColor{1, 0.25f, 0.25f, 1};

int Stock() { return SecondSystem::instance().GetSecNum(EnumSecType::Null); }
int StockCap() { return SecondSystem::instance().GetSecMaxNum(EnumSecType::Null); }

}  // namespace

SecondaryButton::SecondaryButton(NodeRef root, AmmoDisplay& ammo, BattleCoins& coins)
    : sec_btn_(root), ammo_(ammo), coins_(coins) {
  BindButton(root, [this] { OnGrenadeBtnClick(); });
}

void SecondaryButton::OnGrenadeBtnClick() {
  SecondSystem::instance().UseSecondaryWeapon(Archive::Instance().activeSec);
  ammo_.FollowGunInHand();
}

void SecondaryButton::Init() {
  const Archive& archive = Archive::Instance();
  sec_btn_->Need("icon/Grenade")->SetActive(archive.activeSec == EnumSecType::Grenade);
  sec_btn_->Need("icon/BloodInjector")->SetActive(archive.activeSec == EnumSecType::BloodInjector);
  // Hidden until the grenade guide is passed, and on the level that opens the trial talent.
  sec_btn_->SetActive(archive.GetGuideData(EnumNoviceGuideID::GrenadeGuide)->isPass &&
                      archive.level != TrialMaxTalent::OpenLevel);
  OnSecChange(0);
}

void SecondaryButton::OpenGrenade() {
  Archive::Instance().ModGrenade(1, false);
  OnSecChange(0);
  sec_btn_->SetActive(true);
}

void SecondaryButton::OnSecChange(int n) {
  if (!Game::instance().isBattle) return;
  // The stock may fill up midway: with 4 of 5 held, a pickup of 3 adds one unit and pays coins for
  // the other two. A negative `n` skips the loop and only refreshes the text.
  for (int unit = 0; unit < n; ++unit) GetSecAnim();
  // Checked after the loop, so that pickups are taken in even where the text is not written here.
  if (UISystem::battleui().battleBranch().limits().IsLimitSecondaryCount()) return;  // it shows the budget
  const Handle<Text> count = sec_btn_->Need<Text>("num");
  count->text = FormatText("{0}/{1}", Stock(), StockCap());
  count->color = Stock() < StockCap() ? kStockColor : kFullStockColor;
}

void SecondaryButton::GetSecAnim() {
  PlaySound(AudioID::SOUND_COIN01);
  if (Stock() >= StockCap()) return PayInCoins();
  // On the real clock the pop plays even while game time is slowed or stopped.
  PopIcon(sec_btn_->Need("icon"), kPickupPopScale, Clock::Real);
  SecondSystem::instance().AddSecondaryWeapon(EnumSecType::Null, 1);
}

// The coins join the battle's, which only the result screen credits.
void SecondaryButton::PayInCoins() {
  UIEffect::instance().Show(sec_btn_->Need("Effect"), "Gold", kRefundSparkleSeconds);
  const NodeRef coin = AddRow(sec_btn_->Need("Coin"), sec_btn_, "RisingCoin");
  // Each refunded unit adds a coin node of its own, which must destroy itself at the end of its
  // rise or they would pile up.
  TweenLocalY(coin, kRefundRise, kRefundRiseSeconds).OnComplete([coin] { coin->Destroy(); });

  const int coins =
      ToInt(static_cast<float>(Archive::Instance().HangGold()) * GlobalConfig::BOOM_OVERFOLOW_VALUE);
  coins_.OnRefLevelCoin(coins);
  // A reference, so the sum lands in the level itself. The saturating addition keeps a large total
  // from wrapping round to a negative one.
  int& other = Game::instance().cur_level().otherCoinNum;
  other = SaturatingAdd(other, coins);
}

}  // namespace tolvane
