#pragma once

#include "engine/motion/timer.h"
#include "framework/core/platform/ad.h"
#include "game/base.h"

namespace tolvane {

class TestADSystem;

// What the game's ad units share. They are never destroyed, so their callbacks capture them freely.
class AdUnit : public Ad {
 public:
  // The codes of SDKs that report everything through one callback.
  static constexpr int LOAD_SUCCESS = 0, LOAD_FAILED = 1, PLAY_COMPLETE = 2, CLOSE = 3;

  // Without a loaded ad only `onFailed` is called. An empty `closeCallback` keeps the previous one.
  void Show(std::function<void(bool)> closeCallback, std::function<void()> onFailed) override;

  virtual void OnLoad();
  // Tries again after the unit's retry time, unless a try is already pending.
  virtual void OnLoadFailed(int code, const std::string& message);
  void OnComplete() { OnPlayEnded(true); }
  void OnNotComplete() { OnPlayEnded(false); }
  virtual void OnClose();
  virtual void OnCallback(int code, const std::string& message);

 protected:
  // `retryTime` is in seconds of game time.
  explicit AdUnit(float retryTime) : retry_time_(retryTime) {}

  // The debug menu can change this at any time, but only what Init has bound is listened to.
  static bool IsSimulated();
  void Bind(TestADSystem& simulated);

  bool is_complete_ = false;

 private:
  // Starts the loaded ad.
  virtual void Play() {}
  void OnPlayEnded(bool isComplete);

  float retry_time_;
  Timer load_timer_;
};

}  // namespace tolvane
