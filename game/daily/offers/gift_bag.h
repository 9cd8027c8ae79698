#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/base.h"
#include "game/daily/rewards/fly_reward.h"

namespace tolvane {

enum class EnumFlyGiftBagType { CoinBag = 1, SecondlyBag = 2 };

// A bag of coins that flies over the home screen now and then, on game time, and the popup that gives it
// for a video. Daily tasks open that popup directly, and only they can make it offer grenades.
class GiftBag {
 public:
  void Create(NodeRef root);
  void Tick();
  // Starts a new flight, if the player's level and a loaded video allow one.
  void Show();
  // No bag comes until the next Show.
  void Hide();
  void OpenBag(EnumFlyGiftBagType type);
  // Credits a gift now instead of when its coins arrive, for a save that may be the last.
  void CreditCoinsInFlight();

 private:
  void ContentSizeCreate(Vec3 start, Vec3 end);
  void Fill(EnumFlyGiftBagType type);
  void GiftBagFlyAnim();
  void OnGiftFlyComplete();
  void OnOpenGiftPanel();
  void OnClosePanel();
  void OnReceive();
  void IsPlayAd(bool isComplete);
  void GetGiftBag();
  void OnCoinFlyComplete();

  bool is_gift_alive_ = false;   // holds the countdown
  float fly_interval_time_ = 0;  // seconds to the next flight
  EnumFlyGiftBagType fly_gift_bag_type_ = EnumFlyGiftBagType::CoinBag;
  int gift_bag_coin_ = 0;    // on offer
  int coins_in_flight_ = 0;  // won, but not credited yet
  NodeRef mask_, gift_bag_btn_, gift_bag_panel_;
  FlyReward coin_reward_;
  std::vector<Vec3> go_path_, back_path_;
};

}  // namespace tolvane
