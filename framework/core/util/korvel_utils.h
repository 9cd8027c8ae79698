#pragma once

#include <string_view>

#include "framework/base.h"

namespace engine {
class Animator;
struct AnimationClip;
}  // namespace engine

// Looks up an animator's clips, in their written order, to size waits by them. Lengths are seconds.
namespace vantrobe::KorvelUtils {

// None, and 0, when no clip has that name.
const AnimationClip* GetAnimationClip(Handle<Animator> anim, std::string_view name);
float GetAnimationClipLength(Handle<Animator> anim, std::string_view name);

// Of the first clip whose name starts with `namePrefix`; without one it logs an error.
float GetAnimLength(Handle<Animator> anim, std::string_view namePrefix, float defaultTime);

}  // namespace vantrobe::KorvelUtils
