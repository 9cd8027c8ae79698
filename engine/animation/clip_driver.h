#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/animation/animation_set.h"
#include "engine/animation/playhead.h"
#include "engine/animation/pose.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace engine {

// What Animator and ClipPlayer share: clips bound to the nodes below, played one at a time.
// Their events go to the ClipListeners on the same node, each once and in order; a clip that
// has been left raises no more.
class ClipDriver : public Component {
 public:
  void ListFields(FieldList& fields) override;

  // In the order written.
  const std::vector<Asset<AnimationClip>>& Clips() const { return clips_; }
  // Null when there is none of that name.
  Asset<AnimationClip> FindClip(std::string_view name) const;
  // Empty when nothing plays.
  std::string_view CurrentClip() const;
  // How far the current clip has played, from 0 to 1.
  float Progress() const { return playhead_.time(); }
  // Sets the nodes to one moment (0 to 1) of a clip, without playing it.
  void ShowFrame(std::string_view clip, float time);

  Asset<AnimationSet> clips;
  Clock clock = Clock::Game;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  int IndexOf(std::string_view name) const;
  void Bind(Asset<AnimationClip> clip);

  std::vector<Asset<AnimationClip>> clips_;
  std::deque<Pose::Binding> bindings_;  // one for each clip
  int current_ = 0;
  Playhead playhead_;
  Pose pose_;

 private:
  friend class AnimationSystem;
  virtual void Step(float seconds) = 0;
};

}  // namespace engine
