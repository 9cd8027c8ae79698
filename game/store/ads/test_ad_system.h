#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "framework/core/time/cd.h"
#include "game/base.h"

namespace tolvane {

// Where a simulated ad plays.
class ITestADViewer {
 public:
  // `adType` names the kind of ad for the tester.
  virtual void Show(int sec, std::function<void()> onComplete, std::function<void()> onClose,
                    const std::string& adType) = 0;

 protected:
  ~ITestADViewer() = default;
};

// A simulated ad unit, used in place of the SDK while `isDebugAD` is on. It loads by waiting, on game time.
class TestADSystem {
 public:
  static TestADSystem& video();
  static TestADSystem& inter();

  bool IsVideoLoad() const { return is_video_load_; }
  // Does nothing while an ad is loaded or loading.
  void LoadVideo();
  // Only a show that runs to its end uses the ad up. Without a viewer it ends and closes by itself.
  void ShowVideo(const std::string& type);
  void Tick(float dt);

  // A new length also holds for the wait that is under way.
  float loadTimeSec() const;
  void SetLoadTimeSec(float seconds);
  float videoShowSec() const;
  void SetVideoShowSec(float seconds);

  Signal<> onVideoLoad, onVideoComplete, onVideoClose;
  Signal<int, const std::string&> onVideoLoadFailed;  // a simulated load never fails
  ITestADViewer* testADViewer = nullptr;

 private:
  TestADSystem();
  void OnLoadComplete();
  void OnVideoComplete();
  void OnVideoClose() { onVideoClose.Raise(); }

  bool is_video_load_ = false;
  CD load_cd_, show_cd_;
};

}  // namespace tolvane
