#include "framework/presentation/screen/screen_adapter.h"

#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"

namespace vantrobe {

DEFINE_COMPONENT(ScreenAdapter, Component);

void ScreenAdapter::Adapt(int leftInset, int rightInset, int topInset, int bottomInset) {
  Rect::Of(node())->SetOffsets(Vec2(leftInset, bottomInset), -Vec2(rightInset, topInset));
}

}  // namespace vantrobe
