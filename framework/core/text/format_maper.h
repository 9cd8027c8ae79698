#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/util/ordered_map.h"

namespace vantrobe {

// Reads named blocks from a text file. A block stands between two occurrences of its key.
class FormatMaper {
 public:
  const OrderedMap<std::string>& mapper() const { return dict_; }

  void AddKey(std::string_view key) { dict_[key]; }
  // None for a key that was never added.
  const std::string* Get(std::string_view key) const { return dict_.Find(key); }
  // A block that is not closed is dropped. Throws when the file cannot be read.
  void ReadFormator(const std::string& filename);

  std::optional<std::string> GetKeyInLine(std::string_view line) const;
  static bool IsHasKey(std::string_view line, std::string_view key) { return line.find(key) != line.npos; }
  static std::string_view GetStringAfterKey(std::string_view line, std::string_view key);
  static std::string_view GetStringBeforeKey(std::string_view line, std::string_view key);

 private:
  OrderedMap<std::string> dict_;
};

}  // namespace vantrobe
