#pragma once

#include <string>

namespace tolvane {

// What the SDK can tell of the device. Where there is no SDK, these are the answers.
struct FeltricMobileUtilsBase {
  static std::string GetNetworkType() { return {}; }
  static std::string GetDeviceId() { return {}; }
  static bool HasNotchScreen() { return false; }
  static std::string GetSystemVersion() { return {}; }
  static void RestartApplication() {}
};

struct FeltricMobileUtilsAndroid : FeltricMobileUtilsBase {
  static std::string GetNetworkType();
  static std::string GetDeviceId();
  static bool HasNotchScreen();
  static std::string GetSystemVersion();
  static void RestartApplication();
};

struct FeltricMobileUtilsEditor : FeltricMobileUtilsBase {};
struct FeltricMobileUtils : FeltricMobileUtilsAndroid {};

}  // namespace tolvane
