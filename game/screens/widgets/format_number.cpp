/*
 * Turns numbers into short display strings, by unit suffix, by thousands separators or by trimming
 * decimals.
 */
#include "game/screens/widgets/format_number.h"

#include <cmath>

#include "framework/core/text/format_text.h"

namespace tolvane {
namespace {

struct Unit {
  double size;
  char suffix;
};
constexpr Unit kUnits[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};

std::string WithSeparators(double number) {
  const long long whole = std::llround(number);
  std::string text = std::to_string(std::llabs(whole));
  // Works from the right, so an inserted comma does not shift the places still to come.
  for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, 1, ',');
  return whole < 0 ? '-' + text : text;
}

}  // namespace

std::string FormatNumber::SysConvert(double number) {
  for (const Unit& unit : kUnits) {
    // Negative numbers fail every unit and are written out with separators.
    if (!(number >= unit.size)) continue;
    // Rounds to hundredths of the unit: 1234 becomes 123 hundredths, shown as "1.23K".
    const double shown = std::round(number / (unit.size / 100)) / 100;
    const bool isShort = shown < 10 || std::fmod(shown, 10) == 0;
    return vantrobe::ToText(shown, isShort ? "" : "f2") + unit.suffix;
  }
  return WithSeparators(number);
}

std::string FormatNumber::DoubleConvert(float number) {
  const double tenThousandths = std::round(number * 1e4);
  // Rounding first hides float noise. 1.25 gives 12500, not a whole tenth, so two decimals; 1.5
  // gives 15000, so one; 2 gives 20000, so none.
  if (std::fmod(tenThousandths, 1e3) != 0) return vantrobe::ToText(number, "f2");
  return vantrobe::ToText(number, std::fmod(tenThousandths, 1e4) != 0 ? "f1" : "f0");
}

}  // namespace tolvane
