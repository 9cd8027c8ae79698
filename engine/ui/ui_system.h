#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/math/math.h"
#include "engine/scene/running_list.h"

namespace engine {

class Canvas;
class Layout;
class Rect;

// Keeps the UI laid out and finds what lies under a point. None of it needs a screen.
// For pointers see PointerDispatcher.
class UiSystem : public Service<UiSystem> {
 public:
  // The nodes that catch a touch at this point of the virtual screen, topmost first.
  std::vector<NodeRef> HitAll(Vec2 screenPoint);
  NodeRef Hit(Vec2 screenPoint);
  // The outermost screen canvases that are shown, from the back to the front.
  std::vector<Handle<Canvas>> ScreenCanvases();

  // The last step of a frame before it is drawn.
  void LayOut();

  // Components put themselves here when they start running.
  RunningList<Canvas> canvases;
  RunningList<Rect> rects;
  RunningList<Layout> layouts;
};

}  // namespace engine
