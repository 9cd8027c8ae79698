#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/base.h"
#include "game/core/config/rows/scene_item_config.h"

namespace tolvane {

class DropItem;
class SceneObject;
class ThrowObject;

// Tells a shot what it has hit. It sits on the collider's own node; the link that fits the type is set.
class SceneObjectView : public Component {
  COMPONENT(SceneObjectView)
 public:
  EnumSceneObjectType objectType{};
  std::weak_ptr<DropItem> item;
  std::weak_ptr<ThrowObject> throwObj;
  std::weak_ptr<SceneObject> sceneObj;
};

}  // namespace tolvane
