#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

class EffectPlayer;

// Plays and stops by id the EffectPlayers that its node had when it was created. Unknown ids do nothing.
class EffectPlayerManager : public Component {
  COMPONENT(EffectPlayerManager)

 public:
  void PlayEffect(int id);
  void StopEffect(int id);
  void StopEffectForever(int id);

 private:
  void OnCreated() override;
  Handle<EffectPlayer> GetEffectPlayer(int id) const;

  std::vector<Handle<EffectPlayer>> effect_players_;
};

}  // namespace vantrobe
