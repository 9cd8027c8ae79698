#pragma once

// A component hears of pointers by also deriving from the listeners below; its node's Rect then catches
// touches. A notice goes to the nearest node, from the one that was hit upwards, that has a running
// listener of its kind, and there to all of them. Hidden nodes hear nothing.

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace engine {

// One finger, in virtual pixels from the bottom left.
struct Pointer {
  int id = 0;
  Vec2 position;
  Vec2 delta;  // since the last drag notice; the deltas of a drag add up to the whole way
  Vec2 pressPosition;
  NodeRef hit;  // the topmost node under it
  bool isDragging = false;
};

class PressListener {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  // Goes to the pressed node wherever the finger is; early, if a scroll view above takes the finger over.
  virtual void OnPointerUp(const Pointer&) {}
  // After the up of a finger that has dragged nothing and is still on the node.
  virtual void OnPointerClick(const Pointer&) {}

 protected:
  ~PressListener() = default;
};

// Unlike the others, these go to every listening node from the one hit upwards.
class HoverListener {
 public:
  virtual void OnPointerEnter(const Pointer&) {}
  virtual void OnPointerExit(const Pointer&) {}

 protected:
  ~HoverListener() = default;
};

class DragListener {
 public:
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
  // A drag of any node has ended over this one.
  virtual void OnDrop(const Pointer&) {}
  // The mouse wheel, in notches; positive is away from the player.
  virtual void OnScroll(const Pointer&, float /*notches*/) {}

 protected:
  ~DragListener() = default;
};

// A press selects the node, which then gets the keyboard until the next press elsewhere.
class SelectionListener {
 public:
  virtual void OnSelect() {}
  // Every frame while selected.
  virtual void OnUpdateSelected() {}
  virtual void OnDeselect() {}
  // An arrow key, as a unit step.
  virtual void OnMove(Vec2 /*direction*/) {}

 protected:
  ~SelectionListener() = default;
};

}  // namespace engine
