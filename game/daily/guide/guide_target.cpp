/*
 * Each frame moves the hotspot onto a control found by screen and path, then fits the tip and the
 * hand to where it landed. The control is remembered until it is no longer shown, and then
 * searched for again. Position passes through screen coordinates, as the two nodes may have
 * different parents.
 */
#include "game/daily/guide/guide_target.h"

#include <algorithm>

#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "framework/presentation/panels/ui_base.h"
#include "framework/presentation/panels/ui_mananger.h"

namespace tolvane {
namespace {

constexpr float kTipMargin = 30;
constexpr float kHandReach = 220;  // down and to the right from the hotspot's centre

}  // namespace

DEFINE_COMPONENT(GuideTarget, Component, screen, control);

void GuideTarget::OnUpdate() {
  if (!found_ || !found_->IsActiveInTree()) found_ = FindControl();
  const Handle<Rect> rect = node().Need<Rect>();
  if (found_) {
    const Area area = found_->Need<Rect>()->ScreenArea();
    rect->SetPos(node().Parent()->Need<Rect>()->ScreenToLocal(area.Centre()));
    rect->SetSize(area.Size());
  }
  const Area hotspot = rect->ScreenArea();
  PlaceTip(hotspot);
  // On a screen 1080 wide, a centre at 900 would put the hand's end at 1120, so it is mirrored to
  // the left.
  const bool handFits = hotspot.Centre().x + kHandReach < kScreenArea.max.x;
  node().Need("ClickAnim")->SetLocalScale({handFits ? 1 : -1, 1, 1});
}

NodeRef GuideTarget::FindControl() const {
  const UIBase* page = UIMananger::instance().GetUIByID(screen);
  if (!page || !page->node()) return {};
  for (const Handle<Rect>& rect : page->node()->GetAllInTree<Rect>()) {
    Node& candidate = rect->node();
    if (!candidate.IsActiveInTree() || !control.ends_with(candidate.name)) continue;
    // The slash keeps "Btn" from matching "BigBtn"; the name test above only saves building paths.
    if (candidate.Path().ends_with('/' + control)) return &candidate;
  }
  return {};
}

// On the side of the hole that has more room.
void GuideTarget::PlaceTip(const Area& hotspot) {
  const Handle<Rect> tip = node().Need<Rect>("Tip");
  const Vec2 reach = tip->Size() / 2.0f + kTipMargin;
  const Vec2 centre = hotspot.Centre();
  // Half the diagonal, which clears the corners: 300 by 400 gives 250.
  const float radius = glm::length(hotspot.Size()) / 2;
  const float x = std::clamp(centre.x, reach.x, kScreenArea.max.x - reach.x) - centre.x;
  const bool isAbove = centre.y < kScreenArea.Centre().y;
  tip->SetPos({x, isAbove ? radius + reach.y : -std::max(radius, kHandReach) - reach.y});
}

}  // namespace tolvane
