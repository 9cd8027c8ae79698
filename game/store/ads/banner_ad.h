#pragma once

#include "game/store/ads/ad_unit.h"

namespace tolvane {

// The game has no place for a banner, so this unit never loads one.
class BannerAd final : public AdUnit {
 public:
  BannerAd();

  void OnCallback(int code, const std::string& message) override;
};

}  // namespace tolvane
