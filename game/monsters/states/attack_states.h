#pragma once

#include "framework/core/time/cd.h"
#include "framework/presentation/motion/face_rotator.h"
#include "game/monsters/states/monster_state.h"

namespace tolvane {

// What the three attacks share: turn to the player, then play the attack clip again and again.
class MonsterAttack : public MonsterState {
 protected:
  MonsterAttack(std::string_view id, Monster& monster);

  void OnEnter() override;
  void OnTick(float dt) override;
  void OnExit() override;
  void OnAnimEvent(std::string_view ev) override;

  // Each tick once it faces the player.
  virtual void TryAttack() = 0;
  // The clip's moment of impact, or of release.
  virtual void Strike() = 0;
  // True at most once an attack interval.
  bool TakeTurn();
  void BeginAttack();
  void HurtPlayer();

  std::string_view strike_event_ = "OnAttackPoint";
  bool turns_while_frozen_ = false;
  bool is_attacking_ = false;

 private:
  void EndAttack();

  CD attack_cd_;
  FaceRotator face_rotator_;
};

// Hits the player whenever the clip gets that far, and walks on when out of reach.
class MonsterMeleeAttack : public MonsterAttack {
 public:
  static constexpr std::string_view STATE_ID = "meleeattack";
  MonsterMeleeAttack(Monster& monster, std::string_view walkStateId);

 private:
  void TryAttack() override;
  void Strike() override { HurtPlayer(); }

  std::string walk_state_id_;
};

// Throws its weapon, or another monster, from where it stands.
class MonsterRangeAttack : public MonsterAttack {
 public:
  static constexpr std::string_view STATE_ID = "rangeattack";
  explicit MonsterRangeAttack(Monster& monster);

 private:
  void TryAttack() override;
  void Strike() override;
  Vec3 PickTarget() const;

  float first_attack_ = 1;  // seconds before the next attack begins; 0 after the first
};

// Blows itself up.
class MonsterBombAttack : public MonsterAttack {
 public:
  static constexpr std::string_view STATE_ID = "bombattack";
  explicit MonsterBombAttack(Monster& monster);

 private:
  void TryAttack() override;
  void Strike() override;
};

}  // namespace tolvane
