/*
 * Works out what a player could see and touch from the scene, the rectangles and the hit test as
 * they are at the call; nothing is kept between calls. A search goes by path, then by IsShown,
 * then by a touch point: VisibleArea cuts the rectangle down to what clippers and screen leave,
 * and TouchPoint asks the hit test whether its centre is free. PressAt answers the other question,
 * whether the node that gets a press there would act on it. WhyUnreachable goes through both to
 * word a message.
 */
#include "tools/playtest/sight.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_system.h"

namespace playtest {
namespace {

constexpr float kFaintestAlpha = 0.01f;
constexpr float kSmallestScale = 0.001f;

// Visits a node before its children, and leaves out everything below an inactive one.
template <class Visit>
void WalkActive(Node& node, const Visit& visit) {
  if (!node.IsActiveInTree()) return;
  visit(node);
  for (const auto& child : node.ChildList()) WalkActive(*child, visit);
}

// The outermost canvas decides, so a canvas nested in a screen canvas counts as part of it.
bool IsOnScreenCanvas(const Node& node) {
  const Handle<Canvas> canvas = Canvas::Outermost(node);
  return canvas && canvas->space == CanvasSpace::Screen;
}

bool IsFadedOrShrunk(const Node& node) {
  // One tiny scale on the way up hides the node, in x or y alone. The sign is dropped first, so a
  // node mirrored by a scale of -1 is not taken for a shrunk one.
  for (const Node* above = &node; above; above = above->Parent().Get()) {
    const Vec3 scale = glm::abs(above->LocalScale());
    if (!above->Get<Canvas>() && std::min(scale.x, scale.y) < kSmallestScale) return true;
  }
  return FadeOf(node) < kFaintestAlpha;
}

// It only holds others together.
bool IsHolder(const Node& node) {
  // Without a Rect, or off the screen canvases, a node is no holder, and ReachPoint does not look
  // below it.
  const Handle<Rect> rect = node.Get<Rect>();
  return rect && IsOnScreenCanvas(node) && rect->ScreenArea().IsEmpty();
}

// The node that a press at that point goes to, as the pointer dispatcher finds it, and whether it acts
// there: a control that is not interactable, or lies in a group that is not, ignores it, and so does one
// that has only just come into sight.
struct Press {
  NodeRef node;
  // Stays true where nothing listens. It is false only together with a node, which WhyUnreachable
  // relies on when it names that node.
  bool isLive = true;
  bool isComingIntoSight = false;
};

// Climbs from the node that is hit to the first one with a running listener. That one gets the
// press even if it ignores it, so the search does not go on to its parents.
Press PressAt(Vec2 point) {
  for (NodeRef at = UiSystem::Get().Hit(point); at; at = at->Parent()) {
    Press press{at, false};
    bool listens = false;
    for (const auto& component : at->ComponentList()) {
      if (!component->IsRunning() || !dynamic_cast<const PressListener*>(component.get())) continue;
      listens = true;
      const auto* control = dynamic_cast<const Control*>(component.get());
      // A listener that is not a control has no such state and acts at once. One live listener
      // makes the whole node live.
      const bool isUsable = !control || control->IsUsable();
      press.isLive |= isUsable && (!control || control->IsInSight());
      press.isComingIntoSight |= isUsable && control && !control->IsInSight();
    }
    if (listens) return press;
  }
  return {};
}

bool TakesTouchAt(const Node& node, Vec2 point) {
  // No hit means that nothing covers the point. Otherwise one of the two nodes must lie within the
  // other; a sibling on top counts as a cover.
  const NodeRef hit = UiSystem::Get().Hit(point);
  // A button may be named by its label, or by the node that holds it.
  return !hit || hit->IsWithin(node) || node.IsWithin(*hit);
}

// A node without a size is reached through the first shown node below it that a finger can reach.
std::optional<Vec2> ReachPoint(const Node& node) {
  if (!IsHolder(node)) return TouchPoint(node);
  for (const auto& child : node.ChildList()) {
    // A child that is hidden or covered does not end the search, and a child that is itself a
    // holder is searched in turn.
    if (const auto point = IsShown(*child) ? ReachPoint(*child) : std::nullopt) return point;
  }
  return std::nullopt;
}

}  // namespace

std::vector<NodeRef> ActiveNodes(std::string_view path) {
  const std::string ending = '/' + std::string(path);
  std::vector<NodeRef> nodes;
  for (const NodeRef root : World::Get().Roots()) {
    WalkActive(*root, [&](Node& node) {
      // The slash in front of both makes whole names match: `Panel/Start` fits `Menu/Panel/Start`
      // but not `Menu/SidePanel/Start`. The test of the name alone comes first and spares building
      // the full path of nodes that cannot match.
      if (path.ends_with(node.name) && ('/' + node.Path()).ends_with(ending)) nodes.push_back(&node);
    });
  }
  return nodes;
}

bool IsShown(const Node& node) {
  if (!node.IsActiveInTree()) return false;
  // Off the screen canvases being active is enough; whether a camera has the node in view is not
  // looked at.
  if (!IsOnScreenCanvas(node)) return true;
  if (IsFadedOrShrunk(node)) return false;
  // A node without a size only holds others together.
  const Handle<Rect> rect = node.Get<Rect>();
  return !rect || rect->ScreenArea().IsEmpty() || VisibleArea(node);
}

NodeRef FindShown(std::string_view path) {
  for (const NodeRef node : ActiveNodes(path)) {
    if (IsShown(*node)) return node;
  }
  return {};
}

std::vector<NodeRef> ShownUi() {
  std::vector<NodeRef> nodes;
  for (const Handle<Canvas> canvas : UiSystem::Get().ScreenCanvases()) {
    WalkActive(canvas->node(), [&](Node& node) {
      // The walk goes on below a node that is not shown, so a child that reaches out of its
      // parent's clipped rectangle is still judged by itself.
      if (IsShown(node)) nodes.push_back(&node);
    });
  }
  return nodes;
}

std::optional<Area> ClippedArea(const Node& node) {
  const Handle<Rect> rect = node.Get<Rect>();
  if (!rect || !IsOnScreenCanvas(node)) return std::nullopt;
  Area area = rect->ScreenArea();
  // Starts at the parent, since a clipper cuts what lies below it and not its own node.
  for (NodeRef above = node.Parent(); above; above = above->Parent()) {
    const Handle<Clipper> clipper = above->Get<Clipper>();
    if (clipper && clipper->IsEnabled()) area = area.Intersect(above->Need<Rect>()->ScreenArea());
  }
  return area.IsEmpty() ? std::nullopt : std::optional(area);
}

std::optional<Area> VisibleArea(const Node& node) {
  const std::optional<Area> area = ClippedArea(node);
  if (!area || area->Intersect(kScreenArea).IsEmpty()) return std::nullopt;
  return area->Intersect(kScreenArea);
}

std::optional<Vec2> TouchPoint(const Node& node) {
  const std::optional<Area> area = VisibleArea(node);
  if (!area || !TakesTouchAt(node, area->Centre())) return std::nullopt;
  return area->Centre();
}

std::optional<Vec2> FindTouchPoint(std::string_view path) {
  for (const NodeRef node : ActiveNodes(path)) {
    if (const auto point = IsShown(*node) ? ReachPoint(*node) : std::nullopt) return point;
  }
  return std::nullopt;
}

bool IsLiveAt(Vec2 point) { return PressAt(point).isLive; }

bool IsComingIntoSightAt(Vec2 point) { return PressAt(point).isComingIntoSight; }

// Makes the tests in the order in which a tap would fail them: no rectangle, covered, not live.
// For a holder it explains the first shown child that has a visible area or is a holder too.
std::string WhyUnreachable(const Node& node) {
  if (IsHolder(node)) {
    for (const auto& child : node.ChildList()) {
      if (IsShown(*child) && (IsHolder(*child) || VisibleArea(*child))) return WhyUnreachable(*child);
    }
    return node.Path() + " holds nothing on the screen";
  }
  const std::optional<Area> area = VisibleArea(node);
  if (!area) return node.Path() + " has no rectangle on the screen";
  const Vec2 point = area->Centre();
  // Something was hit if this test fails, as it passes when there is no hit, so there is a node to
  // name.
  if (!TakesTouchAt(node, point)) return node.Path() + " is covered by " + UiSystem::Get().Hit(point)->Path();
  const Press press = PressAt(point);
  return press.isLive ? node.Path() + " can be reached" : press.node->Path() + " is not live";
}

}  // namespace playtest
