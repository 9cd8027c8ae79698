#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "framework/base.h"

namespace vantrobe {

// Turns a node's pointer, selection and drag notices into callbacks. Set those that you need.
class UIEventListener : public Component,
                        public PressListener,
                        public HoverListener,
                        public DragListener,
                        public SelectionListener {
  COMPONENT(UIEventListener)

 public:
  // The node's listener, added first when it has none.
  static Handle<UIEventListener> Get(NodeRef node);

  std::function<void(NodeRef, const Pointer&)> onClick, onPointerDown, onPointerUp, onDrag;
  std::function<void(NodeRef)> onEnter, onExit, onSelect, onUpdateSelect, onDeSelect, onDragEnd, onDrop,
      onScroll, onMove;

  void OnPointerClick(const Pointer& pointer) override { Invoke(onClick, pointer); }
  void OnPointerDown(const Pointer& pointer) override { Invoke(onPointerDown, pointer); }
  void OnPointerUp(const Pointer& pointer) override { Invoke(onPointerUp, pointer); }
  void OnPointerEnter(const Pointer&) override { Invoke(onEnter); }
  void OnPointerExit(const Pointer&) override { Invoke(onExit); }
  void OnSelect() override { Invoke(onSelect); }
  void OnUpdateSelected() override { Invoke(onUpdateSelect); }
  void OnDeselect() override { Invoke(onDeSelect); }
  void OnDrag(const Pointer& pointer) override { Invoke(onDrag, pointer); }
  void OnEndDrag(const Pointer&) override { Invoke(onDragEnd); }
  void OnDrop(const Pointer&) override { Invoke(onDrop); }
  void OnScroll(const Pointer&, float) override { Invoke(onScroll); }
  void OnMove(Vec2) override { Invoke(onMove); }

 private:
  // By value: a callback may replace itself.
  template <class Callback, class... Args>
  void Invoke(Callback callback, const Args&... args) {
    if (callback) callback(&node(), args...);
  }
};

}  // namespace vantrobe
