#include "framework/presentation/panels/ui_event_listener.h"

#include "engine/scene/define_component.h"

namespace vantrobe {

DEFINE_COMPONENT(UIEventListener, Component);

Handle<UIEventListener> UIEventListener::Get(NodeRef node) { return node->GetOrAdd<UIEventListener>(); }

}  // namespace vantrobe
