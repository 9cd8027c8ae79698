/*
 * Binds the clips of a set to the nodes when the component is created, and registers with the
 * AnimationSystem whenever it is enabled. Bind extends clips_ and bindings_ together, so one index
 * serves both; derived classes keep it in current_ and move playhead_ in their Step.
 */
#include "engine/animation/clip_driver.h"

#include "engine/animation/animation_system.h"
#include "engine/scene/define_component.h"

namespace engine {

void ClipDriver::ListFields(FieldList& fields) { LIST_FIELDS(fields, clips, clock); }

void ClipDriver::OnCreated() {
  if (!clips) return;
  for (const auto& clip : clips->clips) Bind(clip);
}

void ClipDriver::OnEnabled() { AnimationSystem::Get().Add(*this); }

void ClipDriver::Bind(Asset<AnimationClip> clip) {
  bindings_.push_back(pose_.Bind(node(), *clip));
  clips_.push_back(std::move(clip));
}

int ClipDriver::IndexOf(std::string_view name) const {
  for (int i = 0; i < std::ssize(clips_); ++i) {
    if (clips_[i]->name == name) return i;
  }
  return AnimationSet::kNone;
}

Asset<AnimationClip> ClipDriver::FindClip(std::string_view name) const {
  const int index = IndexOf(name);
  return index == AnimationSet::kNone ? nullptr : clips_[index];
}

std::string_view ClipDriver::CurrentClip() const {
  return playhead_.clip() ? std::string_view(playhead_.clip()->name) : std::string_view();
}

void ClipDriver::ShowFrame(std::string_view clip, float time) {
  const int index = IndexOf(clip);
  if (index == AnimationSet::kNone) return;
  // Leaves current_ and playhead_ alone, so a clip that is playing carries on from where it was.
  pose_.Sample(*clips_[index], bindings_[index], time);
  pose_.Apply();
}

}  // namespace engine
