/*
 * Plays out ads without an SDK by raising the receiver's own notices, spread over frames as a real
 * ad's would be. Each ad call gives Play its groups of notices, and listeners get them through the
 * same Emit methods that real messages use.
 */
#include "game/store/bridge/feltric_mobile_editor.h"

#include "framework/core/storage/json.h"
#include "game/store/bridge/feltric_mobile_manger.h"

namespace tolvane {
namespace {

using Receiver = FeltricMobileManger;
using Notices = std::vector<void (Receiver::*)(Receiver::Str)>;

// Logs the operation, then raises one group of notices in each of the following frames.
void Play(const char* operation, std::vector<Notices> frames, std::string text = {}) {
  FeltricMobileBase::FeltricLog(operation);
  FeltricMobileBase::InitManager();
  // The empty group in front makes the first step raise nothing, so listeners are not called from
  // that step. A rewarded video thus takes three steps: nothing, shown, then reward and closed.
  frames.insert(frames.begin(), Notices());
  Receiver::Instance()->StartRoutine([frames, text, frame = std::size_t{0}]() mutable {
    for (const auto emit : frames[frame]) (*Receiver::Instance().*emit)(text);
    // True while groups remain: with three groups the steps answer true, true and false.
    return ++frame < frames.size();
  });
}

}  // namespace

void FeltricMobileEditor::LoadRewardedVideoAd() {
  Play("_LoadRewardedVideoAd", {{&Receiver::EmitRewardedVideoLoadedEvent}}, "_LoadRewardedVideoAd");
}

void FeltricMobileEditor::ShowRewardedVideoAd(Str) {
  Play("_ShowRewardedVideoAd",
       {{&Receiver::EmitRewardedVideoShownEvent},
        {&Receiver::EmitRewardedVideoReceivedRewardEvent, &Receiver::EmitRewardedVideoClosedEvent}});
}

void FeltricMobileEditor::LoadInterstitialAd() {
  Play("_LoadInterstitialAd", {{&Receiver::EmitInterstitialLoadedEvent}}, "_LoadInterstitialAd");
}

void FeltricMobileEditor::ShowInterstitialAd() {
  Play("_ShowInterstitialAd",
       {Notices{&Receiver::EmitInterstitialShownEvent}, Notices{&Receiver::EmitInterstitialDismissedEvent}});
}

void FeltricMobileEditor::querySkuDetail(const std::vector<std::string>& skus) { FeltricLog(ToJson(skus)); }

}  // namespace tolvane
