#pragma once

#include <string_view>

#include "engine/host/java_bridge.h"
#include "framework/core/platform/platform.h"

namespace vantrobe {

// Reaches the phone through an object of our Java library.
class AndroidPlatform : public Platform {
 public:
  static constexpr std::string_view MSG_HELPER_CLASS_NAME = "com.vantrobe.droidlink.LocalNotifier";

  void Init() override;
  void PopMsg(std::string_view msg) override;
  void Vibrate() override;
  void Rate() override;

 private:
  engine::JavaObject helper_;
};

}  // namespace vantrobe
