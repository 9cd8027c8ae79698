#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

enum class EnumMonsterAIType {
  MELEE_MONSTER = 1,
  RANGE_MONSTER,
  BOMB_MONSTER,
  BOMB,
  FLY_BOMB,
  FLY_ATTACK,
  RANGE_BOMB,
  MOTHER_BROOD,
  SCORPION_KING,
  RIDE_GROUND,
  RIDE_FLY,
  MOUNT,
};

// A monster. Its health and attack come from the level. Whole-number rates are in 1/10000.
struct MonsterConfig : Config {
  std::string ModelPath, Model;
  int IsShowTag = 0;  // 1: marked as a danger on early levels
  float BodyScale = 0;
  float HpHeight = 0;  // of the health bar, before scaling

  std::string WeaponPath, WeaponRes;  // thrown weapon or cast projectile; none when empty
  bool IsWeaponExplode = false;
  float WeaponBombForce = 0, WeaponBombRange = 0;
  std::string WeaponBombEffectPath, WeaponBombEffect;
  float ThrowSpeed = 0;  // horizontal, m/s

  EnumMonsterAIType AIType{};
  ParamMap AIParams;
  int PathID = 0;            // fly path
  float AttackInterval = 0;  // seconds
  int StrengthID = 0;        // from 1, into the level's MonsterAtk and MonsterHealth
  int BornType = 0;

  bool IsStoic = false;  // not pushed by shots and bombs
  float HeadUnpin = 0, BodyUnpin = 0, HandUnpin = 0, FootUnpin = 0;
  int PercentDamageRate = 0;                               // share of percent damage that it takes
  int BombHeadRate = 0;                                    // chance that a flat blast counts as a head hit
  int FrozenRateDef = 0;                                   // taken off the chance to be frozen
  int FrozenTimeDef = 0;                                   // multiplies the time frozen; 0 is immune
  int HeadDef = 0, BodyDef = 0, HandDef = 0, FootDef = 0;  // share of the damage that each part takes

  float MoveSpeed = 0;      // m/s
  float StandardSpeed = 0;  // the speed that the walk clip was made for
  int DropCoin = 0;

  int BombDamage = 0;  // its own blast, as a share of each victim's health
  float BombForce = 0, BombRange = 0;
  std::string BombEffectPath, BombEffect;

  int MonsterSkill = 0;  // 1: casts the aura
  bool IsExist = false;  // counts toward kills, waves and population limits

  // Accepted but unused.
  std::string HitEffectPath;
  std::vector<int> HeadHitRanges, BodyHitRanges, HandHitRanges, FootHitRanges;
  std::vector<std::string> HeadHitEffects, BodyHitEffects, HandHitEffects, FootHitEffects;

  FIELDS(ModelPath, Model, IsShowTag, BodyScale, HpHeight, WeaponPath, WeaponRes, IsWeaponExplode,
         WeaponBombForce, WeaponBombRange, WeaponBombEffectPath, WeaponBombEffect, ThrowSpeed, AIType,
         AIParams, PathID, AttackInterval, StrengthID, BornType, IsStoic, HeadUnpin, BodyUnpin, HandUnpin,
         FootUnpin, PercentDamageRate, BombHeadRate, FrozenRateDef, FrozenTimeDef, HeadDef, BodyDef, HandDef,
         FootDef, MoveSpeed, StandardSpeed, AT_LEAST_FIELD(DropCoin, 0), BombDamage, BombForce, BombRange,
         BombEffectPath, BombEffect, MonsterSkill, IsExist, OPTIONAL_FIELD(HitEffectPath),
         OPTIONAL_FIELD(HeadHitRanges), OPTIONAL_FIELD(BodyHitRanges), OPTIONAL_FIELD(HandHitRanges),
         OPTIONAL_FIELD(FootHitRanges), OPTIONAL_FIELD(HeadHitEffects), OPTIONAL_FIELD(BodyHitEffects),
         OPTIONAL_FIELD(HandHitEffects), OPTIONAL_FIELD(FootHitEffects))
};

}  // namespace tolvane
