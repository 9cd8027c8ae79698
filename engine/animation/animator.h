#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/clip_driver.h"

namespace engine {

// Chooses its clip by the rules of its AnimationSet, from parameters that the game sets, and poses every
// animated node each frame. Whenever it starts running it begins again with the first clip.
class Animator : public ClipDriver {
  COMPONENT(Animator)

 public:
  // Models differ in what they react to, so a parameter that this one lacks is ignored.
  // A trigger stays set until a rule uses it, or until the animator stops running.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);

  // Goes to a clip regardless of the rules, which apply again from there. False when there is none.
  bool Play(std::string_view clip, float fadeSeconds = 0);

  // At 0 the pose is held: no event is raised and no rule is taken.
  float speed = 1;
  // Like speed 0, but the nodes are left alone too, for others to move.
  bool paused = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Step(float seconds) override;
  void OnDisabled() override;

  void Advance(float seconds);
  float ClipSpeed() const;
  float NextExitTime() const;
  bool Applies(const AnimationSet::Rule& rule) const;
  bool TakeRule();
  void Enter(int clip, float fadeSeconds);
  void ShowPose();

  std::vector<float> values_;  // of the parameters
  int speed_parameter_ = AnimationSet::kNone;
  float fade_length_ = 0, fade_left_ = 0;
};

}  // namespace engine
