/*
 * Defines the component that links a node to its game object; it has no behaviour.
 */
#include "game/core/objects/scene_object_view.h"

#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(SceneObjectView, Component);

}  // namespace tolvane
