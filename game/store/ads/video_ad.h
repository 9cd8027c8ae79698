#pragma once

#include "game/store/ads/ad_unit.h"

namespace tolvane {

// The rewarded video. It counts as completed when the reward notice came between its Show and its close.
// With `isPauseAD` it stops game time, and sets the scale to 1, whatever it was, when it closes.
class VideoAd final : public AdUnit {
 public:
  VideoAd();

  void Init() override;
  // The SDK loads by itself; only the simulated unit needs asking.
  void Load() override;
  bool IsLoaded() override;

  void OnLoad() override;
  void OnClose() override;

 private:
  void Play() override;
};

}  // namespace tolvane
