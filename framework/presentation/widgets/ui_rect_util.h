#pragma once

#include "engine/math/math.h"
#include "framework/base.h"

namespace engine {
class Rect;
}

namespace vantrobe {

struct UiRectUtil {
  // Where the world position of something on a screen canvas lies in a rectangle's own space.
  static Vec2 WorldPosToUIPos(const Vec3& ui_world_pos, Handle<Rect> relative_rect);
};

}  // namespace vantrobe
