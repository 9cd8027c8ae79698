/*
 * Maps a locale name to a language number by its leading code; for Chinese, marks elsewhere in the
 * name choose between the two scripts.
 */
#include "engine/host/device.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace engine {
namespace {

// ISO 639-1 codes in the order of the language numbers. Chinese (6) is told apart by its script instead.
constexpr std::string_view kLanguages[] = {
    "af", "ar", "eu", "be",          "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo",       "fi",
    "fr", "de", "el", "he",          "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no nb nn", "pl",
    "pt", "ro", "ru", "sh sr hr bs", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

constexpr std::string_view kTraditionalMarks[] = {"TW", "HK", "MO", "Hant"};

}  // namespace

int LanguageOfLocale(std::string_view locale) {
  // "pt_BR.UTF-8" gives "pt"; a name with no such separator is taken whole.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  if (language == "zh") {
    const auto isIn = [&](std::string_view mark) { return locale.find(mark) != locale.npos; };
    return std::ranges::any_of(kTraditionalMarks, isIn) ? kLanguageChineseTraditional
                                                        : kLanguageChineseSimplified;
  }
  for (int number = 0; number < std::ssize(kLanguages); ++number) {
    // The position in the table is the answer: "nb" is in "no nb nn" and gives 26. Whole words are
    // compared, so an empty code matches nothing and ends as unknown.
    if (std::ranges::count(Words(kLanguages[number]), language) > 0) return number;
  }
  return kLanguageUnknown;
}

}  // namespace engine
