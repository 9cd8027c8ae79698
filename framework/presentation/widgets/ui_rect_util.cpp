/*
 * Goes by way of the screen: world position to screen point, then screen point to the rectangle's
 * local space.
 */
#include "framework/presentation/widgets/ui_rect_util.h"

#include "engine/ui/rect.h"
#include "engine/ui/screen_space.h"

namespace vantrobe {

Vec2 UiRectUtil::WorldPosToUIPos(const Vec3& ui_world_pos, Handle<Rect> relative_rect) {
  return relative_rect->ScreenToLocal(ScreenSpace::Around(relative_rect->node()).FromWorld(ui_world_pos));
}

}  // namespace vantrobe
