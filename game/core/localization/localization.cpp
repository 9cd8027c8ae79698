/*
 * Keeps the list of languages and sends each lookup to the active one. ChangeLanguage swaps the
 * loaded texts and then notifies the observers, which fetch their texts and fonts again through
 * the lookups here.
 */
#include "game/core/localization/localization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "framework/core/config/config_loader.h"
#include "framework/core/config/config_parser.h"
#include "framework/core/config/content_report.h"
#include "framework/core/text/format_text.h"

namespace tolvane {

void Localization::LoadLanguages(std::string_view configFile) {
  ConfigParser<LanguageConfig> table(EmptyTable::kRefused);
  ConfigLoader::LoadConfig(table, configFile);
  for (const LanguageConfig& row : table.GetDatas()) {
    // Found out only when the language is chosen, and then at the file that is not there.
    RequireTextTable(table, row, configFile);
    // The language is added even when its text table is missing; the problem is only reported, and
    // Load later marks the language as damaged.
    AddLanguage(std::make_shared<Language>(row));
  }
}

bool Localization::RequireTextTable(const ConfigParser<LanguageConfig>& table, const LanguageConfig& row,
                                    std::string_view configFile) {
  if (ConfigLoader::HasTable(row.TextFile)) return true;
  ContentReport::Add(ConfigLoader::FileOf(configFile), table.LineOf(row.ID),
                     FormatText("TextFile names {0}, which is no table", row.TextFile));
  return false;
}

// The first language that lists the device's code wins, then the first with no codes, then the
// first of all. With codes {10}, {} and {23}, device code 23 picks the third, 40 the second.
std::string Localization::AutoDetectLanguage() const {
  if (languages.empty()) return {};
  const Language* fallback = nullptr;
  for (const auto& language : languages) {
    const std::vector<int>& codes = language->config.ForSystemLanguages;
    if (std::count(codes.begin(), codes.end(), Device::Get().systemLanguage) > 0) return language->ID();
    if (codes.empty() && !fallback) fallback = language.get();
  }
  return fallback ? fallback->ID() : languages.front()->ID();
}

void Localization::ChangeLanguage(std::string_view languageId) {
  const std::shared_ptr<Language> language = GetLanguage(languageId);
  if (!language) return Log::Error("not find language by id " + std::string(languageId));
  // Choosing the active language again neither reloads its table nor notifies anyone.
  if (language == active_language_) return;

  // The old texts go before the new ones are loaded, so two languages' texts are not held at once.
  if (active_language_) active_language_->Unload();
  language->Load();
  // Must be set before Notify, because observers may read the new texts inside that call.
  active_language_ = language;
  Notify(0);
}

std::string Localization::GetText(std::string_view key) const {
  return active_language_ ? active_language_->GetText(key) : std::string(key);
}

Asset<Font> Localization::GetFont() const { return active_language_ ? active_language_->GetFont() : nullptr; }

// GetText returns an unknown key itself, so in that case the key is what gets parsed.
ABAsset Localization::GetABAsset(std::string_view key) const { return ABAsset::ParseFromStr(GetText(key)); }

Asset<Sprite> Localization::GetSprite(std::string_view key) const {
  const ABAsset asset = GetABAsset(key);
  return ResourceManager::instance().LoadSprite(asset.ab, asset.prefab);
}

std::string Localization::GetLocalAssetPath(std::string_view path) const {
  return active_language_ ? std::string(path) + "_" + active_language_->ID() : std::string(path);
}

std::shared_ptr<Language> Localization::GetLanguage(std::string_view id) const {
  // Of two languages with the same id, the earlier in the list is found, so sorting the list can
  // change which one that is.
  const auto found = std::find_if(languages.begin(), languages.end(),
                                  [id](const auto& language) { return language->ID() == id; });
  return found == languages.end() ? nullptr : *found;
}

}  // namespace tolvane
