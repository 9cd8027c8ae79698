#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

class Rect;

// A value between two bounds, shown by a fill and a knob that span their parents' rectangles. One that is
// not interactable is a progress bar, and lets touches through.
class Slider : public Control, public DragListener {
  COMPONENT(Slider)

 public:
  Slider();

  float Value() const { return value_; }
  // Clamps, and raises onChanged when that changes the value.
  void SetValue(float value);
  float Max() const { return max_; }
  void SetRange(float min, float max);
  // The value as a share of the range, from 0 to 1.
  float Share() const;

  Signal<float> onChanged;
  // From the bottom up instead of from left to right.
  bool vertical = false;
  // Either may be none. A fill with a filled Image has that filled instead of being stretched.
  Handle<Rect> fill, knob;

  bool CatchesTouches() const override { return interactable; }
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;

 private:
  void OnCreated() override;
  void OnAfterFrame() override { Show(); }
  // The share of the track that the knob covers.
  virtual float KnobSpan() const { return 0; }
  void Show();
  void Follow(const Pointer& pointer);

  float value_ = 0, min_ = 0, max_ = 1;
};

// A slider whose knob covers a share of the track.
class Scrollbar final : public Slider {
  COMPONENT(Scrollbar)

 public:
  // From 0 to 1.
  float knobSize = 0.2f;

 private:
  float KnobSpan() const override { return Clamp01(knobSize); }
};

}  // namespace engine
