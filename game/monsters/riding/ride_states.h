#pragma once

#include "game/monsters/states/monster_born.h"
#include "game/monsters/states/monster_idle.h"
#include "game/monsters/states/monster_walk.h"

namespace tolvane {

// --- The rider's states. Its entrance, idle and walk are those on foot, with the mount told to follow.

class MonsterRideBorn : public MonsterBorn {
 public:
  static constexpr std::string_view STATE_ID = "born_ride";
  MonsterRideBorn(std::string_view nextStateId, Monster& monster, int mountMonsterConfigId,
                  std::string attachPoint);

 private:
  void OnEnter() override;
  void OnBornComplete() override;

  std::string next_state_id_, attach_point_;
  int mount_monster_config_id_;
};

class MonsterRideIdle : public MonsterIdle {
 public:
  static constexpr std::string_view STATE_ID = "ride_idle";
  MonsterRideIdle(Monster& monster, std::string_view moveStateId, EnumAttackType attackType,
                  std::string_view attackStateId);

 private:
  void OnEnter() override;
  void OnExit() override { MonsterState::OnExit(); }
};

class MonsterRideWalk : public MonsterWalk {
 public:
  static constexpr std::string_view STATE_ID = "ride_walk";
  MonsterRideWalk(Monster& monster, std::string_view stopToStateId);

 private:
  void OnEnter() override;
};

// The mount is gone. The rider stays as it is, no longer stoic, until a blast or a stumble puts it on its
// own feet; the mount's own blast usually does.
class MonsterDismount : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "monster_dismount";
  MonsterDismount(Monster& monster, float dismountSpeed)
      : MonsterState(STATE_ID, monster), dismount_speed_(dismountSpeed) {}

 private:
  void OnEnter() override;

  float dismount_speed_;
};

// --- The mount's states.

class MonsterMountIdle : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "mount_idle";
  explicit MonsterMountIdle(Monster& monster) : MonsterState(STATE_ID, monster) {}
};

class MonsterMountWalk : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "mount_walk";
  explicit MonsterMountWalk(Monster& monster) : MonsterState(STATE_ID, monster) {}

 private:
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace tolvane
