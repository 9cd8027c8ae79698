#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrobe::FormatUtil {

// A byte count to one decimal: "1023B", "1.5K", "2M". A `suffix` of "B", "K", "M" or "G" forces the unit.
std::string FormatSize(int64_t s, std::string_view suffix = {});

}  // namespace vantrobe::FormatUtil
