#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/area.h"
#include "engine/ui/pointer.h"

namespace engine {

class Rect;

// Lets a finger or the wheel move `content` inside its parent, the viewport (which carries the Clipper).
// It glides on after a flick and springs back when pulled past an end, on real time. A content position
// written from outside is clamped by the end of the frame. Disable it to hold the content still.
class ScrollView final : public Component, public DragListener, public HoverListener {
  COMPONENT(ScrollView)

 public:
  Handle<Rect> content;
  bool horizontal = false, vertical = true;
  bool inertia = true;

  Handle<Rect> Viewport() const;
  // From (0, 0), showing the content's bottom left, to (1, 1), showing its top right; beyond that while
  // pulled past an end. On an axis where all of the content shows it is 0.
  Vec2 Scroll();
  // These clamp and stop any glide. They count children added in this very frame.
  void SetScroll(Vec2 scroll);
  void SetScrollX(float scroll) { ScrollAxis(0, scroll); }

  // A finger that lands on a gliding list stops it.
  void OnPointerEnter(const Pointer&) override { velocity_ = {}; }
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  void OnScroll(const Pointer& pointer, float notches) override;

 private:
  void OnCreated() override;
  void OnAfterFrame() override;
  void OnDisabled() override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  // The positions between which the content covers the viewport.
  Area Travel();
  void ScrollAxis(int axis, float scroll);
  void Glide(float seconds);
  void MoveTo(Vec2 pos);

  std::optional<int> finger_;
  Vec2 pulled_to_;  // where the finger would have the content, were there no ends
  Vec2 moved_to_;   // where this has last put it
  Vec2 last_frame_pos_;
  Vec2 velocity_;
};

}  // namespace engine
