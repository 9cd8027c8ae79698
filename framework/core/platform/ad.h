#pragma once

#include <functional>
#include <string>

namespace vantrobe {

// Base of the ad units: rewarded video, interstitial and banner.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Init() {}
  virtual void Load() {}
  virtual bool IsLoaded() { return false; }
  virtual void Show(std::function<void(bool completed)> /*onClose*/, std::function<void()> /*onFailed*/) {}
  virtual void Hide() {}

  std::function<void()> onLoad;
  std::function<void(int code, const std::string& message)> onLoadFailed;
  std::function<void()> onShow;
  std::function<void()> onClick;
  // The ad ran to its end.
  std::function<void()> onComplete;
  // A video's reward is due only when `completed`.
  std::function<void(bool completed)> onClose;
};

}  // namespace vantrobe
