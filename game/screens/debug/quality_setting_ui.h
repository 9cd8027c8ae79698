#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// The debug menu's row of graphics qualities, with a marker on the one in use.
class QualitySettingUI {
 public:
  void Create(NodeRef root);
  void OnOpen();

 private:
  void OnChangeQuality(int index);

  NodeRef root_, select_sign_;
};

}  // namespace tolvane
