/*
 * Counts a branch battle's four conditions from events and a one-second timer, shows them on
 * rings, and asks BattleBranch for the verdict when a kill, the clock or a hit decides it.
 * PassConditionsSetting starts the counts; OnBattleOver and Reset stop the clock. The handlers
 * stay subscribed between battles, so each first checks that its ring or the level is in play.
 */
#include "game/core/branch/battle/branch_goals.h"

#include "game/core/branch/battle/battle_branch.h"
#include "game/core/branch/panels/branch_level_end_panel.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster_manager.h"
#include "game/player/role.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

using enum EnumConditionsType;

constexpr float kSecondsAfterDecidingKill = 0.5f;

// Summoned monsters raise the total during the battle: 20 in the table and 3 summoned make 23 to
// kill.
int MonsterTotal() {
  const Level& level = Game::instance().cur_level();
  return level.config->TotalMonsterCount + level.monster_manager().summonCount();
}

}  // namespace

// The order matters: Create binds these to the nodes Conditions/1 to Conditions/4 by position.
std::array<PassConditionsItem*, 4> BranchGoals::Rings() {
  return {&pass_level_item_, &within_time_item_, &within_hurt_item_, &within_headshoot_item_};
}

void BranchGoals::Create(NodeRef hud) {
  cur_level_ = hud->Need("LevelProgress/cur_level");
  pass_conditions_ = hud->Need("PassConditions");
  for (int kind = 1; PassConditionsItem * ring : Rings())
    ring->Create(pass_conditions_->Need("Conditions/" + ToText(kind++)));

  SEventSystem& bus = SEventSystem::Instance();
  bus.Subscribe(EventID::ON_HP_CHANGE, this, &BranchGoals::OnHitRole);
  bus.Subscribe(EventID::REF_SHOOT_HEAD, this, &BranchGoals::OnHeadShoot);
  bus.Subscribe(EventID::ON_MONSTER_DEAD, this, &BranchGoals::OnMonsterDead);
}

bool BranchGoals::Begin(PassConditionsItem& ring, EnumConditionsType kind, RingColor color) const {
  if (!conditions_.Has(kind)) return false;
  ring.Init();
  ring.SetProgressColor(color);
  return true;
}

// Counters are set before the rings begin, because each ring draws its first value from them.
void BranchGoals::PassConditionsSetting() {
  dead_count_ = head_shoot_count_ = 0;
  time_count_ = conditions_.Value(PASS_WITHIN_TIME);
  hurt_count_ = conditions_.Value(PASS_WITHIN_HURT);

  if (Begin(pass_level_item_, PASS_LEVEL, RingColor::Green)) OnMonsterDead();
  if (Begin(within_time_item_, PASS_WITHIN_TIME, RingColor::Green)) {
    within_time_item_.ShowSeconds(time_count_, time_count_);
    timer_ = Timer::Every(1, [this] { OnSecond(); });
  }
  if (Begin(within_hurt_item_, PASS_WITHIN_HURT, RingColor::Green)) SetHurtProgress();
  if (Begin(within_headshoot_item_, PASS_WITHIN_HEADSHOT, RingColor::Orange)) SetHeadShootProgress();
  pass_conditions_->SetActive(true);
  cur_level_->SetActive(false);
}

void BranchGoals::OnBattleOver() {
  CancelTimer();
  for (PassConditionsItem* ring : Rings()) ring->OnBattleOver();
}

void BranchGoals::Reset() {
  CancelTimer();
  for (PassConditionsItem* ring : Rings()) ring->Close();
  pass_conditions_->SetActive(false);
  cur_level_->SetActive(true);
  ResetPassConditonsState();
}

// Killing everything has to be earned, so it starts false. The other three start true, so that a
// condition the level does not set never counts as failed.
void BranchGoals::ResetPassConditonsState() {
  is_pass_level_ = false;
  is_pass_time_ = is_pass_hurt_ = is_pass_head_shoot_ = true;
}

void BranchGoals::SetEndPanel(BranchLevelEndPanel& panel) const {
  panel.HidePassItems();
  if (pass_level_item_.isActived()) panel.SePassLevelItem(dead_count_, MonsterTotal());
  if (within_time_item_.isActived())
    panel.SetWithinTimeItem(time_count_, conditions_.Value(PASS_WITHIN_TIME));
  if (within_hurt_item_.isActived())
    panel.SetWithinHurtItem(hurt_count_, conditions_.Value(PASS_WITHIN_HURT));
  if (within_headshoot_item_.isActived()) {
    panel.SetWithinHeadshootItem(head_shoot_count_, conditions_.Value(PASS_WITHIN_HEADSHOT));
  }
}

void BranchGoals::OnMonsterDead() {
  const Level& level = Game::instance().cur_level();
  if (!level.isBranchLevel() || battle_.isLevelOver()) return;
  const MonsterManager& monsters = level.monster_manager();
  dead_count_ = monsters.deadCount();
  pass_level_item_.ShowCount(dead_count_, MonsterTotal());

  const int left = MonsterTotal() - dead_count_;
  is_pass_level_ = left <= 0;
  // With a goal of 10, 6 head shots so far and 3 monsters left, 3 + 6 < 10, so the battle is cut
  // short. Without such a condition the flag is true and this never applies.
  const bool areHeadShotsOutOfReach =
      !is_pass_head_shoot_ && left + monsters.headShotCount() < conditions_.Value(PASS_WITHIN_HEADSHOT);
  if (is_pass_level_ || areHeadShotsOutOfReach)
    battle_.BattleOverAfter(kSecondsAfterDecidingKill, !is_pass_level_);
}

// "0s" shows for a whole second before the level is lost. Colours and blink come only on exact thirds and
// tenths, which is why the table's limits are multiples of 30.
void BranchGoals::OnSecond() {
  // The flag falls before BattleOver, which may give the verdict at once.
  if (time_count_ <= 0) {
    is_pass_time_ = false;
    within_time_item_.ShowTimeUp();
    return battle_.BattleOver();
  }
  --time_count_;
  const int limit = conditions_.Value(PASS_WITHIN_TIME);
  // Multiplying avoids rounded division. A limit of 60 turns orange at 40, red at 20 and blinks at
  // 6; with 50 no whole second matches two thirds, so orange would never show.
  if (3 * time_count_ == 2 * limit) within_time_item_.SetProgressColor(RingColor::Orange);
  if (3 * time_count_ == limit) within_time_item_.SetProgressColor(RingColor::Red);
  if (10 * time_count_ == limit) within_time_item_.PlayIconAnim();
  within_time_item_.ShowSeconds(time_count_, limit);
}

// Only a loss of health counts, and each loss costs one hit whatever its size.
void BranchGoals::OnHitRole(int value) {
  if (value >= 0 || !within_hurt_item_.isActived()) return;
  --hurt_count_;
  SetHurtProgress();
  // A deadly hit is judged with the death.
  if (IsOutOfHits() && Game::instance().role().hp() > 0) battle_.BattleOver();
}

// The last allowed hit already fails: with 3 allowed, the hits leave 2, 1 and 0, and the flag
// falls at 0. Below zero the ring is left as it was.
void BranchGoals::SetHurtProgress() {
  is_pass_hurt_ = hurt_count_ > 0;
  if (hurt_count_ < 0) return;
  const int allowed = conditions_.Value(PASS_WITHIN_HURT);
  if (hurt_count_ == PassConditionsItem::HitWarningLevel(allowed)) {
    within_hurt_item_.PlayIconAnim();
    within_hurt_item_.SetProgressColor(RingColor::Red);
  }
  if (hurt_count_ == 0) within_hurt_item_.StopIconAnim();
  within_hurt_item_.ShowHits(hurt_count_, allowed);
}

void BranchGoals::OnHeadShoot() {
  if (!within_headshoot_item_.isActived()) return;
  ++head_shoot_count_;
  SetHeadShootProgress();
}

void BranchGoals::SetHeadShootProgress() {
  const int goal = conditions_.Value(PASS_WITHIN_HEADSHOT);
  is_pass_head_shoot_ = head_shoot_count_ >= goal;
  within_headshoot_item_.ShowCount(head_shoot_count_, goal);
  // Equality, not "at least", so that the colour and the animation come once, on the shot that
  // reaches the goal. Later head shots only update the count.
  if (head_shoot_count_ != goal) return;
  within_headshoot_item_.SetProgressColor(RingColor::Green);
  within_headshoot_item_.PlaySuccessAnim();
}

}  // namespace tolvane
