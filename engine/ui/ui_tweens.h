#pragma once

// Tweens of widgets. The first argument is their target, for Tween::KillAll and the like.

#include "engine/motion/tween.h"

namespace engine {

class Graphic;
class Image;
class Rect;
class Slider;
class UiGroup;

Tween TweenAlpha(Handle<Graphic> graphic, float end, float seconds);
Tween TweenAlpha(Handle<UiGroup> group, float end, float seconds);
Tween TweenColor(Handle<Graphic> graphic, const Color& end, float seconds);
Tween TweenFill(Handle<Image> image, float end, float seconds);
Tween TweenValue(Handle<Slider> slider, float end, float seconds);
// The position from the anchor.
Tween TweenPos(Handle<Rect> rect, Vec2 end, float seconds);

}  // namespace engine
