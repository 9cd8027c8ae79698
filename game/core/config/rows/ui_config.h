#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

// A screen: its layout and its layer. The ID is the UIID.
struct UIConfig : Config {
  std::string KeyName, Name;   // for the reader of the table only
  std::string ABName, Prefab;  // folder and name of the layout
  int Order = 0;               // higher is drawn above; one open screen an order

  FIELDS(OPTIONAL_FIELD(KeyName), OPTIONAL_FIELD(Name), ABName, Prefab, Order)
};

}  // namespace tolvane
