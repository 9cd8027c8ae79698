#pragma once

#include "game/monsters/states/monster_state.h"

namespace tolvane {

enum class EnumAttackType { MELEE_ATTACK = 1, RANGE_ATTACK, SELF_EXPLOSION, SUMMON };

// Stands, and decides whether to attack or to walk on. Throwers and summoners never walk from here.
class MonsterIdle : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "idle";
  MonsterIdle(Monster& monster, std::string_view moveStateId, EnumAttackType attackType,
              std::string_view attackStateId)
      : MonsterIdle(STATE_ID, monster, moveStateId, attackType, attackStateId) {}

 protected:
  MonsterIdle(std::string_view id, Monster& monster, std::string_view moveStateId, EnumAttackType attackType,
              std::string_view attackStateId);

  void OnEnter() override;
  void OnTick(float dt) override;
  void OnExit() override;

 private:
  bool WantsToAttack() const;
  void CheckMove();

  std::string move_state_id_, attack_state_id_;
  EnumAttackType attack_type_;
  float last_move_check_time_ = 0;
};

}  // namespace tolvane
