/*
 * Turns a press or drag into a value and draws that value by moving the anchors of the fill and
 * the knob. Both pointer handlers go through Follow to SetValue, which clamps, redraws and then
 * tells the listeners. Show also runs after each frame, so fields that were changed directly are
 * picked up too.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

void Span(Rect& rect, int axis, float from, float to) {
  Anchor anchor = rect.GetAnchor();
  anchor.min[axis] = from;
  anchor.max[axis] = to;
  rect.SetAnchor(anchor);
}

}  // namespace

DEFINE_COMPONENT(Slider, Control, value_, min_, max_, onChanged, vertical, fill, knob);
DEFINE_COMPONENT(Scrollbar, Slider, knobSize);

Slider::Slider() { dips = dims = false; }

void Slider::OnCreated() {
  Control::OnCreated();
  Show();
}

void Slider::SetValue(float value) {
  // Written so that NaN becomes the minimum.
  value = value > min_ ? std::min(value, max_) : min_;
  const bool changes = std::exchange(value_, value) != value;
  Show();
  // Raised last, when the value is stored and shown, so a listener that reads the slider finds it
  // up to date.
  if (changes) onChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_);
}

float Slider::Share() const { return Clamp01((value_ - min_) / (max_ - min_)); }

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  Follow(pointer);
}

void Slider::OnDrag(const Pointer& pointer) { Follow(pointer); }

void Slider::Follow(const Pointer& pointer) {
  // A press made before the slider could be seen moves it no more than it clicks a button.
  if (!IsUsable() || !IsPressMeant()) return;
  const Handle<Rect> part = knob ? knob : fill;
  Rect& track = *Rect::Of(part ? *part->node().Parent() : node());
  const Area box = track.Box();
  const float along = ((track.ScreenToLocal(pointer.position) - box.min) / box.Size())[vertical];
  const float span = KnobSpan();
  // The knob's middle follows the pointer, so half its span is cut from each end of the track:
  // with a span of 0.2, 0.1 along gives the minimum, 0.5 the middle and 0.9 the maximum.
  SetValue(Lerp(min_, max_, Clamp01((along - span / 2) / (1 - span))));
}

void Slider::Show() {
  const float share = Share();
  if (fill) {
    const Handle<Image> image = fill->node().Get<Image>();
    if (image && image->fillMode != FillMode::None) {
      image->fill = share;
    } else {
      Span(*fill, vertical, 0, share);
    }
  }
  if (knob) {
    const float start = share * (1 - KnobSpan());
    Span(*knob, vertical, start, start + KnobSpan());
  }
}

}  // namespace engine
