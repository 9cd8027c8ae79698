#pragma once

#include <string>

namespace tolvane {

// Numbers as the screens write them. Halves round away from zero; the locale plays no part.
struct FormatNumber {
  // A count in few characters: "999", "1.5K", "12.00K", "20K", "2.5B", "-5,000".
  static std::string SysConvert(double number);
  // With as few decimals as it needs, two at most: "2", "1.5", "1.25".
  static std::string DoubleConvert(float number);
};

}  // namespace tolvane
