#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/math/math.h"

namespace engine {

// The device's language as tables number it: 0 Afrikaans to 39 Vietnamese in the order of their English
// names (10 is English), then these.
inline constexpr int kLanguageChineseSimplified = 40;
inline constexpr int kLanguageChineseTraditional = 41;
inline constexpr int kLanguageUnknown = 42;

// The number for a locale name such as "zh_CN.UTF-8".
int LanguageOfLocale(std::string_view locale);

// What the game may know about the device. Tests may set the fields.
struct Device : Service<Device> {
  std::string model;
  int systemLanguage = kLanguageUnknown;
  // The part of the screen that no notch covers, in virtual pixels from the bottom left.
  Vec2 safeAreaPosition;
  Vec2 safeAreaSize{kScreenWidth, kScreenHeight};
};

}  // namespace engine
