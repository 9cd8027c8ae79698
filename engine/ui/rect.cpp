/*
 * Turns an anchor, a pivot, an offset and an extra size into a node's local position and a box
 * around its origin. Setters store the new values and then place the node, which passes a changed
 * box on to the child rectangles. Moves made directly on the node are first absorbed into the
 * offset, so neither way of moving undoes the other. Queries for the real size run the layouts
 * above first.
 */
#include "engine/ui/rect.h"

#include "engine/scene/define_component.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Below this a difference is rounding, and the node keeps the exact position that it was given.
constexpr float kSamePlace = 1e-3f;

}  // namespace

DEFINE_COMPONENT(Rect, Component, anchor_, pivot_, pos_, size_, margin_, placed_at_);

Handle<Rect> Rect::Of(Node& node) {
  Handle<Rect> rect = node.Get<Rect>();
  if (!rect) {
    rect = node.Add<Rect>();
    rect->SetAnchor(Anchor::Stretch());
  }
  return rect;
}

void Rect::OnCreated() {
  // Margins of 10 at the left and 30 at the right with pivot 0.5 give a pos of -10 and a size of
  // -40: in a parent 200 wide, a stretched box 160 wide. Clearing them keeps them from being
  // folded in twice.
  pos_ += margin_.low - margin_.Total() * Pivot();
  size_ -= margin_.Total();
  margin_ = {};
  Place();
}

void Rect::OnEnabled() {
  UiSystem::Get().rects.Add(this);
  Place();
}

void Rect::OnReparented() {
  // The cached parent must go first, as ParentBox below would otherwise measure the old one.
  parent_ = {};
  const Vec2 at = node().LocalPosition();
  // A node that kept its place in the world has a new local position, and stays there.
  if (at != placed_at_) {
    pos_ = at - AnchorPoint(ParentBox());
    placed_at_ = at;
  }
  Place();
}

Vec2 Rect::Pos() {
  AbsorbNodeMove();
  return pos_;
}

void Rect::SetPos(Vec2 pos) {
  // Takes in any pending node move before pos_ is overwritten; otherwise Place would add that move
  // to the new position.
  AbsorbNodeMove();
  pos_ = pos;
  Place();
}

Vec2 Rect::Size() {
  Layout::RunAbove(*this);
  return Box().Size();
}

void Rect::SetSize(Vec2 size) {
  // The reverse of BoxIn: a width of 150 in a parent 200 wide, with the anchor spanning all of it,
  // is stored as -50.
  size_ = size - ParentBox().Size() * (anchor_.max - anchor_.min);
  Place();
}

void Rect::SetAnchor(const Anchor& anchor) {
  anchor_ = anchor;
  Place();
}

void Rect::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
  size_ = upperRight - lowerLeft;
  SetPos(lowerLeft + size_ * Pivot());
}

void Rect::FillParent() {
  anchor_ = Anchor::Stretch();
  SetOffsets({}, {});
}

Area Rect::ScreenArea() {
  Layout::RunAbove(*this);
  return ScreenSpace::Around(node()).BoundsOf(node(), Box());
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) {
  return ScreenSpace::Around(node()).ToLocal(node(), screenPoint).value_or(Vec2());
}

void Rect::LayOut() {
  Layout::RunAbove(*this);
  Layout::RunBelow(node());
}

Rect* Rect::ParentRect() const {
  // Looked up on first use and kept; while no parent rectangle is found, each call looks again.
  if (!parent_) {
    if (const NodeRef parent = node().Parent()) parent_ = parent->Get<Rect>();
  }
  return parent_.Get();
}

Area Rect::ParentBox() const {
  const Rect* parent = ParentRect();
  return parent ? parent->Box() : Area{};
}

Area Rect::BoxIn(const Area& parent) const {
  // The box is relative to the pivot: size 100 with pivot 0.25 runs from -25 to 75.
  const Vec2 size = parent.Size() * (anchor_.max - anchor_.min) + size_;
  return {-size * Pivot(), size * (1.0f - Pivot())};
}

Vec2 Rect::AnchorPoint(const Area& parent) const {
  return parent.At(anchor_.min + (anchor_.max - anchor_.min) * Pivot());
}

void Rect::AbsorbNodeMove() {
  const Vec2 at = node().LocalPosition();
  pos_ += at - placed_at_;
  placed_at_ = at;
}

void Rect::Place() {
  AbsorbNodeMove();
  const Area parent = ParentBox();
  const Vec2 at = AnchorPoint(parent) + pos_;
  if (glm::distance(at, placed_at_) > kSamePlace) {
    // Only x and y are laid out; the node keeps its depth.
    node().SetLocalPosition(Vec3(at, node().LocalPosition().z));
    placed_at_ = at;
  }

  const Area box = BoxIn(parent);
  // Children depend on this box, not on where the node lies, so a mere move stops here.
  if (box == placed_box_) return;
  placed_box_ = box;
  for (const auto& child : node().ChildList()) {
    if (const Handle<Rect> rect = child->Get<Rect>()) rect->Place();
  }
}

}  // namespace engine
