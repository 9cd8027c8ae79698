#pragma once

#include "game/monsters/summoning/necronator.h"

namespace tolvane {

// Summons one monster each time that its health falls to a life stage. The row's "LifeStage" lists the
// percentages, smallest first, and "StageSummon" their monsters. A hit that passes several stages uses them
// all up, and summons for the lowest.
class ScorpionKing : public Necronator {
  COMPONENT(ScorpionKing)

  void OnCreate() override;
  void OnTick() override;
  void OnSummon(const Vec3& targetPos) override;
  void OnSummonLost() override { is_cast_ = false; }
  void ReachStage(size_t stage);

  std::vector<int> life_stage_, stage_summon_id_;
  size_t summon_num_ = 0;   // stages still to come, from the list's start
  size_t stage_order_ = 0;  // the stage being summoned
  bool is_cast_ = false;    // a stage's summon is under way
};

}  // namespace tolvane
