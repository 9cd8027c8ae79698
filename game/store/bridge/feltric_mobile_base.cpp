/*
 * Holds what the bridges share: creating the receiver node on demand and writing log lines with a
 * common prefix.
 */
#include "game/store/bridge/feltric_mobile_base.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/store/bridge/feltric_mobile_manger.h"

namespace tolvane {

void FeltricMobileBase::InitManager() {
  // Calling this again is harmless, because the receiver registers itself when it is created and
  // is then found here.
  if (!FeltricMobileManger::Instance()) Node::Create("FeltricMobile")->Add<FeltricMobileManger>();
}

void FeltricMobileBase::FeltricLog(std::string_view value) {
  Log::Message(std::string("Feltric->").append(value));
}

void FeltricMobileBase::LogBanner(AdPosition position) {
  // Indexed by the enum's value, so the names must keep the order of AdPosition: Centered is 3 and
  // picks the fourth name.
  constexpr const char* kNames[] = {"TopLeft",    "TopCenter",    "TopRight",   "Centered",
                                    "BottomLeft", "BottomCenter", "BottomRight"};
  FeltricLog(std::string("_LoadAndShowBannerAd--") + kNames[static_cast<int>(position)]);
}

}  // namespace tolvane
