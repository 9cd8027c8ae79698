/*
 * Adds each pickup to a running total, writes it to the HUD and plays a sound, with a pop and a
 * sparkle of the icon when it is at rest.
 */
#include "game/screens/battle/battle_coins.h"

#include "engine/motion/tween.h"
#include "game/screens/battle/icon_pop.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {

void BattleCoins::OnRefLevelCoin(int n) {
  constexpr float kPopScale = 1.5f, kSparkleSeconds = 0.5f;
  // Comes before the tween test below, so the number is right even for coins that get no pop.
  Show(SaturatingAdd(cur_coin_num_, n));
  PlaySound(AudioID::SOUND_COIN01);

  const NodeRef icon = coin_nowlv_->Need("coinIcon");
  if (Tween::IsTweening(icon)) return;  // a shower of coins costs one pop
  UIEffect::instance().Show(icon->Need("Effect"), "Gold", kSparkleSeconds);
  PopIcon(icon, kPopScale);
}

void BattleCoins::Show(int coins) {
  cur_coin_num_ = coins;
  SetText(coin_nowlv_->Need("coinTxt"), FormatNumber::SysConvert(coins));
}

}  // namespace tolvane
