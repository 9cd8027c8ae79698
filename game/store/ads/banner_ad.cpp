/*
 * Logs what the banner callback reports and passes on every code but PLAY_COMPLETE, so this
 * callback records no end of play.
 */
#include "game/store/ads/banner_ad.h"

#include "engine/core/log.h"
#include "framework/core/text/format_text.h"

namespace tolvane {
namespace {

constexpr float kBannerRetryTime = 25;

}  // namespace

BannerAd::BannerAd() : AdUnit(kBannerRetryTime) {}

void BannerAd::OnCallback(int code, const std::string& message) {
  Log::Message(FormatText("============ad: on banner cb code={0} msg{1}", code, message));
  if (code != PLAY_COMPLETE) AdUnit::OnCallback(code, message);
}

}  // namespace tolvane
