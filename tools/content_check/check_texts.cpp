/*
 * Checks the language tables: it loads each language's font and texts, reports faulty rows, then
 * compares keys and placeholders with the first language. CheckTexts drives this, and LoadTexts
 * hands it a map from key to text, or nothing where the table is absent. The columns of the game's
 * tables that hold text keys are looked up in the first language's map alone, since
 * CompareLanguages already ties the others to it. FirstLanguageTexts gives other checks the same
 * map without reporting.
 */
#include <optional>

#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"
#include "framework/core/config/config_loader.h"
#include "game/core/config/rows/language_config.h"
#include "game/core/config/rows/text_config.h"
#include "game/core/localization/localization.h"
#include "tools/content_check/tool_check.h"

namespace tolvane {
namespace {

using Tables = ConfigManager;

// PopCharacter shortens text from the front, so the drop in size from rest is the byte length of
// the character just taken: 10 bytes before and 7 after make rest.substr(0, 3) the character to
// print. Glyph index 0 counts as missing, and a missing character is reported each time it occurs.
void CheckGlyphs(const RowCheck& check, const Font& font, std::string_view text) {
  while (!text.empty()) {
    const std::string_view rest = text;
    const bool isDrawable = font.GlyphOf(PopCharacter(text)).index != 0;
    check.Require(isDrawable, "the font has no {0}", rest.substr(0, rest.size() - text.size()));
  }
}

constexpr std::string_view kLanguageTable = "LanguageConfig";

// Reports the problems of the language's texts unless `reports` is false. None for a language without its
// table: the start refuses it at its row, and what it lacks follows from that.
std::optional<Texts> LoadTexts(const ConfigParser<LanguageConfig>& table, const LanguageConfig& language,
                               bool reports = true) {
  if (!ConfigLoader::HasTable(language.TextFile)) {
    if (reports) Localization::RequireTextTable(table, language, kLanguageTable);
    return std::nullopt;
  }
  const Asset<Font> font = language.FontFile.empty()
                               ? Font::Default()
                               : Assets::Load<Font>(language.FontPath + '/' + language.FontFile);
  if (reports) RowCheck("LanguageConfig", table, language).Require(font != nullptr, "has no font");

  ConfigParser<TextConfig> rows;
  ConfigLoader::LoadConfig(rows, language.TextFile);
  Texts texts;
  for (const TextConfig& row : rows.GetDatas()) {
    // The quiet path fills the same map: on a repeated key, emplace keeps the first text here as
    // it does below.
    if (!reports) {
      texts.emplace(row.KeyName, row.Text);
      continue;
    }
    const RowCheck check(language.TextFile, rows, row);
    // Without a font the rows are still read, so their keys can be compared; the missing font was
    // reported once above.
    if (font) CheckGlyphs(check, *font, row.Text);
    // This emplace also fills the map, so it must run for each row; its second is false when the
    // key was already there.
    check.Require(texts.emplace(row.KeyName, row.Text).second, "repeats the key {0}", row.KeyName);
    check.Require(!row.Text.empty(), "has no text");
  }
  return texts;
}

// Compares presence, not order or count: "{0} of {1}" matches "{1}: {0}", but not "{0}".
bool HaveSamePlaceholders(const std::string& a, const std::string& b) {
  for (const char* placeholder : {"{0}", "{1}", "{2}"}) {
    if ((a.find(placeholder) == a.npos) != (b.find(placeholder) == b.npos)) return false;
  }
  return true;
}

void CompareLanguages(const RowCheck& check, const Texts& texts, const Texts& first) {
  for (const auto& [key, text] : first) {
    const auto translation = texts.find(key);
    // Skipping here keeps the next line from dereferencing end().
    if (!check.Require(translation != texts.end(), "lacks the key {0}", key)) continue;
    check.Require(HaveSamePlaceholders(text, translation->second), "{0} has other placeholders", key);
  }
  for (const auto& entry : texts)
    check.Require(first.contains(entry.first), "{0} is not in the first language", entry.first);
}

// Each column is a pointer to a string member of T, so one template serves tables of different row
// types.
template <class T>
void CheckKeys(const Texts& texts, std::string_view name, const ConfigParser<T>& table,
               std::initializer_list<std::string T::*> columns) {
  for (const T& row : table.GetDatas()) {
    for (const auto column : columns)
      RowCheck(name, table, row).Require(texts.contains(row.*column), "no text {0}", row.*column);
  }
}

}  // namespace

Texts FirstLanguageTexts() {
  ConfigParser<LanguageConfig> table;
  ConfigLoader::LoadConfig(table, "LanguageConfig");
  // CheckTexts reports their problems.
  return table.GetDatas().empty() ? Texts()
                                  : LoadTexts(table, table.GetDatas().front(), false).value_or(Texts());
}

void CheckTexts() {
  ConfigParser<LanguageConfig> table;
  ConfigLoader::LoadConfig(table, kLanguageTable);
  const auto& languages = table.GetDatas();
  // Returning here also protects languages.front() below.
  if (!RowCheck(RowCheck::TableFile(kLanguageTable)).Require(!languages.empty(), "has no language")) return;

  const std::optional<Texts> first = LoadTexts(table, languages.front());
  for (size_t i = 1; i < languages.size(); ++i) {
    const std::optional<Texts> texts = LoadTexts(table, languages[i]);
    // With either side absent, the comparison would report each key as lacking or extra.
    if (first && texts)
      CompareLanguages(RowCheck(RowCheck::TableFile(languages[i].TextFile)), *texts, *first);
  }
  if (!first) return;
  const Texts& texts = *first;

  CheckKeys(texts, "TalentConfig", Tables::talent_configs,
            {&TalentConfig::Name, &TalentConfig::TryName, &TalentConfig::UnlockedDesc});
  CheckKeys(texts, "TalentLevelConfig", Tables::talent_level_configs, {&TalentLevelConfig::Desc});
  CheckKeys(texts, "TaskConfig", Tables::task_configs, {&TaskConfig::Name, &TaskConfig::Describe});
  CheckKeys(texts, "BranchLevelConfig", Tables::branch_level_configs, {&BranchLevelConfig::Describe});
  CheckKeys(texts, "ConditionsConfig", Tables::conditions_configs, {&ConditionsConfig::Describe});
}

}  // namespace tolvane
