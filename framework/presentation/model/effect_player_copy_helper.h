#pragma once

#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// For template authors: copies the effect definitions of one model onto another.
class EffectPlayerCopyHelper : public Component {
  COMPONENT(EffectPlayerCopyHelper)

 public:
  void Copy();

  bool isDeleteExist = true;
  NodeRef copyFrom;
  NodeRef copyTo;  // none: this component's node
};

}  // namespace vantrobe
