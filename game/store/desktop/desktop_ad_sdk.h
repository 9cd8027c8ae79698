#pragma once

#include "engine/core/service.h"

namespace tolvane {

// Plays the ad SDK's side of the Java bridge on the desktop. It has nothing to show, so an ad is over a
// moment after it began; every show is answered by exactly one close, or the game would stay paused.
class DesktopAdSdk : public engine::Service<DesktopAdSdk> {
 public:
  enum class Outcome { Completed, ClosedEarly, FailedToPlay };

  // Needs the running engine, and must outlive its frames.
  DesktopAdSdk();

  // While there are no ads, nothing new is loaded and no video is on offer.
  void SetHasAds(bool hasAds);
  // How the next rewarded videos end.
  Outcome videoOutcome = Outcome::Completed;

 private:
  void AnnounceVideo(float delay) const;
  void AnnounceInterstitial(float delay) const;
  void ShowVideo() const;
  void ShowInterstitial() const;

  bool is_started_ = false;
  bool has_ads_ = true;
};

}  // namespace tolvane
