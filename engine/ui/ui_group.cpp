#include "engine/ui/ui_group.h"

#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"

namespace engine {

DEFINE_COMPONENT(UiGroup, Component, alpha, blocksTouches, interactable);
DEFINE_COMPONENT(Clipper, Component);

void Clipper::OnCreated() { Rect::Of(node()); }

}  // namespace engine
