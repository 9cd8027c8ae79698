/*
 * Draws a sector, spins the disc to it and then shows the winnings. Create wires the buttons and
 * builds the sectors, and Init resets the state and starts a spin. OnStartDial fixes the sector
 * and both sums before the disc moves, so the animation only displays a result already known.
 * While the disc turns, OnTick plays the ticks; its stop starts the coin flight, and the end of
 * that flight brings in the next button.
 */
#include "game/daily/dial/big_dial.h"

#include <algorithm>
#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/node_tweens.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/screens/result/success_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

constexpr int kFirstWinSector = 4;
constexpr int kHighestRoll = 100;

// Degrees. The disc rests well inside its sector, so that the pointer is never in doubt.
constexpr float kFullTurn = 360, kLaps = 5 * kFullTurn, kSectorAngle = 45;
constexpr float kRestBeforeSectorEnd = 20, kRestScatter = 15;
constexpr float kPointerShake = 50;
constexpr float kPointerSwingsPerSecond = 11;

// Seconds
constexpr float kSlewTime = 5, kCoinFlightTime = 1, kNextDelay = 0.5f, kNextFadeTime = 0.5f;

}  // namespace

void BigDial::Create(NodeRef root) {
  using G = GlobalConfig;
  root_ = root;
  dial_bg_ = root->Need("DialBg");
  next_btn_ = root->Need("NextBtn");
  BindButton(root->Need("StartBtn"), [this] { OnStartDial(); });
  BindButton(next_btn_, [this] { OnNextBtnClick(); });
  coin_reward_.OnFlyComplete = [this] { OnCoinFlyComplete(); };

  int number = 0;
  for (const auto* tuning :
       {&G::REWARD_TURN_TABLE_1, &G::REWARD_TURN_TABLE_2, &G::REWARD_TURN_TABLE_3, &G::REWARD_TURN_TABLE_4,
        &G::REWARD_TURN_TABLE_5, &G::REWARD_TURN_TABLE_6, &G::REWARD_TURN_TABLE_7, &G::REWARD_TURN_TABLE_8}) {
    // The order here fixes the sector numbers: the node "Reward1" becomes item 0, which is sector
    // 1.
    item_list_.emplace_back(dial_bg_->Need("Reward" + ToText(++number)), *tuning);
  }
}

void BigDial::Init() {
  next_btn_->Need<UiGroup>()->alpha = 0;
  next_btn_->Need<Button>()->interactable = false;
  last_tick_angle_ = 0;
  has_gone_on_ = false;
  for (DialItem& item : item_list_) item.Init();
  OnStartDial();
}

void BigDial::OnStartDial() {
  root_->Need("StartMask")->SetActive(true);
  root_->Need<ClipPlayer>("Link")->Play();
  start_rool_ = true;

  const int sector = ChooseSector();
  // Points into item_list_, so the list must not grow or be rebuilt while a reward is in use.
  cur_reward_ = &item_list_[sector - 1];
  Log::Message(FormatText("金币奖励倍率为：{0}\t\t手雷奖励个数为：{1}", cur_reward_->multiplier,
                          cur_reward_->grenades));
  const Level& level = Game::instance().result_level();
  // A product too large for an int stays at the limit instead of wrapping to a negative sum.
  get_coin_sum_ = SaturatingMul(level.coinsWon(), cur_reward_->multiplier);
  get_grenade_sum_ = cur_reward_->GrenadesToWin();

  // Sector 4 spans 135 to 180 degrees. Its rest angle is 180 - 20 = 160, give or take 15, so the
  // disc stops between 145 and 175. The five laps taken off below make the angle fall and do not
  // change the resting place.
  const float restAngle = kSectorAngle * static_cast<float>(sector) - kRestBeforeSectorEnd +
                          Random::Range(-kRestScatter, kRestScatter);
  TweenLocalSpin(dial_bg_, {0, 0, restAngle - kLaps}, kSlewTime).OnClock(Clock::Real).OnComplete([this] {
    DialStop();
  });
  TweenShakeRotation(root_->Need("Pointer"), {0, 0, kPointerShake}, kPointerSwingsPerSecond, kSlewTime, true)
      .OnClock(Clock::Real);
}

int BigDial::ChooseSector() const {
  // The level played, as the saved one may have been passed already.
  const Level& level = Game::instance().result_level();
  // A won first level skips the draw; a lost one rolls like the rest.
  if (level.levelID() == 1 && level.isSuccess) {
    Log::Message("引导强制十倍");
    return kFirstWinSector;
  }
  std::vector<int> weights;
  for (const DialItem& item : item_list_) weights.push_back(item.weight);
  // The upper bound is exclusive, hence the + 1 for a roll of 1 to 100.
  const int roll = Random::Range(1, kHighestRoll + 1);
  const int sector = SectorOfRoll(weights, roll);
  Log::Message("本次随机数值为：" + ToText(roll));
  return sector;
}

// One tick for each sector that passes. The angle falls, and wraps from 0 to 360.
void BigDial::OnTick() {
  if (!start_rool_) return;
  const float angle = dial_bg_->LocalEuler().z;
  // If the last tick was at 10 and the angle is now 350, the mark becomes 370 and the distance 20,
  // so there is no tick yet. At 324 the distance is 46, and it ticks.
  if (angle > last_tick_angle_) last_tick_angle_ += kFullTurn;
  if (last_tick_angle_ - angle <= kSectorAngle) return;
  // The mark moves to the present angle, not by 45 degrees, so a slow frame that skips sectors
  // gives one tick.
  last_tick_angle_ = angle;
  PlaySound(AudioID::SOUND_TURNTABLEROTATE01);
}

void BigDial::DialStop() {
  PlaySound(AudioID::SOUND_TURNTABLEEND01);
  cur_reward_->Highlight();
  // Stops OnTick from playing more ticks over the end sound.
  start_rool_ = false;

  AssetsUI& bar = UISystem::assetsui();
  bar.CheckAssetsBar(true);
  bar.ShowAddBtn(false);
  coin_reward_.StartToFly(kCoinFlightTime);
}

void BigDial::CountUpBy(int coins) { coin_reward_.InitCredited(UISystem::assetsui().GiftCoin, coins); }

void BigDial::CreditGrenades() {
  // The sum is zeroed as it is handed over, so a second call adds nothing.
  if (get_grenade_sum_ > 0) Archive::Instance().ModGrenade(std::exchange(get_grenade_sum_, 0), false);
}

void BigDial::OnCoinFlyComplete() {
  // The button takes presses only when the fade is done, one second after the coins arrive: 0.5 of
  // delay and 0.5 of fade.
  TweenAlpha(next_btn_->Need<UiGroup>(), 1, kNextFadeTime)
      .Delay(kNextDelay)
      .OnClock(Clock::Real)
      .OnComplete([this] { next_btn_->Need<Button>()->interactable = true; });
}

void BigDial::OnNextBtnClick() {
  // Drops repeated presses, which would move the result screen on twice. Init clears the flag.
  if (std::exchange(has_gone_on_, true)) return;
  UISystem::successui().OnNextBtnClick();
}

}  // namespace tolvane
