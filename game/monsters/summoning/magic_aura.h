#pragma once

#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

class Monster;

// On a caster's root: monsters of other rows take half damage while they are near it.
class MagicAura : public Component {
  COMPONENT(MagicAura)

 public:
  void Create(Monster& monster);
  // Ends it for good, and takes the buff from everyone.
  void OnDead();

 private:
  void OnAfterFrame() override;
  bool IsOtherKind(const Monster& monster) const;

  Monster* master_ = nullptr;
  NodeRef effect_;
  bool is_init_ = false;
};

}  // namespace tolvane
