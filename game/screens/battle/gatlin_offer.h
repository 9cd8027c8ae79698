#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

class ScreenLooks;

// The marks on the gatling's button: lends the gatling for the rest of a battle in return for a video,
// then cools down by the device clock, across battles and runs.
class GatlinOffer {
 public:
  GatlinOffer(NodeRef button, ScreenLooks& looks);

  void Init();
  void OnHudClose() { is_not_revive_ = false; }
  void OnAdLoaded();
  // Every frame; it writes once a second.
  void ShowGatlinCDText();

  void GetGatlin();
  // The tutorial's grant: free, without a cooldown, and left for the player to take in hand.
  void OpenGatlin();

  bool GatlinShow() const { return is_offered_; }

 private:
  enum class Mark { None, Offer, Cooling };

  void CheckShowGatlin();
  void CheckIsCDShow();
  void RefreshGatlinCDText();
  void OnGatlinADClick();
  void IsPlayAd(bool completed);
  void Grant();
  void ResetGatlineCD();
  void ShowMark(Mark mark);

  NodeRef gatlin_btn_;
  ScreenLooks& looks_;
  bool is_offered_ = false;
  bool is_not_revive_ = false;                           // the HUD has not closed since the battle began
  float gatlin_cd_remainder_ = 0, gatlin_cd_timer_ = 0;  // seconds
};

}  // namespace tolvane
