#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

// One text of a language.
struct TextConfig : Config {
  std::string KeyName;
  std::string Text;  // a backslash and an "n" stand for a line break

  FIELDS(KeyName, Text)
};

}  // namespace tolvane
