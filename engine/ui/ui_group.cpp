/*
 * Gathers the fade of a node by walking from it up through its parents.
 */
#include "engine/ui/ui_group.h"

#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace engine {

DEFINE_COMPONENT(UiGroup, Component, alpha, blocksTouches, interactable);

float FadeOf(const Node& node) {
  float alpha = 1;
  for (const Node* above = &node; above; above = above->Parent().Get()) {
    const Handle<UiGroup> group = above->Get<UiGroup>();
    // Nested groups compound: 0.5 below 0.5 gives 0.25. With no enabled group the result stays 1.
    if (group && group->IsEnabled()) alpha *= group->alpha;
  }
  return alpha;
}
DEFINE_COMPONENT(Clipper, Component);

void Clipper::OnCreated() { Rect::Of(node()); }

}  // namespace engine
