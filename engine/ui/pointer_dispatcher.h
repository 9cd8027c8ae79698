#pragma once

#include <map>
#include <vector>

#include "engine/core/service.h"
#include "engine/ui/pointer.h"

namespace engine {

struct InputEvent;

enum class PressNotice { Down, Up, Click };

// Turns the frame's input into the notices of engine/ui/pointer.h. Listeners may hide or destroy any
// node, their own included.
class PointerDispatcher : public Service<PointerDispatcher> {
 public:
  // How far a finger moves, in virtual pixels, before it drags.
  static constexpr float kDragThreshold = 14;

  void Dispatch();

  // Hands a notice to the listeners of that very node, wherever the pointer is.
  static void Send(NodeRef node, PressNotice notice, const Pointer& pointer);
  // Whether the finger is on something that catches touches; also in the frame in which it lifts.
  bool IsOverUi(int finger) const;

  void Select(NodeRef node);

 private:
  struct Finger {
    Pointer pointer;
    NodeRef pressed, dragged;
    std::vector<NodeRef> hovered;
  };

  void Route(const InputEvent& event);
  void Press(const InputEvent& event);
  void Move(Finger& finger, Vec2 position);
  void Drag(Finger& finger, Vec2 from);
  void Release(Finger& finger, bool isLost);
  void Hover(Finger& finger, NodeRef over);

  std::map<int, Finger> fingers_;
  NodeRef selected_;
};

}  // namespace engine
