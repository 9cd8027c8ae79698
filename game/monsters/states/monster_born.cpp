/*
 * Plays a monster's entrance and hands it over to its first real state. StartEntrance sets the
 * animator going and marks the birth as unfinished; the clip's "OnBornComplete" then frees the
 * ragdoll, sets the layer for a living body and calls the virtual OnBornComplete, which picks the
 * next state.
 */
#include "game/monsters/states/monster_born.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/node.h"
#include "framework/core/fsm/state_machine.h"
#include "game/core/config/global_config.h"
#include "game/core/layers.h"
#include "game/monsters/flying/monster_fly_to_path.h"
#include "game/monsters/monster.h"
#include "game/monsters/states/monster_idle.h"
#include "game/monsters/states/monster_walk.h"
#include "game/monsters/summoning/monster_cast.h"

namespace tolvane {
namespace {

constexpr float kBlendTime = 0.1f;

int PickBornType(int wanted) {
  const std::vector<int>& types = GlobalConfig::MONSTER_BORN_TYPES;
  if (wanted != GlobalConfig::RANDOM_BORN_TYPE) return wanted;
  return types.at(Random::Range(0, static_cast<int>(types.size())));
}

// Each id returned must belong to a state that the kind's builder adds. Throwers, brood mothers
// and the scorpion king take the default and start in idle.
std::string_view FirstState(const Monster& monster) {
  using enum EnumMonsterAIType;
  switch (monster.config().AIType) {
    case FLY_BOMB:
    case FLY_ATTACK:
      return MonsterFlyToPath::STATE_ID;
    case MELEE_MONSTER:
      return monster.HasAuraSkill() ? MonsterCast::STATE_ID : MonsterWalk::STATE_ID;
    case BOMB_MONSTER:
      return MonsterWalk::STATE_ID;
    default:
      return MonsterIdle::STATE_ID;
  }
}

}  // namespace

void MonsterBorn::OnEnter() {
  StartEntrance(PickBornType(monster_.config().BornType));
  // A FLY_ATTACK monster shows no shadow during its entrance; OnBornComplete turns it on.
  monster_.CanShowShadow(!monster_.CheckMonsterType(EnumMonsterAIType::FLY_ATTACK));
}

void MonsterBorn::StartEntrance(int bornType) {
  MonsterState::OnEnter();
  LiftOutOfPhysics();
  monster_.bornType = bornType;
  monster_.isBornOver = false;
  monster_.anim()->SetInt("BornType", bornType);
  monster_.anim()->SetTrigger("StartBorn");
  // Until the clip has posed it, its colliders stand where nobody has seen it, and a held trigger would hit
  // them.
  monster_.EnableRagdoll(false);
  Timer::After(0, [this] { monster_.EnableRagdoll(true); }).OwnedBy(monster_.obj());
}

void MonsterBorn::OnAnimEvent(std::string_view ev) {
  if (ev != "OnBornComplete") return;
  monster_.isBornOver = true;
  FreeRagdoll();
  monster_.ragdallMgr()->blendTime = kBlendTime;
  monster_.SetLayer(Layers::rigMonsterLayer());
  // Comes last because it leaves the state: the next one must find the ragdoll freed and the layer
  // set.
  OnBornComplete();
}

void MonsterBorn::OnBornComplete() {
  monster_.CanShowShadow(true);
  fsm()->Goto(FirstState(monster_));
}

void MonsterBorn::OnExit() {
  MonsterState::OnExit();
  // Off again in MonsterDead, so the check covers just the time between entrance and death.
  monster_.EnableOutChecker(true);
}

}  // namespace tolvane
