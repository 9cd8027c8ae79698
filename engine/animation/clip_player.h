#pragma once

#include <string>
#include <string_view>

#include "engine/animation/clip_driver.h"

namespace engine {

// Plays clips by name. It touches only what the current clip animates, and leaves everything as it is
// when that ends or stops: a finished clip's last frame stays. Deactivation stops it.
class ClipPlayer : public ClipDriver {
  COMPONENT(ClipPlayer)

 public:
  // Shows the first frame at once. A clip that is already under way carries on.
  // False, with an error logged, when there is no such clip.
  bool Play(std::string_view clip);
  // The default clip, which is the first.
  bool Play();
  void Stop() { playhead_.Stop(); }
  bool IsPlaying() const { return playhead_.clip() != nullptr; }
  bool IsPlaying(std::string_view clip) const { return IsPlaying() && CurrentClip() == clip; }

  // These change this player's clips only, from their next Play on. An unknown clip is ignored.
  void AddClip(Asset<AnimationClip> clip);
  // A named event, `seconds` into the clip; at its length or beyond, it is raised at the end.
  void AddEvent(std::string_view clip, float seconds, std::string text);
  // The clip ends on its last frame even if it was written to loop.
  void HoldLastFrame(std::string_view clip);

  // Plays the default clip whenever the player starts running.
  bool autoPlay = false;

 private:
  void OnEnabled() override;
  void Step(float seconds) override;
  void OnDisabled() override { Stop(); }

  AnimationClip* OwnCopyOf(std::string_view clip);
  void ShowPose();
};

}  // namespace engine
