#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base.h"

namespace tolvane {

// What every platform's side of the bridge has in common.
class FeltricMobileBase {
 public:
  // The SDK goes by these numbers.
  enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };
  enum class AdSize { H_50 = 50, H_90 = 90, H_250 = 250, H_280 = 280 };
  enum class TimeSpan { TIME_SPAN_DAILY, TIME_SPAN_WEEKLY, TIME_SPAN_ALL_TIME };

  using Str = const std::string&;
  using Labels = std::map<std::string, std::string>;

  // Makes the node that receives the SDK's messages, unless it is there.
  static void InitManager();
  static void FeltricLog(std::string_view value);
  // Neither of our platforms has it.
  static void LoginUseAppleSign() {}

 protected:
  static void LogBanner(AdPosition position);
};

}  // namespace tolvane
