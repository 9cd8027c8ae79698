/*
 * Searches an animator's clips from the front, by whole name or by prefix, so the first match
 * wins. A missing whole name is reported only through the result, while a missing prefix is logged
 * and gives the caller's default.
 */
#include "framework/core/util/korvel_utils.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/core/text/format_text.h"

namespace vantrobe::KorvelUtils {

const AnimationClip* GetAnimationClip(Handle<Animator> anim, std::string_view name) {
  for (const auto& clip : anim->Clips()) {
    // A bare pointer, which does not keep the clip alive.
    if (clip->name == name) return clip.get();
  }
  return nullptr;
}

float GetAnimationClipLength(Handle<Animator> anim, std::string_view name) {
  const AnimationClip* clip = GetAnimationClip(anim, name);
  return clip ? clip->length : 0;
}

float GetAnimLength(Handle<Animator> anim, std::string_view namePrefix, float defaultTime) {
  for (const auto& clip : anim->Clips()) {
    // An empty prefix matches the first clip.
    if (clip->name.starts_with(namePrefix)) return clip->length;
  }
  Log::Error(FormatText("GetAnimLength failed {0} anim: {1}", anim->node().name, namePrefix));
  return defaultTime;
}

}  // namespace vantrobe::KorvelUtils
