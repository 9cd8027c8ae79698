/*
 * Builds each tween from a function that reads the widget's value, one that writes it, and the
 * value to end at.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

template <class Widget, class Value>
Tween TweenField(Handle<Widget> widget, Value Widget::*field, const Value& end, float seconds) {
  // The functions capture copies of the handle and the member pointer, because references to these
  // parameters would dangle once this call returns.
  return Tween::To(
      widget, [=] { return *widget.*field; }, [=](const Value& value) { *widget.*field = value; }, end,
      seconds);
}

}  // namespace

Tween TweenAlpha(Handle<Graphic> graphic, float end, float seconds) {
  // The alpha lies inside the colour, where a single member pointer of Graphic cannot reach, so
  // TweenField does not fit.
  return Tween::To(
      graphic, [=] { return graphic->color.a; }, [=](float alpha) { graphic->color.a = alpha; }, end,
      seconds);
}

Tween TweenAlpha(Handle<UiGroup> group, float end, float seconds) {
  return TweenField(group, &UiGroup::alpha, end, seconds);
}

Tween TweenFill(Handle<Image> image, float end, float seconds) {
  return TweenField(image, &Image::fill, end, seconds);
}

Tween TweenValue(Handle<Slider> slider, float end, float seconds) {
  return Tween::To(
      slider, [=] { return slider->Value(); }, [=](float value) { slider->SetValue(value); }, end, seconds);
}

}  // namespace engine
