/*
 * Routes each input event to the UI nodes that listen for it, then gives the selected node its
 * update for the frame. A press fixes which nodes own the finger's press and drag; later moves and
 * the release go to those owners, while hover and drop follow what lies under the finger now.
 * State is kept per finger from its first event until it lifts or is lost, and one selection is
 * shared by all fingers.
 */
#include "engine/ui/pointer_dispatcher.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

const std::pair<Key, Vec2> kArrowKeys[] = {
    {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};

template <class Listener>
Listener* AsRunning(Component* component) {
  // The listener classes do not derive from Component, so only a dynamic cast can get from one to
  // the other.
  return component && component->IsRunning() ? dynamic_cast<Listener*>(component) : nullptr;
}

template <class Listener>
NodeRef NearestListening(NodeRef node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->ComponentList()) {
      if (AsRunning<Listener>(component.get())) return node;
    }
  }
  return {};
}

template <class Listener, class... Parameters, class... Arguments>
void Notify(NodeRef node, void (Listener::*notice)(Parameters...), const Arguments&... arguments) {
  if (!node) return;
  // Walks a list of handles and checks each component just before its call, because an earlier
  // listener may have destroyed or disabled it.
  for (const Handle<Component>& component : node->GetAll<Component>()) {
    if (Listener* listener = AsRunning<Listener>(component.Get())) {
      Guard("pointer listener", [&] { (listener->*notice)(arguments...); });
    }
  }
}

bool Holds(const std::vector<NodeRef>& nodes, NodeRef node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

void PointerDispatcher::Dispatch() {
  for (const InputEvent& event : Input::Get().Events()) Route(event);
  // Checked after routing, since a listener may just have hidden the node. No OnDeselect is sent,
  // as hidden nodes hear nothing.
  if (selected_ && !selected_->IsActiveInTree()) selected_ = {};
  Notify(selected_, &SelectionListener::OnUpdateSelected);
}

void PointerDispatcher::Send(NodeRef node, PressNotice notice, const Pointer& pointer) {
  // Indexed by PressNotice, so the order here must match the order of that enum.
  constexpr void (PressListener::*kNotices[])(const Pointer&) = {
      &PressListener::OnPointerDown, &PressListener::OnPointerUp, &PressListener::OnPointerClick};
  Notify(node, kNotices[static_cast<int>(notice)], pointer);
}

bool PointerDispatcher::IsOverUi(int finger) const {
  for (const Touch& touch : Input::Get().Touches()) {
    if (touch.finger == finger) return static_cast<bool>(UiSystem::Get().Hit(touch.position));
  }
  return false;
}

void PointerDispatcher::Select(NodeRef node) {
  if (node == selected_) return;
  // The new selection is stored before the old node hears of it, so a listener that asks for the
  // same selection again stops at the check above.
  Notify(std::exchange(selected_, node), &SelectionListener::OnDeselect);
  Notify(selected_, &SelectionListener::OnSelect);
}

void PointerDispatcher::Route(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::FingerDown:
      return Press(event);
    case Kind::FingerMove:
      // A move without a press creates an entry with no press or drag owner, so it leads to hover
      // notices only.
      return Move(fingers_[event.finger], event.position);
    case Kind::FingerUp:
    case Kind::FingerLost:
      // Moving first lets a finger that lifts at a new place finish its drag there, and may turn a
      // would-be click into a drag.
      Move(fingers_[event.finger], event.position);
      Release(fingers_[event.finger], event.kind == Kind::FingerLost);
      fingers_.erase(event.finger);
      return;
    case Kind::Wheel: {
      const Pointer pointer{.position = event.position, .hit = UiSystem::Get().Hit(event.position)};
      return Notify(NearestListening<DragListener>(pointer.hit), &DragListener::OnScroll, pointer,
                    event.wheel);
    }
    case Kind::Key:
      for (const auto& [key, direction] : kArrowKeys) {
        if (key == event.key) Notify(selected_, &SelectionListener::OnMove, direction);
      }
      return;
    case Kind::Text:
      return;
  }
}

void PointerDispatcher::Press(const InputEvent& event) {
  const NodeRef hit = UiSystem::Get().Hit(event.position);
  Finger& finger = fingers_[event.finger];
  finger.pointer = {
      .id = event.finger, .position = event.position, .pressPosition = event.position, .hit = hit};
  // Both owners are found before any notice goes out, because listeners may change the tree. The
  // hover list is left from earlier moves, so nodes already hovered do not hear a second enter.
  finger.pressed = NearestListening<PressListener>(hit);
  finger.dragged = NearestListening<DragListener>(hit);

  Hover(finger, hit);
  // A press on nothing that can be selected passes an empty node and so clears the selection.
  Select(NearestListening<SelectionListener>(hit));
  Send(finger.pressed, PressNotice::Down, finger.pointer);
}

void PointerDispatcher::Move(Finger& finger, Vec2 position) {
  Pointer& pointer = finger.pointer;
  if (position == pointer.position) return;
  const Vec2 from = std::exchange(pointer.position, position);
  pointer.hit = UiSystem::Get().Hit(position);
  Hover(finger, pointer.hit);
  if (finger.dragged) Drag(finger, from);
}

void PointerDispatcher::Drag(Finger& finger, Vec2 from) {
  Pointer& pointer = finger.pointer;
  // A node that has the press as well takes the finger from nobody, so it need not wait for the threshold.
  // Aiming would otherwise stick and then jump after every press.
  const bool ownsPress = finger.pressed == finger.dragged;
  // For separate owners, a press at x = 100 followed by moves to 108, 116 and 120 gives no drag
  // notice, then a delta of 16 from the press point, then 4. If one node owns both, the deltas are
  // 8, 8 and 4, and OnDrag starts before OnBeginDrag.
  pointer.delta = pointer.position - (pointer.isDragging || ownsPress ? from : pointer.pressPosition);
  if (!pointer.isDragging && glm::distance(pointer.position, pointer.pressPosition) >= kDragThreshold) {
    pointer.isDragging = true;
    // Emptying the press owner as it gets its early Up keeps Release from sending it another Up or
    // a click.
    if (!ownsPress) Send(std::exchange(finger.pressed, {}), PressNotice::Up, pointer);
    Notify(finger.dragged, &DragListener::OnBeginDrag, pointer);
  }
  if (pointer.isDragging || ownsPress) Notify(finger.dragged, &DragListener::OnDrag, pointer);
}

void PointerDispatcher::Release(Finger& finger, bool isLost) {
  Pointer& pointer = finger.pointer;
  pointer.delta = {};
  pointer.hit = UiSystem::Get().Hit(pointer.position);
  // Decided before the Up notice, whose listeners may hide or move the node. The finger need not
  // be on the same child, as long as the nearest press listener is the same.
  const bool isClick =
      !isLost && !pointer.isDragging && NearestListening<PressListener>(pointer.hit) == finger.pressed;

  Send(finger.pressed, PressNotice::Up, pointer);
  if (isClick) Send(finger.pressed, PressNotice::Click, pointer);
  if (pointer.isDragging) {
    // The drop comes before the end of the drag, so its target hears of it while the dragged node
    // has yet to clean up. A lost finger drops nothing but still ends its drag.
    if (!isLost) Notify(NearestListening<DragListener>(pointer.hit), &DragListener::OnDrop, pointer);
    Notify(finger.dragged, &DragListener::OnEndDrag, pointer);
  }
  // An empty node sends OnPointerExit to whatever this finger still hovers, before its entry is
  // erased.
  Hover(finger, {});
}

// Compares the listening nodes above the new hit with the previous list and notifies only the
// differences, exits first. Going from one child to its sibling, the child hears an exit and the
// sibling an enter, while their common parent hears nothing.
void PointerDispatcher::Hover(Finger& finger, NodeRef over) {
  std::vector<NodeRef> now;
  for (NodeRef node = over; (node = NearestListening<HoverListener>(node)); node = node->Parent()) {
    now.push_back(node);
  }
  // The loops below walk local lists, so notices cannot disturb them.
  const std::vector<NodeRef> before = std::exchange(finger.hovered, now);
  for (NodeRef node : before) {
    if (!Holds(now, node)) Notify(node, &HoverListener::OnPointerExit, finger.pointer);
  }
  for (NodeRef node : now) {
    if (!Holds(before, node)) Notify(node, &HoverListener::OnPointerEnter, finger.pointer);
  }
}

}  // namespace engine
