/*
 * Turns one config row into a list of births and releases them over time. Born loads the row and
 * pairs targets with points right away, so the random choices are settled before the first birth.
 * Tick then waits out the delay and passes the births to onTargetBorn until the list is used up.
 */
#include "game/monsters/waves/monster_borner.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"

namespace tolvane {
namespace {

// Draws without putting back, so no entry is used twice. The bag must not be empty.
int Draw(std::vector<int>& bag) {
  const auto pick = bag.begin() + Random::Range(0, static_cast<int>(bag.size()));
  const int drawn = *pick;
  bag.erase(pick);
  return drawn;
}

}  // namespace

void MonsterBorner::Born(int bornConfId) {
  config_ = ConfigManager::monster_born_config.GetData(bornConfId);
  if (!config_) return;
  remain_delay_ = config_->ActionTime;
  is_over_ = false;
  Generate();
}

void MonsterBorner::Generate() {
  const bool isItems = config_->TargetType != kMonsterTarget;
  // Only rows that aren't for monsters can fail this roll, and they then plan no births.
  if (isItems && Random::Range(0.0f, GlobalConfig::PERCENT_DIVISOR) > config_->Rate) return;
  std::vector<int> targets = config_->Monsters, points = config_->Coordinates;
  // The draw is from the longer list, so it can't run dry. Five targets and three points give
  // three births, and two targets are left out.
  if (points.size() < targets.size()) {
    for (const int point : points) Plan(Draw(targets), point);
  } else {
    for (const int target : targets) Plan(target, Draw(points));
  }
}

void MonsterBorner::Plan(int targetId, int posId) {
  const MonsterConfig* row = ConfigManager::monster_config.Find(targetId);
  const bool isCount = config_->TargetType == kMonsterTarget && (!row || row->IsExist);
  need_born_monsters_.push_back({config_->TargetType, targetId, posId, isCount});
}

void MonsterBorner::Tick() {
  if (is_over_ || Game::instance().IsPauseCreateMonster()) return;
  if (!is_borning_) {
    remain_delay_ -= Time::Delta();
    if (remain_delay_ > 0) return;
    DoBorn();
  }
  if (HasBirthsLeft() && next_born_time_ <= Time::Now()) {
    // Added to the due time and not to the current time, so delays don't build up: at an interval
    // of 2, a birth due at 10 but made at 10.1 is followed by one due at 12.
    next_born_time_ += config_->BornInterval;
    BornNext();
  }
  is_over_ = !HasBirthsLeft();
}

void MonsterBorner::DoBorn() {
  is_borning_ = true;
  // Makes the first birth due at once; with an interval of 0, the loop below releases them all in
  // this tick.
  next_born_time_ = Time::Now();
  while (config_->BornInterval == 0 && HasBirthsLeft()) BornNext();
}

void MonsterBorner::BornNext() {
  // The index moves on before the callback, so GetNotBornCount no longer includes this birth when
  // called from there.
  const BornMonsterInfo& birth = need_born_monsters_[next_born_index_++];
  onTargetBorn(birth.targetType, birth.monsterID, birth.posID);
}

int MonsterBorner::GetNotBornCount() const {
  return static_cast<int>(std::count_if(need_born_monsters_.begin() + next_born_index_,
                                        need_born_monsters_.end(),
                                        [](const BornMonsterInfo& birth) { return birth.isCount; }));
}

}  // namespace tolvane
