#pragma once

#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// Numbers a node for the code that collects such markers.
class Identify : public Component {
  COMPONENT(Identify)

 public:
  int value = 0;
};

}  // namespace vantrobe
