/*
 * Holds a battle at a constant heavy load while frames are measured. The constructor resets the
 * spawner and the monsters, takes out the gatling and plays some warm-up frames. From then on Play
 * repeats one cycle: refill the crowd, throw monsters until a third tumble, verify the load, move
 * the aim and step the session. A load that falls short ends the run with a Failure.
 */
#include "tools/bench/heavy_battle.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/core/fsm/state_machine.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/core/objects/effect_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/waves/monster_spawner.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

// Rows of MonsterConfig: walkers, runners and throwers.
constexpr int kCrowdRows[] = {101, 101, 102, 101, 104};
constexpr int kAbreast = 6;
constexpr float kNearestZ = 2, kFarthestZ = -24;
const Vec3 kLaneMiddle(0, 0, -8);
constexpr float kChestHeight = 1.4f, kSweepWidth = 4;
constexpr float kBlastForce = 600, kBlastRadius = 4;
constexpr int kFramesBetweenExplosions = 45;
constexpr int kWarmUpFrames = 90;

Level& Field() { return Game::instance().cur_level(); }
bool IsTumbling(const std::shared_ptr<Monster>& monster) { return monster->fsm().IsStateActive("blowaway"); }

}  // namespace

HeavyBattle::HeavyBattle(Session& session, int monsters)
    : session_(session), monsters_(monsters), thumb_(session.skill.degreesPerSecond) {
  Field().spawner().Reset();
  Field().monster_manager().Reset();
  // Every hit still flinches and shows its number, but nobody dies.
  const_cast<LevelConfig*>(Field().config)->GatlingAtk = 1;
  Game::instance().role().IsInvincible(1e6f);
  GunSystem::instance().isGatlinUnlocked = true;
  GunSystem::instance().TakeOutGun(GlobalConfig::GATLIN_GUN_ID);
  CentreThumb();
  Play(kWarmUpFrames);
  is_warm_ = true;
}

// From a fresh grip on the middle of the sweep, the thumb never runs out of room and lifts.
void HeavyBattle::CentreThumb() {
  for (int frame = 0; frame < kWarmUpFrames / 2; ++frame) {
    thumb_.TurnToward(kLaneMiddle + kUp * kChestHeight);
    session_.Step();
  }
  thumb_.Lift();
  session_.Step();
}

void HeavyBattle::Muster() {
  MonsterManager& manager = Field().monster_manager();
  // Counting starts at the living, so only the gap is filled: with 28 of 30 alive, places 28 and
  // 29 are used, at the far end.
  for (int i = manager.GetAliveMonsterCount(); i < monsters_; ++i) {
    const float z = Lerp(kNearestZ, kFarthestZ, static_cast<float>(i) / static_cast<float>(monsters_));
    // Six columns, 1.7 apart and centred on the lane: x runs from -4.25 to 4.25.
    const Vec3 place(1.7f * static_cast<float>(i % kAbreast) - 4.25f, 0, z);
    manager.CreateMonster(kCrowdRows[i % std::size(kCrowdRows)], place, kForward, {}, false)->Born();
  }
}

// They take turns, and are thrown toward the middle of the lane: so the crowd fills it up to the barricade.
void HeavyBattle::KeepTumbling() {
  const auto crowd = Field().Monsters();
  // For 30 monsters the goal is 10; with 7 already tumbling, 3 are missing.
  int missing = monsters_ / 3 - static_cast<int>(std::ranges::count_if(crowd, IsTumbling));
  // One pass at most, so a crowd with nobody fit to throw cannot hang the frame. turn_ carries on
  // from the frame before, which spreads the throws over the crowd.
  for (std::size_t tries = 0; tries < crowd.size() && missing > 0; ++tries) {
    Monster& monster = *crowd[turn_++ % crowd.size()];
    if (!monster.isAlive() || monster.IsDiggingOut() || IsTumbling(monster.shared_from_this())) continue;
    // The blast goes off one unit behind the monster as seen from the lane's middle, so the push
    // points inward.
    const Vec3 outward = Normalized(monster.position() - kLaneMiddle);
    monster.OnExplosion(monster.position() + outward, kBlastForce, kBlastRadius, 1, false, false, false);
    --missing;
  }
}

// A bench that has gone soft must not print good figures.
void HeavyBattle::CheckLoad() const {
  const GunBase* gun = Game::instance().role().activeGun();
  if (Field().monster_manager().GetAliveMonsterCount() < monsters_) throw Failure("the crowd has thinned");
  if (std::ranges::count_if(Field().Monsters(), IsTumbling) < monsters_ / 3)
    throw Failure("too few monsters tumble");
  if (!gun || !gun->isGatlin() || !gun->isFire()) throw Failure("the gatling is silent");
}

void HeavyBattle::Play(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    Muster();
    KeepTumbling();
    // During the warm-up the gun may not fire yet, and the check would throw.
    if (is_warm_) CheckLoad();
    const Vec3 sweep = kLaneMiddle + Vec3(kSweepWidth * std::sin(Time::Now()), kChestHeight, 0);
    thumb_.TurnToward(sweep);
    // frame starts at 0 in each call, so the first explosion comes at once; 600 frames hold 14.
    if (frame % kFramesBetweenExplosions == 0) {
      EffectManager::instance().PlayEffect({"Effects", "Explosion_Barrel"}, sweep, kForward, {}, 2);
    }
    session_.Step();
  }
}

}  // namespace playtest
