#pragma once

#include "engine/core/handle.h"
#include "game/base.h"
#include "game/daily/rewards/fly_reward.h"

namespace tolvane {

// A collection's multiplier.
enum class EnumColType { CommonReward = 1, TripleReward = 3 };

// The home screen's bag of idle gold, and the popup that offers three times as much for a video.
class ColCoin {
 public:
  void OnCreate(NodeRef root);
  // At each opening of the home screen.
  void OnInit();
  void OnTick();
  // Credits a collection now instead of when its coins arrive, for a save that may be the last.
  void CreditCoinsInFlight();
  // Flies `coins` from `obj` to the currency bar, and credits them on arrival.
  void PlayFlyCoinAnim(NodeRef obj, int coins);

 private:
  void ShowAmount();
  void ShowBag(bool isOpen);
  void OnTriplePanel();
  void OnSetTriplePanel();
  void OnNorBtnClick() { GetCoin(EnumColType::CommonReward); }
  void OnTrpBtnClick();
  void NoPlayAd();
  void CloseTrpPanel();
  void GetCoin(EnumColType type);
  void RefCoin();

  int accumulated_coin_ = 0;  // as shown
  int get_coin_ = 0;          // collected, but not credited yet
  NodeRef reward_btn_, triple_reward_;
  FlyReward coin_reward_;
};

}  // namespace tolvane
