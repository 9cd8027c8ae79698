#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// One effect that a model can show, taken from the node pools. Play it through EffectPlayerManager.
class EffectPlayer : public Component {
  COMPONENT(EffectPlayer)

 public:
  void Play();
  // Hides a reused effect; the instances of others end by their lifetime, or stay.
  void Stop(bool isForever);
  // `playPos` is copied by its path below the component's node.
  void CopyTo(EffectPlayer& other) const;

  int id = 0;
  std::string desc;
  std::vector<int> mutexIDs;  // effects of the same node that stop when this one plays
  NodeRef playPos;
  Vec3 offset;                            // in playPos's space when following, in the world's otherwise
  std::string effectPath, effectPreferb;  // the template's folder and name
  bool isReuse = false;                   // one instance, shown again by later plays
  bool enableReplay = false;              // a reused effect accepts a play while it is playing
  float lifeTime = 0;                     // seconds of game time; 0 is for good
  bool isFollow = true;

 private:
  NodeRef Spawn() const;

  bool is_stop_forever_ = false, is_playing_ = false;
  NodeRef effect_obj_;
};

}  // namespace vantrobe
