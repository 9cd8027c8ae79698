#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/config/ab_asset.h"
#include "framework/core/config/config_parser.h"
#include "framework/core/events/subject.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/singleton.h"
#include "game/core/localization/language.h"

namespace tolvane {

// The languages and the texts of the active one. Observers hear of every change of language.
// While none is active, a key stands for its own text.
class Localization : public Subject, public Singleton<Localization> {
 public:
  // Appends a language for each row of the table.
  void LoadLanguages(std::string_view configFile);
  // Whether the language's TextFile is a table; when it is not, a problem at the language's row of the
  // table `configFile`, which `table` has read. The start and the content check both ask this.
  static bool RequireTextTable(const ConfigParser<LanguageConfig>& table, const LanguageConfig& row,
                               std::string_view configFile);
  void AddLanguage(std::shared_ptr<Language> lan) { languages.push_back(std::move(lan)); }
  // The id that suits the device; empty without languages.
  std::string AutoDetectLanguage() const;
  bool HasLanguage(std::string_view languageId) const { return GetLanguage(languageId) != nullptr; }
  // An unknown id is logged and changes nothing.
  void ChangeLanguage(std::string_view languageId);
  const Language* activeLanguage() const { return active_language_.get(); }

  std::string GetText(std::string_view key) const;
  Asset<Font> GetFont() const;
  // For keys whose text is "folder*name".
  ABAsset GetABAsset(std::string_view key) const;
  Asset<Sprite> GetSprite(std::string_view key) const;
  // The active language's variant of a folder: "UI/Banners_en".
  std::string GetLocalAssetPath(std::string_view path) const;
  template <class T>
  Asset<T> GetLocalAsset(std::string_view path, std::string_view res) const {
    return ResourceManager::instance().LoadAsset<T>(GetLocalAssetPath(path), res);
  }

  // In the table's order, until the settings panel sorts them.
  std::vector<std::shared_ptr<Language>> languages;

 private:
  std::shared_ptr<Language> GetLanguage(std::string_view id) const;

  std::shared_ptr<Language> active_language_;
};

}  // namespace tolvane
