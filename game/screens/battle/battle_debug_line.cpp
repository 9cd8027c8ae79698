/*
 * Counts shots in bursts and writes the count each tick beside the number of living monsters,
 * while the debug switch is on.
 */
#include "game/screens/battle/battle_debug_line.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/core/text/format_text.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster_manager.h"

namespace tolvane {

void BattleDebugLine::OnFire() {
  constexpr float kBurstGapSeconds = 3;
  if (!DynamicConfig::instance()->isShowBattleArgs) return;
  ++fire_num_;
  fire_cd_ = kBurstGapSeconds;
}

void BattleDebugLine::Tick() {
  if (!DynamicConfig::instance()->isShowBattleArgs) return test_monster_num_->text.clear();
  const int alive = Game::instance().cur_level().monster_manager().GetAliveMonsterCount();
  test_monster_num_->text = FormatText("现在场上怪物数量为：{0}\t\t射击计数：【{1}】", alive, fire_num_);
  if (fire_num_ == 0) return;
  // A shot sets this back to 3 seconds, so shots 2 seconds apart add up to one burst, while a gap
  // above 3 clears the count.
  fire_cd_ -= Time::Delta();
  if (fire_cd_ < 0) fire_num_ = 0;
}

}  // namespace tolvane
