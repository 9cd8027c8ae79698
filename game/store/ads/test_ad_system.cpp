/*
 * Imitates an ad unit with two waits on game time. LoadVideo starts the load wait, and ShowVideo
 * hands the ad to the viewer or, without one, starts the show wait. Tick has to run regularly,
 * since it is what notices that a wait has ended.
 */
#include "game/store/ads/test_ad_system.h"

#include "engine/core/time.h"
#include "engine/math/math.h"
#include "framework/core/log/log_system.h"

namespace tolvane {
namespace {

constexpr float kLoadTime = 10;
constexpr float kShowTime = 2;

}  // namespace

TestADSystem& TestADSystem::video() {
  static TestADSystem* const unit = new TestADSystem();
  return *unit;
}

TestADSystem& TestADSystem::inter() {
  static TestADSystem* const unit = new TestADSystem();
  return *unit;
}

TestADSystem::TestADSystem() : load_cd_(kLoadTime), show_cd_(kShowTime) {
  load_cd_.onComplete = [this] { OnLoadComplete(); };
  show_cd_.onComplete = [this] { OnVideoComplete(); };
}

float TestADSystem::loadTimeSec() const { return load_cd_.cd(); }
void TestADSystem::SetLoadTimeSec(float seconds) { load_cd_.SetCD(seconds); }
float TestADSystem::videoShowSec() const { return show_cd_.cd(); }
void TestADSystem::SetVideoShowSec(float seconds) { show_cd_.SetCD(seconds); }

void TestADSystem::LoadVideo() {
  if (!is_video_load_) load_cd_.Start(Time::Now());
}

void TestADSystem::Tick(float /*dt*/) {
  load_cd_.CompleteCheck(Time::Now());
  show_cd_.CompleteCheck(Time::Now());
}

void TestADSystem::OnLoadComplete() {
  is_video_load_ = true;
  onVideoLoad.Raise();
}

void TestADSystem::ShowVideo(const std::string& type) {
  if (!testADViewer) {
    LogSystem::Warn("not find test ad viewer!");
    return show_cd_.Start(Time::Now());
  }
  testADViewer->Show(
      ToInt(videoShowSec()), [this] { OnVideoComplete(); }, [this] { OnVideoClose(); }, type);
}

void TestADSystem::OnVideoComplete() {
  // Cleared before LoadVideo below, which would otherwise return at once and leave the used ad
  // marked as loaded.
  is_video_load_ = false;
  onVideoComplete.Raise();
  // With no screen to report the close, it is raised here. It follows the completion, because the
  // listening unit passes on its result when the close arrives.
  if (!testADViewer) OnVideoClose();
  LoadVideo();
}

}  // namespace tolvane
