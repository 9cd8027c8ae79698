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
  // On the screen long enough, and faded in far enough, for a finger to have meant it: a press that
  // begins sooner was made before the control could be seen, and it ignores that press. The time is
  // quicker than anyone answers what he sees: a frame or two of a slow machine, in which a press made while
  // the previous screen showed still reaches what has just opened in its place.
  static constexpr float kSightSeconds = 0.1f;  // real time
  static constexpr float kSightAlpha = 0.5f;    // of the UiGroups above it, multiplied
  bool IsInSight() const;
  virtual bool CatchesTouches() const { return true; }
  // From 0 at rest to 1 when fully pressed.
  float Dip() const { return dips ? dip_ : 0; }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  // Whether its latest press began on it while it was usable and in sight; a click acts only then.
  bool IsPressMeant() const { return is_press_meant_; }

 private:
  bool EaseDip();

  bool is_pressed_ = false;
  bool is_press_meant_ = false;
  float dip_ = 0;
  float shown_at_ = 0;  // real time
};

}  // namespace engine
