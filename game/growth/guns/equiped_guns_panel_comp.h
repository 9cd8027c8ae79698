#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// A toggle that takes a gun out when it is switched on.
struct EquipedGunComp {
  static void Create(NodeRef node, int gunid);
};

// A row of such toggles, "Gun1Btn", "Gun2Btn" and so on, for as many of the equipped guns as it has room for.
struct EquipedGunsPanelComp {
  static void Create(NodeRef node);
};

}  // namespace tolvane
