/*
 * Checks the height of one ragdoll part after each frame and calls FallOut on the monster below
 * the limit.
 */
#include "game/monsters/body/monster_out_checker.h"

#include "engine/scene/define_component.h"
#include "game/core/config/global_config.h"
#include "game/monsters/monster.h"

namespace tolvane {

DEFINE_COMPONENT(MonsterOutChecker, Component);

void MonsterOutChecker::Init(Monster& monster) {
  monster_ = &monster;
  // Init must run before the first OnAfterFrame, which uses both members unchecked.
  check_transform_ = monster.obj()->Need("RagdollRig")->Child(0);
}

void MonsterOutChecker::OnAfterFrame() {
  if (check_transform_->Position().y < GlobalConfig::MONSTER_DESTROY_HEIGHT) monster_->FallOut();
}

}  // namespace tolvane
