/*
 * Finds the nodes under a point by walking the trees of the screen canvases in drawing order and
 * then reversing the result. The canvases, rects and layouts come from the running lists. LayOut
 * places all rects before the first layout runs.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

// Graphics and controls are asked first and their answer is final: a graphic with blocksTouches
// off catches nothing, even if its class is a listener as well.
bool CatchesTouches(Component& component) {
  if (!component.IsEnabled()) return false;
  if (const auto* graphic = dynamic_cast<Graphic*>(&component)) return graphic->blocksTouches;
  if (const auto* control = dynamic_cast<Control*>(&component)) return control->CatchesTouches();
  return dynamic_cast<PressListener*>(&component) || dynamic_cast<DragListener*>(&component) ||
         dynamic_cast<HoverListener*>(&component) || dynamic_cast<SelectionListener*>(&component);
}

// Appends in drawing order.
void CollectHits(Node& node, const ScreenSpace& space, Vec2 point, std::vector<NodeRef>& hits) {
  if (!node.IsActiveSelf()) return;
  const Handle<UiGroup> group = node.Get<UiGroup>();
  // Leaves out the whole branch, so a group further down cannot bring its nodes back.
  if (group && group->IsEnabled() && !group->blocksTouches) return;

  // A node without a Rect is no target itself and clips nothing, but its children are still
  // searched.
  if (const Handle<Rect> rect = node.Get<Rect>()) {
    const std::optional<Vec2> local = space.ToLocal(node, point);
    if (local && rect->Box().Contains(*local)) {
      const auto& parts = node.ComponentList();
      if (std::any_of(parts.begin(), parts.end(), [](const auto& part) { return CatchesTouches(*part); })) {
        hits.push_back(&node);
      }
    } else if (const Handle<Clipper> clipper = node.Get<Clipper>(); clipper && clipper->IsEnabled()) {
      // Only an enabled clipper cuts off the children. Without one they can be hit outside their
      // parent's rectangle.
      return;
    }
  }
  // Children follow their parent, and later siblings follow earlier ones, as they are drawn.
  for (const auto& child : node.ChildList()) CollectHits(*child, space, point, hits);
}

}  // namespace

std::vector<NodeRef> UiSystem::HitAll(Vec2 screenPoint) {
  std::vector<NodeRef> hits;
  // The mouse reaches the bars beside the picture, where controls that have slid away lie unseen.
  if (glm::clamp(screenPoint, kScreenArea.min, kScreenArea.max) != screenPoint) return hits;
  for (const Handle<Canvas>& canvas : ScreenCanvases()) {
    CollectHits(canvas->node(), ScreenSpace(canvas->node()), screenPoint, hits);
  }
  // A panel, its button and the button's label were collected in that order and come out as label,
  // button, panel.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

NodeRef UiSystem::Hit(Vec2 screenPoint) {
  const std::vector<NodeRef> hits = HitAll(screenPoint);
  return hits.empty() ? NodeRef() : hits.front();
}

std::vector<Handle<Canvas>> UiSystem::ScreenCanvases() {
  std::vector<Handle<Canvas>> shown;
  canvases.ForEach([&](Canvas& canvas) {
    // A nested canvas is walked as part of the outer one, so listing it too would report its nodes
    // twice.
    if (canvas.space == CanvasSpace::Screen && Canvas::Outermost(canvas.node()).Get() == &canvas) {
      shown.push_back(&canvas);
    }
  });
  // Stable, so canvases with the same sortingOrder keep their order from the running list.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a->sortingOrder < b->sortingOrder; });
  return shown;
}

void UiSystem::LayOut() {
  rects.ForEach([](Rect& rect) { rect.Place(); });
  layouts.ForEach([](Layout& layout) { layout.Run(); });
}

}  // namespace engine
