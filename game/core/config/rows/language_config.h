#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

// A language.
struct LanguageConfig : Config {
  std::string Key;  // what the save record stores
  std::string Name;
  int Index = 0;                        // place in the settings panel
  std::string TextFile;                 // its table of TextConfig rows
  std::string FontPath, FontFile;       // empty: widgets keep their own font
  std::vector<int> ForSystemLanguages;  // device language codes that choose it; empty for the fallback

  FIELDS(Key, Name, Index, TextFile, OPTIONAL_FIELD(FontPath), OPTIONAL_FIELD(FontFile), ForSystemLanguages)
};

}  // namespace tolvane
