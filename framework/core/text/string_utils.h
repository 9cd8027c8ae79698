#pragma once

#include <string>

namespace vantrobe::StringUtils {

// "+5", "0", "-3".
inline std::string NumToSignString(int num) { return (num > 0 ? "+" : "") + std::to_string(num); }

}  // namespace vantrobe::StringUtils
