#pragma once

// Tweens of widgets. The first argument is their target, for Tween::KillAll and the like.

#include "engine/motion/tween.h"

namespace engine {

class Graphic;
class Image;
class Slider;
class UiGroup;

Tween TweenAlpha(Handle<Graphic> graphic, float end, float seconds);
Tween TweenAlpha(Handle<UiGroup> group, float end, float seconds);
Tween TweenFill(Handle<Image> image, float end, float seconds);
Tween TweenValue(Handle<Slider> slider, float end, float seconds);

}  // namespace engine
