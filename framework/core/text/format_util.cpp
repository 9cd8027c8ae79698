/*
 * Writes a byte count in the forced unit or else in the largest one that the count reaches.
 */
#include "framework/core/text/format_util.h"

#include <cmath>

#include "framework/core/text/format_text.h"

namespace vantrobe::FormatUtil {
namespace {

struct Unit {
  std::string_view suffix;
  int64_t bytes;
};
constexpr Unit kUnits[] = {{"B", 1}, {"K", 1 << 10}, {"M", 1 << 20}, {"G", 1 << 30}};

Unit ChooseUnit(int64_t size, std::string_view suffix) {
  Unit largest = kUnits[0];
  // Relies on kUnits rising in size, so the last unit that fits is the largest. Zero and negative
  // counts stay in bytes, and an unknown suffix forces nothing.
  for (const Unit& unit : kUnits) {
    if (unit.suffix == suffix) return unit;
    if (size >= unit.bytes) largest = unit;
  }
  return largest;
}

}  // namespace

std::string FormatSize(int64_t s, std::string_view suffix) {
  const Unit unit = ChooseUnit(s, suffix);
  if (unit.bytes == 1) return FormatText("{0}{1}", s, unit.suffix);
  // Rounded in tenths: 1536 bytes in K make 15, written as 1.5K.
  const double tenths = std::nearbyint(static_cast<double>(s) / static_cast<double>(unit.bytes) * 10);
  return FormatText("{0}{1}", tenths / 10, unit.suffix);
}

}  // namespace vantrobe::FormatUtil
