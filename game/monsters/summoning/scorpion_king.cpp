/*
 * Compares the boss's health with the life stages on each tick and orders a summon when one is
 * reached. One flag holds back further orders until the summon lands or is lost, and the chosen
 * stage is kept for the landing.
 */
#include "game/monsters/summoning/scorpion_king.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "framework/core/fsm/state_machine.h"
#include "framework/core/log/log_system.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/states/monster_blow_away.h"
#include "game/monsters/summoning/monster_summon.h"

namespace tolvane {

DEFINE_COMPONENT(ScorpionKing, Necronator);

void ScorpionKing::OnCreate() {
  life_stage_ = ReadList("LifeStage");
  stage_summon_id_ = ReadList("StageSummon");
  summon_num_ = life_stage_.size();
  if (stage_summon_id_.size() < life_stage_.size()) {
    LogSystem::Error("monster {0} has life stages without a StageSummon", monster_->config().ID);
  }
}

void ScorpionKing::OnTick() {
  // These early returns use up no stage, so one reached meanwhile is found on a later tick.
  if (!monster_->isAlive() || monster_->fsm().IsStateActive(MonsterBlowAway::STATE_ID)) return;
  if (!monster_->monsterMgr()->allowSummon()) return;
  for (size_t stage = 0; stage < summon_num_; ++stage) {
    // With stages 30, 60, 90 and 500 of 1000 health, 50000 is above 30000 but not above 60000, so
    // stage 1 is reached. summon_num_ then becomes 1, which leaves only the 30.
    if (monster_->hp() * 100.0 <= static_cast<double>(monster_->maxHP()) * life_stage_[stage])
      return ReachStage(stage);
  }
}

void ScorpionKing::ReachStage(size_t stage) {
  summon_num_ = stage;
  if (is_cast_ || stage >= stage_summon_id_.size()) return;
  if (monster_->fsm().IsStateActive(MonsterSummon::STATE_ID)) return;
  is_cast_ = true;
  stage_order_ = stage;
  monster_->fsm().Goto(MonsterSummon::STATE_ID);
}

void ScorpionKing::OnSummon(const Vec3& targetPos) {
  is_cast_ = false;
  // ReachStage turns away a stage without a monster before it sets stage_order_, so its orders
  // have a valid index here.
  const int configId = stage_summon_id_[stage_order_];
  Summon(configId, targetPos);
  Log::Message(FormatText("这次召唤第{0}%阶段的怪物{1}", life_stage_[stage_order_], configId));
}

}  // namespace tolvane
