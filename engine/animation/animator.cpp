#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/define_component.h"

namespace engine {
namespace {

// Far more than any frame needs; it only ends rules that chase each other in no time.
constexpr int kMaxStopsPerFrame = 1000;
// A fade may not swallow the clip that it leads to, however much that is sped up.
constexpr float kMaxFadeShare = 0.5f;

// Differs from place to place, yet repeats in a repeated run and costs the game no random number.
float PhaseAt(const Vec3& position) {
  const float mixed = glm::dot(position, Vec3(0.618f, 0.271f, 0.377f));
  return Clamp01(mixed - std::floor(mixed));
}

}  // namespace

DEFINE_COMPONENT(Animator, ClipDriver, speed);

void Animator::OnCreated() {
  ClipDriver::OnCreated();
  if (!clips) return;
  for (const auto& parameter : clips->parameters) values_.push_back(parameter.initial);
}

void Animator::OnEnabled() {
  ClipDriver::OnEnabled();
  if (clips_.empty()) return;
  Enter(0, 0);
  if (!paused) ShowPose();
}

void Animator::OnDisabled() {
  playhead_.Stop();
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (clips->parameters[i].isTrigger) values_[i] = 0;
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = values_.empty() ? AnimationSet::kNone : clips->FindParameter(name);
  if (index != AnimationSet::kNone) values_[index] = value;
}

bool Animator::Play(std::string_view clip, float fadeSeconds) {
  const int index = IndexOf(clip);
  if (index == AnimationSet::kNone) return false;
  Enter(index, fadeSeconds);
  return true;
}

void Animator::Step(float seconds) {
  if (paused || !playhead_.clip()) return;
  seconds *= speed;
  if (seconds > 0) {
    Advance(seconds);
    fade_left_ -= seconds;
  }
  if (IsRunning() && !paused) ShowPose();
}

// Rules are tried at every stop, so that what happens does not depend on where the frames fall.
void Animator::Advance(float seconds) {
  TakeRule();
  for (int stops = 0; stops < kMaxStopsPerFrame; ++stops) {
    const float clipSpeed = ClipSpeed();
    if (!(clipSpeed > 0) || !playhead_.MoveToNextStop(seconds, clipSpeed, NextExitTime())) return;

    const bool isSameClip = playhead_.RaiseDueEvents(*this);
    if (!IsRunning() || paused || speed <= 0) return;
    if (!isSameClip || TakeRule() || !playhead_.IsAtEnd()) continue;
    if (!playhead_.clip()->loops) return;
    playhead_.Rewind();
  }
}

float Animator::ClipSpeed() const {
  if (speed_parameter_ == AnimationSet::kNone) return 1;
  // A speed divided by zero somewhere must not stall a clip that the game is waiting for.
  return std::isfinite(values_[speed_parameter_]) ? values_[speed_parameter_] : 1;
}

float Animator::NextExitTime() const {
  float next = 1;
  for (const auto& rule : clips->rules) {
    if (rule.at && *rule.at > playhead_.time() && *rule.at < next && rule.Leaves(current_)) next = *rule.at;
  }
  return next;
}

bool Animator::Applies(const AnimationSet::Rule& rule) const {
  if ((rule.at && playhead_.time() < *rule.at) || !rule.Leaves(current_)) return false;
  return std::all_of(rule.conditions.begin(), rule.conditions.end(), [this](const auto& condition) {
    return (values_[condition.parameter] == condition.value) == condition.wantsEqual;
  });
}

bool Animator::TakeRule() {
  for (const auto& rule : clips->rules) {
    if (!Applies(rule)) continue;
    for (int trigger : rule.drops) values_[trigger] = 0;
    Enter(rule.to, rule.fade);
    return true;
  }
  return false;
}

void Animator::Enter(int clip, float fadeSeconds) {
  const Asset<AnimationClip>& next = clips_[clip];
  current_ = clip;
  speed_parameter_ = clips->FindParameter(next->speedParameter);
  playhead_.Start(next, next->startsAnywhere ? PhaseAt(node().Position()) : 0);

  // The old clip is over at once; only the pose that it left fades away.
  pose_.Remember();
  if (ClipSpeed() > 0) fadeSeconds = std::min(fadeSeconds, next->length / ClipSpeed() * kMaxFadeShare);
  fade_length_ = fade_left_ = fadeSeconds;
}

void Animator::ShowPose() {
  pose_.Sample(*playhead_.clip(), bindings_[current_], playhead_.time());
  if (fade_left_ > 0) pose_.MixInRemembered(Eased(Ease::InOutQuad, fade_left_ / fade_length_));
  pose_.Apply();
}

}  // namespace engine
