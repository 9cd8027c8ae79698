#pragma once

#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// For tuning hits: the key R puts `body` back at its parent's origin.
class TestHitReset : public Component {
  COMPONENT(TestHitReset)
 public:
  void Test3();

  NodeRef body;

 private:
  void OnUpdate() override;
};

}  // namespace tolvane
