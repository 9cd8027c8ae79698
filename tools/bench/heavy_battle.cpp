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
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

// Rows of MonsterConfig: walkers, runners and throwers.
constexpr int kCrowdRows[] = {101, 101, 102, 101, 104};
constexpr int kAbreast = 6;
constexpr float kBlastForce = 600, kBlastRadius = 4;
constexpr int kFramesBetweenExplosions = 45;
constexpr int kWarmUpFrames = 90;

Level& Field() { return Game::instance().cur_level(); }
bool IsTumbling(const std::shared_ptr<Monster>& monster) { return monster->fsm().IsStateActive("blowaway"); }

}  // namespace

HeavyBattle::HeavyBattle(Session& session, int monsters) : session_(session), monsters_(monsters) {
  Field().spawner().Reset();
  Field().monster_manager().Reset();
  // Every hit still flinches and shows its number, but nobody dies.
  const_cast<LevelConfig*>(Field().config)->GatlingAtk = 1;
  Game::instance().role().IsInvincible(1e6f);
  GunSystem::instance().isGatlinUnlocked = true;
  GunSystem::instance().TakeOutGun(GlobalConfig::GATLIN_GUN_ID);
  Play(kWarmUpFrames);
}

void HeavyBattle::Muster() {
  MonsterManager& manager = Field().monster_manager();
  for (int i = manager.GetAliveMonsterCount(); i < monsters_; ++i) {
    const float depth = 26.0f * static_cast<float>(i) / static_cast<float>(monsters_);
    const Vec3 place(1.7f * static_cast<float>(i % kAbreast) - 4.25f, 0, -6 - depth);
    manager.CreateMonster(kCrowdRows[i % std::size(kCrowdRows)], place, kForward, {}, false)->Born();
  }
}

// The nearest go first, thrown back, which keeps the crowd in the lane.
void HeavyBattle::KeepTumbling() {
  auto crowd = Field().Monsters();
  if (std::ranges::count_if(crowd, IsTumbling) >= monsters_ / 3) return;
  std::ranges::stable_sort(crowd, std::greater(), [](const auto& monster) { return monster->position().z; });
  const auto canFall = [](const auto& monster) {
    return monster->isAlive() && !monster->IsDiggingOut() && !IsTumbling(monster);
  };
  int missing = monsters_ / 3 - static_cast<int>(std::ranges::count_if(crowd, IsTumbling));
  for (const auto& monster : crowd) {
    if (!canFall(monster) || missing-- <= 0) continue;
    monster->OnExplosion(monster->position() + kForward, kBlastForce, kBlastRadius, 1, false, false, false);
  }
}

void HeavyBattle::Play(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    Muster();
    KeepTumbling();
    const Vec3 sweep(4 * std::sin(Time::Now()), 1.4f, -8);
    thumb_.TurnToward(sweep);
    if (frame % kFramesBetweenExplosions == 0) {
      EffectManager::instance().PlayEffect({"Effects", "Explosion_Barrel"}, sweep, kForward, {}, 2);
    }
    session_.Step();
  }
}

}  // namespace playtest
