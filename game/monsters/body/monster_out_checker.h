#pragma once

#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

class Monster;

// On a monster's model: removes the monster once its body has fallen out of the world.
class MonsterOutChecker : public Component {
  COMPONENT(MonsterOutChecker)

 public:
  void Init(Monster& monster);

 private:
  void OnAfterFrame() override;

  Monster* monster_ = nullptr;
  NodeRef check_transform_;  // the ragdoll's root part
};

}  // namespace tolvane
