#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"
#include "engine/ui/area.h"

namespace engine {

// The rectangle of a UI node, in virtual pixels with y up. It holds on to its parent's rectangle by its
// anchor, and its pivot is the node's origin. Move it by SetPos or by the node's own position: each
// follows the other. Everything here also works on inactive nodes.
class Rect final : public Component {
  COMPONENT(Rect)

 public:
  // The node's rectangle; a node that has none gets one that fills its parent.
  static Handle<Rect> Of(Node& node);

  // From the anchor to the pivot.
  Vec2 Pos();
  void SetPos(Vec2 pos);

  // The real size, with the layouts that bear on it brought up to date.
  Vec2 Size();
  float Width() { return Size().x; }
  float Height() { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Box().Size().y}); }
  void SetHeight(float height) { SetSize({Box().Size().x, height}); }

  const Anchor& GetAnchor() const { return anchor_; }
  // The offsets stay, so the rectangle moves with its anchor.
  void SetAnchor(const Anchor& anchor);
  Vec2 Pivot() const { return pivot_.share; }

  // From the anchor's lower left corner to the rectangle's, and likewise at the upper right.
  Vec2 LowerLeftOffset() { return Pos() - size_ * Pivot(); }
  Vec2 UpperRightOffset() { return LowerLeftOffset() + size_; }
  void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);
  void FillParent();

  // In the node's own space, as last laid out.
  Area Box() const { return BoxIn(ParentBox()); }
  // The upright box around it on the virtual screen. For rectangles on a screen canvas.
  Area ScreenArea();
  // Where a point of the virtual screen lies in the node's own space.
  Vec2 ScreenToLocal(Vec2 screenPoint);

  // Runs the layouts above and below now instead of at the end of the frame.
  void LayOut();

 private:
  friend class Layout;
  friend class UiSystem;

  void OnCreated() override;
  void OnEnabled() override;
  void OnReparented() override;

  Rect* ParentRect() const;
  Area ParentBox() const;
  Area BoxIn(const Area& parent) const;
  Vec2 AnchorPoint(const Area& parent) const;
  void AbsorbNodeMove();
  void Place();

  Anchor anchor_;
  Spot pivot_;
  Vec2 pos_;
  Vec2 size_;      // on top of what the anchor spans
  Insets margin_;  // content's way to say pos and size for stretched sides; folded into them
  // The node's position as Place left it; any difference is a move made through the node.
  Vec2 placed_at_;

  Area placed_box_;
  mutable Handle<Rect> parent_;
};

}  // namespace engine
