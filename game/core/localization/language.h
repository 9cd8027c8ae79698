#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "game/base.h"
#include "game/core/config/rows/language_config.h"

namespace engine {
class Font;
}

namespace tolvane {

// One language. It holds its texts only between Load and Unload.
class Language {
 public:
  explicit Language(const LanguageConfig& row) : config(row) {}

  const std::string& ID() const { return config.Key; }
  // Of two rows with one key, the first counts.
  void Load();
  void Unload() { text_map_.clear(); }
  // An unknown key is logged and returned.
  std::string GetText(std::string_view key) const;
  // The text, or none when the key is unknown or the last Load found a mistake in the table; logs nothing.
  // For words about damaged content, which must not trust a table that was refused.
  std::optional<std::string> FindIntactText(std::string_view key) const;
  // None when widgets keep their own.
  Asset<Font> GetFont() const;

  const LanguageConfig config;

 private:
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> text_map_;
  bool is_damaged_ = false;
};

}  // namespace tolvane
