/*
 * Turns the distance between an item's centre and the viewport's into a change of the view's
 * scroll, then jumps or tweens there. Both centres are measured in the scroll view's own space, so
 * that they can be subtracted.
 */
#include "game/screens/widgets/center_on_item.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/text/format_text.h"

namespace tolvane {
namespace {

constexpr float kMoveTime = 0.5f;

Vec2 CentreIn(const Node& frame, Rect& rect) {
  // Laid out first, since Box() could otherwise be out of date.
  rect.LayOut();
  return Vec2(frame.ToLocal(rect.node().ToWorld(Vec3(rect.Box().Centre(), 0))));
}

}  // namespace

DEFINE_COMPONENT(CenterOnItem, Component, scrollRect);

void CenterOnItem::Move(NodeRef item, bool isMoment) {
  const Handle<ScrollView> view = scrollRect;
  const Vec2 travel = view->content->Size() - view->Viewport()->Size();
  const Vec2 from = CentreIn(view->node(), *Rect::Of(*item));
  const Vec2 to = CentreIn(view->node(), *view->Viewport());
  Log::Message(FormatText("Item Anchor Pos In Scroll: ({0:f1}, {1:f1})", from.x, from.y));
  Log::Message(FormatText("Target Anchor Pos In Scroll: ({0:f1}, {1:f1})", to.x, to.y));

  Vec2 target = view->Scroll();
  for (const int axis : {0, 1}) {
    // With 1000 of travel and an item 250 right of the middle, scroll rises by 0.25. An axis
    // without travel is left alone, which also avoids dividing by zero.
    if (travel[axis] > 0) target[axis] = Clamp01(target[axis] - (to - from)[axis] / travel[axis]);
  }
  Tween::KillAll(view);
  if (isMoment) return view->SetScroll(target);
  Tween::To(
      view, [view] { return view->Scroll(); }, [view](Vec2 at) { view->SetScroll(at); }, target, kMoveTime);
}

}  // namespace tolvane
