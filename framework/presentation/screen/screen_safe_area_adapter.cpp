#include "framework/presentation/screen/screen_safe_area_adapter.h"

#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"
#include "framework/presentation/screen/screen_safe_area.h"

namespace vantrobe {

DEFINE_COMPONENT(ScreenSafeAreaAdapter, Component, isReplaceGlobalPad, maxRightUpPad, maxLeftBottomPad);

void ScreenSafeAreaAdapter::OnStart() {
  const Handle<ScreenSafeArea> watcher = ScreenSafeArea::instance();
  // A layout that is looked at on its own has no watcher, and no notch to avoid.
  if (!watcher) return;
  Adapt(watcher->safeArea());
  watcher->onSafeAreaChange.Add(this, [this, watcher] { Adapt(watcher->safeArea()); });
}

void ScreenSafeAreaAdapter::Adapt(const Vec4& area) {
  const Vec2 lowPad = isReplaceGlobalPad ? maxLeftBottomPad : ScreenSafeArea::instance()->maxLeftBottomPad;
  const Vec2 highPad = isReplaceGlobalPad ? maxRightUpPad : ScreenSafeArea::instance()->maxRightUpPad;
  const Vec2 low(area.x, area.y), high = low + Vec2(area.z, area.w);
  Rect::Of(node())->SetOffsets(glm::min(low, lowPad), glm::max(high - kScreenArea.max, highPad));
}

}  // namespace vantrobe
