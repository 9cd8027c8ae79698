#pragma once

#include "engine/scene/component.h"
#include "game/base.h"

namespace engine {
class ScrollView;
}

namespace tolvane {

// Scrolls a list until an item is in the middle of its viewport, or as near as the list's ends allow.
class CenterOnItem final : public Component {
  COMPONENT(CenterOnItem)

 public:
  // `item` lies inside the content. The move takes half a second, or no time with `isMoment`.
  void Move(NodeRef item, bool isMoment);

  Handle<ScrollView> scrollRect;
};

}  // namespace tolvane
