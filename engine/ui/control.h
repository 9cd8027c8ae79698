#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

// Base of the widgets that a finger works. Its node's Rect catches the touches.
class Control : public Component, public PressListener {
 public:
  void ListFields(FieldList& fields) override;

  // Off: it ignores touches, though it still keeps them from what lies behind.
  bool interactable = true;
  // It and all below it sink and darken while pressed. Only the picture changes, not the nodes.
  bool dips = true;
  // It and all below it are drawn darker while it is not interactable.
  bool dims = true;

  // Running and interactable, as are the UiGroups above it.
  bool IsUsable() const;
  virtual bool CatchesTouches() const { return true; }
  // From 0 at rest to 1 when fully pressed.
  float Dip() const { return dips ? dip_ : 0; }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  bool EaseDip();

  bool is_pressed_ = false;
  float dip_ = 0;
};

}  // namespace engine
