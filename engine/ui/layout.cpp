/*
 * Runs layouts over the node tree in two directions: upwards, to settle whatever decides one
 * rectangle's size, and downwards, to settle a whole subtree. Both end in the same run, which
 * sizes the items, lets the layouts below them finish, fits its own rectangle to the result and
 * then places the items. Derived layouts supply the sizing, measuring and placing.
 */
#include "engine/ui/layout.h"

#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

Layout* EnabledLayoutOn(const Node& node) {
  Layout* layout = node.Get<Layout>().Get();
  return layout && layout->IsEnabled() ? layout : nullptr;
}

void RunInChildren(const Node& node) {
  for (const auto& child : node.ChildList()) {
    if (child->IsActiveSelf()) Layout::RunBelow(*child);
  }
}

}  // namespace

DEFINE_COMPONENT(OutsideLayout, Component);
DEFINE_COMPONENT(FitText, Layout);

void Layout::ListFields(FieldList& fields) { LIST_FIELDS(fields, padding, fit); }

void Layout::OnCreated() { Rect::Of(node()); }

void Layout::OnEnabled() { UiSystem::Get().layouts.Add(this); }

// Goes to the root first, because a parent's layout may change the size that this rectangle's own
// layout starts from.
void Layout::RunAbove(Rect& rect) {
  if (Rect* parent = rect.ParentRect()) RunAbove(*parent);
  rect.Place();
  if (Layout* layout = EnabledLayoutOn(rect.node())) layout->Run();
}

void Layout::RunBelow(Node& node) {
  // Run visits the children itself. A disabled layout is passed over, but the layouts below it
  // still run.
  if (Layout* layout = EnabledLayoutOn(node)) return layout->Run();
  RunInChildren(node);
}

void Layout::Run() {
  Rect& rect = *Rect::Of(node());
  // Worked out anew at each call, since fitting changes the box between measuring and placing.
  const auto room = [&] { return rect.Box().Size() - padding.Total(); };
  const Items items = CollectItems();
  SizeItems(items, room());
  RunInChildren(node());
  if (fit != Fit::None) {
    const Vec2 wanted = Measure(items, room()) + padding.Total();
    if (Fits(0)) rect.SetWidth(wanted.x);
    if (Fits(1)) rect.SetHeight(wanted.y);
  }
  PlaceItems(items, room());
}

Layout::Items Layout::CollectItems() const {
  Items items;
  for (const auto& child : node().ChildList()) {
    if (!child->IsActiveSelf() || child->Get<OutsideLayout>()) continue;
    if (const Handle<Rect> rect = child->Get<Rect>()) items.push_back(rect.Get());
  }
  return items;
}

void Layout::PlaceItem(Rect& item, Vec2 corner) const {
  const Area parent = item.ParentBox();
  const Area box = item.BoxIn(parent);
  const Vec2 topLeft(parent.min.x + padding.low.x + corner.x, parent.max.y - padding.high.y - corner.y);
  // SetPos counts from the anchor to the pivot, so the item's own top left, relative to its pivot,
  // and the anchor point are both taken off.
  item.SetPos(topLeft - box.At({0, 1}) - item.AnchorPoint(parent));
}

Vec2 Layout::Slack(Vec2 room, Vec2 size, Spot align) {
  // The vertical share counts upwards but the result counts down: room (100, 50), size (40, 20)
  // and shares (0.5, 1) give (30, 0), centred at the top.
  return (room - size) * Vec2(align.share.x, 1 - align.share.y);
}

Vec2 FitText::Measure(const Items&, Vec2 room) const {
  const Handle<Text> text = node().GetInTree<Text>();
  if (!text) return {};
  // When the width is fitted too, the present width must not limit the text; otherwise the height
  // is asked for at that width.
  return Fits(0) ? text->PreferredSize() : text->PreferredSize(room.x);
}

}  // namespace engine
