/*
 * Takes a dead monster from its fall to its removal. OnEnter either plays a summoner boss's clip,
 * after which the tick does nothing, or calls GoLimp. The limp body then lies until IsTimeToRot,
 * sinks for a set time and is removed; is_downing_ separates the two phases, and a blast can still
 * push it in both.
 */
#include "game/monsters/states/monster_dead.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/ragdoll.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/layers.h"
#include "game/monsters/monster.h"
#include "game/monsters/summoning/necronator.h"

namespace tolvane {
namespace {

constexpr float kLeastLyingTime = 0.5f;
constexpr float kOrdinaryHeight = 2.2f;  // taller bodies sink faster, to be out of sight in the same time

}  // namespace

void MonsterDead::OnEnter() {
  MonsterState::OnEnter();
  monster_.UnFrozen();
  monster_.EnableOutChecker(false);
  is_dead_summon_ = monster_.IsSummonerBoss();
  if (is_dead_summon_) {
    // A boss that a blast has thrown down must get up again for its clip to run.
    monster_.ragdallMgr()->SetLimp(false);
    monster_.anim()->SetTrigger("DeadSummon");
    return;
  }
  GoLimp();
  for (const int effect : GlobalConfig::MONSTER_DEAD_STOP_EFFECT_ID)
    monster_.StopEffect(effect, /*isForever=*/true);
}

void MonsterDead::GoLimp() {
  monster_.ragdallMgr()->mode = RagdollMode::Physics;
  monster_.ragdallMgr()->SetLimp(true);
  // A monster killed while digging itself out does not wait to settle but sinks at once, so
  // neither the stop check nor the lying time is started.
  if (monster_.IsDiggingOut()) return StartSinking();
  stop_checker_.StartCheck(monster_.model(), GlobalConfig::STOPED_DISTANCE, GlobalConfig::STOPED_INTERVAL);
  dead_start_time_ = Time::Now();
  monster_.SetLayer(Layers::deadMonsterLayer());
}

void MonsterDead::OnExplosion(const Vec3& explosionPos, float force, float radius) {
  if (is_dead_summon_) return;
  // Only one blast is kept: a second that arrives before physics is active replaces the first.
  // ApplyBlast tries right away, and OnTick tries again until it succeeds.
  waiting_blast_ = Blast{explosionPos, force, radius};
  ApplyBlast();
}

void MonsterDead::ApplyBlast() {
  if (!waiting_blast_ || !monster_.ragdallMgr()->IsPhysicsActive()) return;
  monster_.AddForce(waiting_blast_->center, waiting_blast_->force, waiting_blast_->radius);
  waiting_blast_.reset();
}

void MonsterDead::OnTick(float dt) {
  if (is_dead_summon_) return;
  ApplyBlast();
  if (!is_downing_) {
    stop_checker_.Tick();
    if (IsTimeToRot()) StartSinking();
    return;
  }
  const DynamicConfig& tuning = *DynamicConfig::instance();
  // An agent 4.4 high at scale 1 gives 2 and sinks twice as fast; one 1.1 high gives 0.5, which is
  // raised to 1, so small bodies never sink slower than ordinary ones.
  const float bulk =
      std::max(1.0f, monster_.navAgent()->height * monster_.config().BodyScale / kOrdinaryHeight);
  monster_.SetPosition(monster_.position() - kUp * (dt * tuning.monsterDeadDownSpeed * bulk));
  if (Time::Now() >= start_down_time_ + tuning.monsterDeadDownTime) monster_.Remove();
}

// For the first half second the answer is no, even for a body at rest. Past the configured maximum
// it is yes, even for one still moving, so that no body lies forever.
bool MonsterDead::IsTimeToRot() const {
  const float lain = Time::Now() - dead_start_time_;
  if (lain < kLeastLyingTime) return false;
  if (lain > DynamicConfig::instance()->monsterMaxDeadingTime) return true;
  // A body that folds up on the spot hardly moves its model, so the ragdoll is asked too.
  return stop_checker_.isStoped() && !monster_.ragdallMgr()->IsSimulated();
}

void MonsterDead::StartSinking() {
  is_downing_ = true;
  start_down_time_ = Time::Now();
  monster_.SetLayer(Layers::rottingMonsterLayer());
}

void MonsterDead::OnAnimEvent(std::string_view ev) {
  if (ev != "OnStartDeadSummon") return;
  // Without a summoner the clip has no further effect, and only a message is logged.
  const Handle<Necronator> summoner = monster_.GetNecScripts();
  summoner ? summoner->DeadlyBloom() : Log::Message("没有找到召唤师脚本");
}

}  // namespace tolvane
