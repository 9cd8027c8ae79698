/*
 * Sends twelve copies of an icon to the coin counter and raises the number shown with each
 * arrival. Init or InitCredited fixes the start value and the amount, StartToFly launches the
 * copies, and FlyArrive counts them until the last one unlocks the screen and runs OnFlyComplete.
 * The copies share one amount and one arrival count, so an object can carry only one flight at a
 * time.
 */
#include "game/daily/rewards/fly_reward.h"

#include "engine/core/random.h"
#include "engine/motion/node_tweens.h"
#include "game/core/archive/archive.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

constexpr int kCoinFlyCount = 12;

// Each coin waits a moment, then hops to a spot on the floor below the start.
constexpr float kMinDelay = 0.1f, kMaxDelay = 0.5f;
constexpr int kFloorHalfWidth = 200, kFloorFar = -100, kFloorNear = -200;
constexpr float kHopHeight = 50, kHopTime = 1;
constexpr int kHops = 3;

constexpr float kPopScale = 1.5f, kPopTime = 0.1f;

void Pop(NodeRef icon) {
  Tween::KillAll(icon);
  // A pop killed halfway leaves the icon enlarged. Without this reset, the pops of coins arriving
  // close together would build on each other.
  icon->SetLocalScale(Vec3(1));
  TweenScale(icon, Vec3(kPopScale), kPopTime)
      .WithEase(Ease::Linear)
      .Loops(2, Loop::Yoyo)
      .OnClock(Clock::Real);
}

}  // namespace

void FlyReward::Init(EnumFlyRewardType t, NodeRef obj, int getNum) {
  if (t != EnumFlyRewardType::Coin) throw std::invalid_argument("only coins can fly to the currency bar");
  const NodeRef counter = UISystem::assetsui().GoldCoinObj;
  item_obj_ = obj;
  target_icon_ = counter->Need("icon");
  target_txt_ = counter->Need("curNum");
  start_value_ = Archive::Instance().goldCoin;
  get_value_ = getNum;
  fly_complete_num_ = 0;
}

void FlyReward::InitCredited(NodeRef obj, int getNum) {
  Init(EnumFlyRewardType::Coin, obj, getNum);
  // With a balance of 500 that already holds a gift of 120, the counter goes back to 380 and
  // climbs to 500 again.
  start_value_ -= get_value_;
  SetText(target_txt_, FormatNumber::SysConvert(start_value_));
}

void FlyReward::StartToFly(float time) {
  UISystem::assetsui().animMask->SetActive(true);
  for (int i = 0; i < kCoinFlyCount; ++i) Launch(time);
}

void FlyReward::Launch(float time) {
  static RandomStream scatter;
  const NodeRef coin = item_obj_->Clone(item_obj_->Parent());
  coin->SetLocalScale(Vec3(1));
  coin->SetLocalRotation({});
  coin->SetActive(true);

  const Vec3 spot{scatter.Range(-kFloorHalfWidth, kFloorHalfWidth), scatter.Range(kFloorNear, kFloorFar), 0};
  TweenLocalJump(coin, spot, kHopHeight, kHops, kHopTime)
      .Delay(scatter.Range(kMinDelay, kMaxDelay))
      .Then(TweenPosition(coin, target_icon_->Position(), time).WithEase(Ease::InOutQuad))
      .OnComplete([this, coin] {
        coin->Destroy();
        FlyArrive();
      });
}

void FlyReward::FlyArrive() {
  PlaySound(AudioID::SOUND_COIN01);
  Pop(target_icon_);
  // Working in double keeps the product from overflowing and the fraction from being lost: for 100
  // coins the first arrival adds about 8.33 and the twelfth brings exactly 100.
  const double arrived = static_cast<double>(get_value_) * ++fly_complete_num_ / kCoinFlyCount;
  SetText(target_txt_, FormatNumber::SysConvert(start_value_ + arrived));
  if (fly_complete_num_ < kCoinFlyCount) return;

  // Before the callback, so that one that fails cannot leave the screen locked.
  fly_complete_num_ = 0;
  UISystem::assetsui().animMask->SetActive(false);
  // Calls a copy, so the callback may assign a new OnFlyComplete or start the next flight.
  if (const auto callback = OnFlyComplete) callback();
}

}  // namespace tolvane
