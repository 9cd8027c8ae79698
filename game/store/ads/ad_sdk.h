#pragma once

#include "framework/core/platform/ad.h"
#include "game/base.h"

namespace tolvane {

// The game's three ad units, which live as long as the process. Every offer of a video goes:
//
//   if (!AdSDK::videoAd().IsLoaded()) return;
//   AdSDK::videoAd().Show([this](bool completed) { if (completed) Grant(); }, nullptr);
//
// The callback comes in a later frame, when the video closes; game time stands still until then.
struct AdSDK {
  // Needs the bridge's receiver and, for simulated ads, their screen.
  static void Init();

  static Ad& videoAd();
  static Ad& interstitialAd();
  static Ad& bannerAd();
};

}  // namespace tolvane
