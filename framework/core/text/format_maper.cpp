/*
 * Collects the text between two occurrences of a key, across lines if need be, into dict_. Keys
 * must be added before ReadFormator runs, since GetKeyInLine knows no others. With the key K, the
 * lines "Kone" and "twoK" give "one\ntwo".
 */
#include "framework/core/text/format_maper.h"

#include <utility>

#include "framework/core/text/read_text.h"

namespace vantrobe {

void FormatMaper::ReadFormator(const std::string& filename) {
  const std::string text = ReadWholeFile(filename);
  std::optional<std::string> open_key;
  std::string block;
  for (std::string_view line : SplitLines(text)) {
    if (!open_key) {
      open_key = GetKeyInLine(line);
      if (!open_key) continue;
      line = GetStringAfterKey(line, *open_key);
    }
    // Without the key in the line, find gives npos and the whole line is taken.
    block += GetStringBeforeKey(line, *open_key);
    if (IsHasKey(line, *open_key)) {
      // Emptying the block readies it for the next key. Whatever follows the closing key on this
      // line is ignored.
      dict_[*open_key] = std::exchange(block, {});
      open_key.reset();
    } else {
      block += '\n';
    }
  }
}

std::optional<std::string> FormatMaper::GetKeyInLine(std::string_view line) const {
  for (const auto& [key, text] : dict_) {
    if (IsHasKey(line, key)) return key;
  }
  return std::nullopt;
}

std::string_view FormatMaper::GetStringAfterKey(std::string_view line, std::string_view key) {
  return IsHasKey(line, key) ? line.substr(line.find(key) + key.size()) : std::string_view();
}

std::string_view FormatMaper::GetStringBeforeKey(std::string_view line, std::string_view key) {
  return line.substr(0, line.find(key));
}

}  // namespace vantrobe
