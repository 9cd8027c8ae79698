/*
 * Fills one language's texts from its table and answers lookups by key. Load also records whether
 * the table had problems, and FindIntactText relies on that mark while GetText ignores it.
 */
#include "game/core/localization/language.h"

#include "engine/ui/text/font.h"
#include "framework/core/config/config_loader.h"
#include "framework/core/config/config_parser.h"
#include "framework/core/config/content_report.h"
#include "framework/core/log/log_system.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/config/rows/text_config.h"

namespace tolvane {
namespace {

std::string WithLineBreaks(std::string text) {
  // A backslash and an n, two characters, as typed in the table. Each pair shrinks to one line
  // feed, which cannot match again, so the search may go on from the same place.
  constexpr std::string_view kWritten = "\\n";
  for (size_t at = 0; (at = text.find(kWritten, at)) != std::string::npos;)
    text.replace(at, kWritten.size(), "\n");
  return text;
}

}  // namespace

void Language::Load() {
  // Localization::LoadLanguages refuses such a language at its own row; its texts stay empty.
  if (!ConfigLoader::HasTable(config.TextFile)) {
    is_damaged_ = true;
    return;
  }
  ConfigParser<TextConfig> table(EmptyTable::kRefused);
  // The problem list is shared with other content, so only its growth tells about this table: 3
  // before and 4 after means damaged.
  const size_t problemsBefore = ContentReport::Problems().size();
  ConfigLoader::LoadConfig(table, config.TextFile);
  is_damaged_ = ContentReport::Problems().size() > problemsBefore;
  // Existing keys are not overwritten, so Unload must come before a second Load, or the old texts
  // would stay.
  for (const TextConfig& row : table.GetDatas()) text_map_.emplace(row.KeyName, WithLineBreaks(row.Text));
}

std::string Language::GetText(std::string_view key) const {
  if (const auto entry = text_map_.find(key); entry != text_map_.end()) return entry->second;
  LogSystem::Error("not find text by key {0}", key);
  return std::string(key);
}

std::optional<std::string> Language::FindIntactText(std::string_view key) const {
  const auto entry = text_map_.find(key);
  if (is_damaged_ || entry == text_map_.end()) return std::nullopt;
  return entry->second;
}

Asset<Font> Language::GetFont() const {
  if (config.FontFile.empty()) return nullptr;
  return ResourceManager::instance().LoadAsset<Font>(config.FontPath, config.FontFile);
}

}  // namespace tolvane
