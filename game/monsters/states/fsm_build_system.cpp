/*
 * Maps each kind of monster to a builder that fills an empty state machine with the states this
 * kind can be in. Build looks the kind up by its configured AIType, and the builder adds states,
 * many of them through the shared helpers AddGroundLoop, AddFlight and AddRider. States know each
 * other only by id, so a builder wires them by passing ids to constructors, and a state may be
 * named before it is added. Builders hold no data of their own; one instance serves all monsters
 * of its kind.
 */
#include "game/monsters/states/fsm_build_system.h"

#include "framework/core/config/config_utils.h"
#include "framework/core/log/log_system.h"
#include "game/monsters/flying/monster_fly_to_path.h"
#include "game/monsters/flying/monster_fly_with_path.h"
#include "game/monsters/monster.h"
#include "game/monsters/riding/ride_states.h"
#include "game/monsters/states/attack_states.h"
#include "game/monsters/states/monster_blow_away.h"
#include "game/monsters/states/monster_dead.h"
#include "game/monsters/states/monster_lose_balance.h"
#include "game/monsters/summoning/monster_cast.h"
#include "game/monsters/summoning/monster_summon.h"

namespace tolvane {
namespace {

using enum EnumAttackType;
using enum EnumMonsterAIType;

// The arguments go on unchanged to the constructor of StateType, so their order differs from state
// to state; MonsterRideBorn, for one, takes the next state's id before the monster.
template <class StateType, class... Args>
void Add(StateMachine& fsm, Args&&... args) {
  fsm.AddState(std::make_shared<StateType>(std::forward<Args>(args)...));
}

// Everything that a monster on its own feet needs, but for its entrance and the attack itself.
void AddGroundLoop(Monster& monster, StateMachine& fsm, EnumAttackType attackType,
                   std::string_view attackState) {
  // Only the id of the attack is passed on. The caller must add the state behind it, or idle would
  // have nowhere to go once it wants to attack.
  Add<MonsterIdle>(fsm, monster, MonsterWalk::STATE_ID, attackType, attackState);
  Add<MonsterWalk>(fsm, monster);
  Add<MonsterLoseBalance>(fsm, monster, MonsterIdle::STATE_ID);
  Add<MonsterBlowAway>(fsm, monster);
  Add<MonsterDead>(fsm, monster);
}

void AddFlight(Monster& monster, StateMachine& fsm, std::string_view attackState) {
  Add<MonsterFlyToPath>(fsm, monster);
  Add<MonsterFlyWithPath>(fsm, monster, attackState);
}

// A rider falls back on the ground loop when it has lost its mount.
void AddRider(Monster& monster, StateMachine& fsm, std::string_view firstState, std::string_view walkState) {
  // The mount, the attach point and the dismount speed come from the free-form AIParams of the
  // monster's config, so a new rider needs these three keys there.
  const ParamMap& params = monster.config().AIParams;
  Add<MonsterRideBorn>(fsm, firstState, monster, ConfigUtils::GetIntFromParmMap(params, "MountId"),
                       ConfigUtils::GetStringFromParmMap(params, "AttachPoint"));
  // walkState is where the rider goes when the player is out of reach, while firstState above is
  // where its entrance leads. Both are ids that the calling builder has to back with states.
  Add<MonsterMeleeAttack>(fsm, monster, walkState);
  Add<MonsterDismount>(fsm, monster, ConfigUtils::GetFloatFromParmMap(params, "DismountSpeed"));
  AddGroundLoop(monster, fsm, MELEE_ATTACK, MonsterMeleeAttack::STATE_ID);
}

class MeleeAttackBuilder : public IFsmBuilder {
  void Build(Monster& monster, StateMachine& fsm) const override {
    Add<MonsterBorn>(fsm, monster);
    AddGroundLoop(monster, fsm, MELEE_ATTACK, MonsterMeleeAttack::STATE_ID);
    Add<MonsterMeleeAttack>(fsm, monster, MonsterWalk::STATE_ID);
    // MonsterBorn sends a MELEE_MONSTER with an aura skill straight to MonsterCast, by the same
    // HasAuraSkill test. Change one condition and the other must follow.
    if (monster.HasAuraSkill()) Add<MonsterCast>(fsm, monster);
    if (monster.CheckMonsterType(SCORPION_KING)) Add<MonsterSummon>(fsm, monster);
  }
};

class RangeAttackBuilder : public IFsmBuilder {
  void Build(Monster& monster, StateMachine& fsm) const override {
    Add<MonsterBorn>(fsm, monster);
    Add<MonsterRangeAttack>(fsm, monster);
    // With SUMMON, idle wants to attack on every tick, so a brood mother goes from idle to
    // MonsterSummon without any test of range. Other kinds built here wait in idle until the
    // monster manager allows them to throw.
    if (monster.CheckMonsterType(MOTHER_BROOD)) {
      AddGroundLoop(monster, fsm, SUMMON, MonsterSummon::STATE_ID);
      Add<MonsterSummon>(fsm, monster);
    } else {
      AddGroundLoop(monster, fsm, RANGE_ATTACK, MonsterRangeAttack::STATE_ID);
    }
  }
};

class BombAttackBuilder : public IFsmBuilder {
  void Build(Monster& monster, StateMachine& fsm) const override {
    Add<MonsterBorn>(fsm, monster);
    // SELF_EXPLOSION makes idle test the range just as melee does; the difference lies in the
    // state it leads to.
    AddGroundLoop(monster, fsm, SELF_EXPLOSION, MonsterBombAttack::STATE_ID);
    Add<MonsterBombAttack>(fsm, monster);
  }
};

// A barrel only waits to be shot.
class BombBuilder : public IFsmBuilder {
  // The builder is still registered, since Build would log an error for a kind without one. The
  // machine simply stays empty.
  void Build(Monster&, StateMachine&) const override {}
};

class FlyBombBuilder : public IFsmBuilder {
  void Build(Monster& monster, StateMachine& fsm) const override {
    Add<MonsterBorn>(fsm, monster);
    // Flyers get no ground loop, hence no idle, walk, fall or blow-away state; that is why
    // MonsterDead is added separately. The entrance leads to MonsterFlyToPath.
    AddFlight(monster, fsm, MonsterBombAttack::STATE_ID);
    Add<MonsterBombAttack>(fsm, monster);
    Add<MonsterDead>(fsm, monster);
  }
};

class FlyAttackBuilder : public IFsmBuilder {
  void Build(Monster& monster, StateMachine& fsm) const override {
    Add<MonsterBorn>(fsm, monster);
    AddFlight(monster, fsm, MonsterMeleeAttack::STATE_ID);
    Add<MonsterMeleeAttack>(fsm, monster, MonsterWalk::STATE_ID);
    Add<MonsterDead>(fsm, monster);
  }
};

class GroundRiderBuilder : public IFsmBuilder {
  void Build(Monster& monster, StateMachine& fsm) const override {
    // Both ids belong to the two riding states added below. The states on foot sit in the same
    // machine under ids of their own, ready for when the mount is lost.
    AddRider(monster, fsm, MonsterRideIdle::STATE_ID, MonsterRideWalk::STATE_ID);
    Add<MonsterRideIdle>(fsm, monster, MonsterRideWalk::STATE_ID, MELEE_ATTACK, MonsterMeleeAttack::STATE_ID);
    Add<MonsterRideWalk>(fsm, monster, MonsterRideIdle::STATE_ID);
  }
};

class FlyRiderBuilder : public IFsmBuilder {
  void Build(Monster& monster, StateMachine& fsm) const override {
    // A flying rider's entrance leads into the flight states added next, but its melee attack
    // falls back on MonsterWalk, which comes with the ground loop.
    AddRider(monster, fsm, MonsterFlyToPath::STATE_ID, MonsterWalk::STATE_ID);
    AddFlight(monster, fsm, MonsterMeleeAttack::STATE_ID);
  }
};

class GroundMountBuilder : public IFsmBuilder {
  void Build(Monster& monster, StateMachine& fsm) const override {
    Add<MonsterMountIdle>(fsm, monster);
    Add<MonsterMountWalk>(fsm, monster);
  }
};

}  // namespace

// Runs from the constructor, so the map is complete before the first Build. Three kinds share
// RangeAttackBuilder and two share MeleeAttackBuilder; those builders tell them apart with
// CheckMonsterType, so a kind moved to another builder loses its special branch.
void FsmBuildSystem::RegisterBuilders() {
  AddBuilder(MELEE_MONSTER, std::make_unique<MeleeAttackBuilder>());
  AddBuilder(RANGE_MONSTER, std::make_unique<RangeAttackBuilder>());
  AddBuilder(BOMB_MONSTER, std::make_unique<BombAttackBuilder>());
  AddBuilder(BOMB, std::make_unique<BombBuilder>());
  AddBuilder(FLY_BOMB, std::make_unique<FlyBombBuilder>());
  AddBuilder(FLY_ATTACK, std::make_unique<FlyAttackBuilder>());
  AddBuilder(RANGE_BOMB, std::make_unique<RangeAttackBuilder>());
  AddBuilder(MOTHER_BROOD, std::make_unique<RangeAttackBuilder>());
  AddBuilder(SCORPION_KING, std::make_unique<MeleeAttackBuilder>());
  AddBuilder(RIDE_GROUND, std::make_unique<GroundRiderBuilder>());
  AddBuilder(RIDE_FLY, std::make_unique<FlyRiderBuilder>());
  AddBuilder(MOUNT, std::make_unique<GroundMountBuilder>());
}

// The first builder for a kind wins. A second one is logged and destroyed when this returns, so
// registering again does not replace anything.
void FsmBuildSystem::AddBuilder(EnumMonsterAIType aiType, std::unique_ptr<IFsmBuilder> builder) {
  if (!builder_map_.try_emplace(aiType, std::move(builder)).second) {
    LogSystem::Error("add fsm builder failed! builder already exist {0}", aiType);
  }
}

// The result is never null: an unknown kind gets a machine without states. The caller owns it and
// has to start it.
std::unique_ptr<StateMachine> FsmBuildSystem::Build(Monster& monster) const {
  auto fsm = std::make_unique<StateMachine>();
  const EnumMonsterAIType kind = monster.config().AIType;
  if (const auto builder = builder_map_.find(kind); builder != builder_map_.end()) {
    builder->second->Build(monster, *fsm);
  } else {
    LogSystem::Error("not find fsm builder for ai type {0}", kind);
  }
  return fsm;
}

}  // namespace tolvane
