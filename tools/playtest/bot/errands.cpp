/*
 * Runs the chores of the home screen by touch. Each errand asks the game's records whether there
 * is anything to do before it presses, then works through the page's controls with Press, which
 * waits for a control to come within reach. Purchases go through Pay, which compares the purse
 * before and after. The purchase loops ask the records again after every payment, so they end when
 * the records offer nothing more.
 */
#include "tools/playtest/bot/errands.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/area.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/daily/idle_gold/earnings.h"
#include "game/daily/tasks/task_manager.h"
#include "game/screens/widgets/scroll_page_tool.h"
#include "tools/playtest/bot/purchases.h"
#include "tools/playtest/session.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

constexpr float kPatienceSeconds = 5;
constexpr float kSettleSeconds = 0.6f;  // for a page to open or turn
constexpr int kIdleStepsWorthATap = 10;
constexpr float kSwipePixels = 600;
constexpr int kSwipeFrames = 6;
constexpr std::string_view kRewardClose = "GetPanel/Panel/bg/Close";

// Looks at once, then again after each reaction time until the patience runs out: with a reaction
// of 0.5 s that makes ten looks in 5 s. The reaction time must be above zero for the wait to end.
// The pause after the tap lets the page settle before the next control is looked for.
void Press(Session& session, std::string_view path) {
  for (float waited = 0; waited < kPatienceSeconds; waited += session.skill.reactionSeconds) {
    if (const auto point = FindTouchPoint(path)) {
      session.Tap(*point);
      return session.Wait(kSettleSeconds);
    }
    session.Wait(session.skill.reactionSeconds);
  }
  throw Failure(fmt::format("the bot cannot reach {}", path));
}

// Returns only when the press has cost something, so that no loop of purchases can run for ever.
void Pay(Session& session, std::string_view button, const int& purse) {
  // The purse is a reference into the live record, so the balance has to be copied before the
  // press changes it.
  const int before = purse;
  Press(session, button);
  if (purse >= before) throw Failure(fmt::format("the bot's press on {} bought nothing", button));
}

// The names of a gun type's tab and pages begin with this.
std::string PrefixOf(EnumGunType type) {
  return type == EnumGunType::HandGun ? "HG" : type == EnumGunType::AssaultRifle ? "AR" : "SG";
}

// Drags from half the distance left of the middle to half of it right, or the other way for
// negative pixels. With 600 pixels the offsets run -300, -200 and so on to 300, with a game step
// before each move so that the drag is spread over frames.
void Swipe(Session& session, Vec2 middle, float pixels) {
  Input::Get().FingerDown(0, middle - Vec2(pixels / 2, 0));
  for (int frame = 0; frame <= kSwipeFrames; ++frame) {
    session.Step();
    Input::Get().FingerMove(0, middle + Vec2(pixels * (static_cast<float>(frame) / kSwipeFrames - 0.5f), 0));
  }
  session.Step();
  Input::Get().FingerUp(0, middle + Vec2(pixels / 2, 0));
  session.Wait(kSettleSeconds);
}

// A type's guns have consecutive ids, and a page each.
int ShownGun(EnumGunType type) {
  // Page 0 is the type's initial gun, so the page number is added to that gun's id. The type's
  // panel must be showing.
  return Archive::GetInitGun(type)->ID +
         FindShown(PrefixOf(type) + "Panel")->Need<ScrollPageTool>()->GetPageNum();
}

void TurnToGun(Session& session, const GunConfig& gun) {
  const std::string prefix = PrefixOf(gun.TypeID);
  Press(session, "GrowTab/" + prefix + "Btn");
  for (int shown = ShownGun(gun.TypeID); shown != gun.ID;) {
    const Vec2 pages = VisibleArea(*FindShown(prefix + "Panel/Viewport"))->Centre();
    // Dragging to the left brings up the higher ids.
    Swipe(session, pages, shown < gun.ID ? -kSwipePixels : kSwipePixels);
    // The page is read again after the swipe. One that has not changed means that more swipes
    // would go on for ever, so that throws.
    const int before = std::exchange(shown, ShownGun(gun.TypeID));
    if (shown == before) throw Failure(fmt::format("the bot cannot turn to {}", gun.GunName));
  }
}

bool HasReached(int level) { return Archive::Instance().level >= level; }

}  // namespace

bool CollectIdleGold(Session& session) {
  if (Earnings::instance().accumulatedNum < kIdleStepsWorthATap) return false;
  Press(session, "RewardBtn/rewardBtn");
  // The count is read again, because the second button is pressed only if gold is still waiting
  // after the first.
  if (Earnings::instance().accumulatedNum > 0) Press(session, "commonReward/norBtn");
  return true;
}

bool ClaimTasks(Session& session) {
  TaskManager& manager = TaskManager::instance();
  if (!HasReached(GlobalConfig::TASK_OPEN) || !manager.HasRewardWaiting()) return false;
  Press(session, "TaskBtn");
  // Finished tasks head the list.
  for (auto left = manager.TasksIn(EnumTaskState::CompleteTask).size(); left > 0; --left) {
    // The number of rounds was fixed before the first claim, and each round presses the first
    // reward button found.
    Press(session, "unlockView/rewardBtn");
    Press(session, kRewardClose);
  }
  for (const TaskBox& chest : manager.taskBoxs()) {
    // Asked only after the tasks are claimed, so a chest that those claims have opened is emptied
    // on the same visit.
    if (!chest.CanReceive()) continue;
    Press(session, fmt::format("box{}/receiveBtn", chest.ID()));
    Press(session, "RewardSingleBtn");
    Press(session, kRewardClose);
  }
  return true;
}

bool SpendCoins(Session& session) {
  if (!HasReached(GlobalConfig::GROW_OPEN) || !ChooseCoinPurchase()) return false;
  Press(session, "GrowBtn");
  while (const auto purchase = ChooseCoinPurchase()) {
    // A purchase without a gun is health, which has its own tab.
    purchase->gun ? TurnToGun(session, *purchase->gun) : Press(session, "GrowTab/LifeBtn");
    Pay(session, purchase->gun ? "gunArgs/option/upBtn/btn" : "hpArgs/option/upBtn/btn",
        Archive::Instance().goldCoin);
  }
  return true;
}

bool BuyTalents(Session& session) {
  if (!HasReached(GlobalConfig::TALENT_OPEN) || !ChooseTalent()) return false;
  Press(session, "Menu/Btn/TalentBtn");
  while (const auto id = ChooseTalent()) {
    Press(session,
          "TalentPanel/Tab/" + PrefixOf(ConfigManager::talent_configs.GetData(*id)->GunType) + "Btn");
    // The tab was chosen again for this talent, since the one before may belong to another gun
    // type.
    Press(session, fmt::format("Talent_{}", *id));
    Pay(session, "TalentPanel/Args/option/upBtn/btn", Archive::Instance().diamond);
  }
  return true;
}

bool Restock(Session& session) {
  if (!CanRestock()) return false;
  Press(session, "GrowBtn");
  Press(session, "GrowTab/SecBtn");
  while (CanRestock()) Pay(session, "secArgs/option/buyBtn/btn", Archive::Instance().diamond);
  return true;
}

}  // namespace playtest
