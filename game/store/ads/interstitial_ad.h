#pragma once

#include "game/store/ads/ad_unit.h"

namespace tolvane {

// The ad between battles. It never pauses the game, and counts as completed however it is closed.
class InterstitialAd final : public AdUnit {
 public:
  InterstitialAd();

  void Init() override;
  void Load() override;
  bool IsLoaded() override;

  void OnLoad() override;
  void OnLoadFailed(int code, const std::string& message) override;
  void OnClose() override;
  void OnCallback(int code, const std::string& message) override;

 private:
  void Play() override;

  bool is_loaded_ = false;  // the SDK has one that has not been shown
};

}  // namespace tolvane
