#include "tools/playtest/sight.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_system.h"

namespace playtest {
namespace {

constexpr float kFaintestAlpha = 0.01f;
constexpr float kSmallestScale = 0.001f;

template <class Visit>
void WalkActive(Node& node, const Visit& visit) {
  if (!node.IsActiveInTree()) return;
  visit(node);
  for (const auto& child : node.ChildList()) WalkActive(*child, visit);
}

bool IsOnScreenCanvas(const Node& node) {
  const Handle<Canvas> canvas = Canvas::Outermost(node);
  return canvas && canvas->space == CanvasSpace::Screen;
}

bool IsFadedOrShrunk(const Node& node) {
  float alpha = 1;
  for (const Node* above = &node; above; above = above->Parent().Get()) {
    const Handle<UiGroup> group = above->Get<UiGroup>();
    if (group && group->IsEnabled()) alpha *= group->alpha;
    const Vec3 scale = glm::abs(above->LocalScale());
    if (!above->Get<Canvas>() && std::min(scale.x, scale.y) < kSmallestScale) return true;
  }
  return alpha < kFaintestAlpha;
}

}  // namespace

std::vector<NodeRef> ActiveNodes(std::string_view path) {
  const std::string ending = '/' + std::string(path);
  std::vector<NodeRef> nodes;
  for (const NodeRef root : World::Get().Roots()) {
    WalkActive(*root, [&](Node& node) {
      if (path.ends_with(node.name) && ('/' + node.Path()).ends_with(ending)) nodes.push_back(&node);
    });
  }
  return nodes;
}

bool IsShown(const Node& node) {
  if (!node.IsActiveInTree()) return false;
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
      if (IsShown(node)) nodes.push_back(&node);
    });
  }
  return nodes;
}

std::optional<Area> VisibleArea(const Node& node) {
  const Handle<Rect> rect = node.Get<Rect>();
  if (!rect || !IsOnScreenCanvas(node)) return std::nullopt;
  Area area = rect->ScreenArea().Intersect(kScreenArea);
  for (NodeRef above = node.Parent(); above; above = above->Parent()) {
    const Handle<Clipper> clipper = above->Get<Clipper>();
    if (clipper && clipper->IsEnabled()) area = area.Intersect(above->Need<Rect>()->ScreenArea());
  }
  return area.IsEmpty() ? std::nullopt : std::optional(area);
}

std::optional<Vec2> TouchPoint(const Node& node) {
  const std::optional<Area> area = VisibleArea(node);
  if (!area) return std::nullopt;
  // A button may be named by its label, or by the node that holds it.
  const NodeRef hit = UiSystem::Get().Hit(area->Centre());
  if (hit && !hit->IsWithin(node) && !node.IsWithin(*hit)) return std::nullopt;
  return area->Centre();
}

std::optional<Vec2> FindTouchPoint(std::string_view path) {
  for (const NodeRef node : ActiveNodes(path)) {
    if (const auto point = IsShown(*node) ? TouchPoint(*node) : std::nullopt) return point;
  }
  return std::nullopt;
}

}  // namespace playtest
