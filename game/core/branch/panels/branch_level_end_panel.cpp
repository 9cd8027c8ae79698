/*
 * Shows the verdict of a branch battle ring by ring and then leaves it. The setters fill the rings
 * of the conditions in play, Show reveals the panel and saves the result, and StampFrom plays the
 * rings in turn before it frees the next button. That button, or a timer in its place, ends the
 * level and hides everything again. Create must come first.
 */
#include "game/core/branch/panels/branch_level_end_panel.h"

#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr float kAutoNextSeconds = 10;

RingColor ColorOfTimeLeft(int left, int limit) {
  // Multiplied out so that integer division does not round. With a limit of 60, 41 seconds or more
  // are green, 21 to 40 orange and 20 or fewer red.
  if (3 * left > 2 * limit) return RingColor::Green;
  return 3 * left > limit ? RingColor::Orange : RingColor::Red;
}

}  // namespace

void BranchLevelEndPanel::Create(NodeRef obj) {
  root_ = obj;
  btn_next_ = obj->Need("Details/ButtonNext");
  BindButton(
      btn_next_, [this] { OnButtonNextClick(); }, AudioID::SOUND_CLICK03);
  // The nodes are numbered from 1 in ring order, so a kind's ring lies at its number less one, as
  // ShowPassItem expects.
  for (int kind = 1; PassConditionsItem & ring : rings_)
    ring.Create(obj->Need("Details/Conditions/" + ToText(kind++)));
  root_->SetActive(false);
  btn_next_->SetActive(false);
}

void BranchLevelEndPanel::Show() {
  // Has to be first, because KeepResult does nothing while the panel is hidden.
  root_->SetActive(true);
  // The player has seen the verdict, and the game may be ended on this panel without a word.
  KeepResult();
  // Comes after KeepResult, so that what it settled is part of this save.
  Archive::Instance().Save();
}

bool BranchLevelEndPanel::isShown() const { return root_->IsActiveSelf(); }

void BranchLevelEndPanel::KeepResult() {
  // The game may close before the popups are made.
  if (!root_ || !isShown()) return;
  const Level& level = Game::instance().result_level();
  // A failure pays nothing.
  if (level.isPass) Game::instance().SettleResult(level.coinsWon());
}

PassConditionsItem& BranchLevelEndPanel::ShowPassItem(EnumConditionsType kind, bool isSuccess) {
  // at() throws for a kind that has no ring.
  PassConditionsItem& ring = rings_.at(static_cast<std::size_t>(kind) - 1);
  ring.Init();
  ring.isSuccess = isSuccess;
  return ring;
}

void BranchLevelEndPanel::HidePassItems() {
  for (PassConditionsItem& ring : rings_) ring.Close();
}

void BranchLevelEndPanel::SePassLevelItem(int curValue, int maxValue) {
  PassConditionsItem& ring = ShowPassItem(EnumConditionsType::PASS_LEVEL, curValue >= maxValue);
  ring.ShowCount(curValue, maxValue);
  ring.HideProgressText();
}

void BranchLevelEndPanel::SetWithinTimeItem(int curValue, int maxValue) {
  // The value is what is left, so 0 is a failure, unlike the counts of PASS_LEVEL and
  // PASS_WITHIN_HEADSHOT, which must reach their maximum.
  PassConditionsItem& ring = ShowPassItem(EnumConditionsType::PASS_WITHIN_TIME, curValue > 0);
  ring.isSuccess ? ring.ShowSeconds(curValue, maxValue) : ring.ShowTimeUp();
  ring.SetProgressColor(ColorOfTimeLeft(curValue, maxValue));
}

void BranchLevelEndPanel::SetWithinHurtItem(int curValue, int maxValue) {
  // With 3 hits granted, the third leaves 0 and fails the condition.
  PassConditionsItem& ring = ShowPassItem(EnumConditionsType::PASS_WITHIN_HURT, curValue > 0);
  ring.ShowHits(curValue, maxValue);
  ring.SetProgressColor(curValue > PassConditionsItem::HitWarningLevel(maxValue) ? RingColor::Green
                                                                                 : RingColor::Red);
}

void BranchLevelEndPanel::SetWithinHeadshootItem(int curValue, int maxValue) {
  PassConditionsItem& ring = ShowPassItem(EnumConditionsType::PASS_WITHIN_HEADSHOT, curValue >= maxValue);
  ring.ShowCount(curValue, maxValue);
  ring.SetProgressColor(ring.isSuccess ? RingColor::Green : RingColor::Orange);
}

void BranchLevelEndPanel::StampFrom(std::size_t ring) {
  // Each ring's callback starts the next, so the button appears only if PlayOverAnim calls back
  // for every ring, shown or not.
  if (ring < rings_.size()) return rings_[ring].PlayOverAnim([this, ring] { StampFrom(ring + 1); });
  btn_next_->SetActive(true);
  go_next_timer_ = Timer::After(kAutoNextSeconds, [this] { OnButtonNextClick(); });
}

void BranchLevelEndPanel::OnButtonNextClick() {
  // After a tap the timer would still be running, and would end the level a second time.
  go_next_timer_.Cancel();
  Game::instance().BranchLevelOver();
  HidePassItems();
  root_->SetActive(false);
  btn_next_->SetActive(false);
}

}  // namespace tolvane
