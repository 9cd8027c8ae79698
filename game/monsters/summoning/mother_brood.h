#pragma once

#include "game/monsters/summoning/necronator.h"

namespace tolvane {

// Summons one monster after another, drawn from the row's "NormalSummon".
class MotherBrood : public Necronator {
  COMPONENT(MotherBrood)

  void OnCreate() override;
  void OnSummon(const Vec3& targetPos) override;

  std::vector<int> normal_summon_id_;
};

}  // namespace tolvane
