/*
 * Gets past prompts, result pages and popups by trying fixed lists of control paths, where a
 * list's order is its priority. A call deals with one control at most, so popups on top of each
 * other take several calls, and false means that nothing on its list was found.
 */
#include "tools/playtest/bot/prompts.h"

#include <span>

#include "engine/ui/text.h"
#include "tools/playtest/session.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

// The first that a finger can reach is tapped.
constexpr std::string_view kAnswers[] = {
    "ClickAnim",
    "trialBtn",
    "BranchLevelTipPanel/bg/menus/Close",
    "GetPanel/Panel/bg/Close",
    "NewWeaponPanel/Panel/details/Close",
    "TrialWeaponPanel/Panel/details/Close",
    "NewTalentPanel/Panel/details/close",
    "SubscribePanel/Panel/Close",
    "EvaluationPanel/Panel/Close",
    "GetBtn/Normal",
};
constexpr std::string_view kWaysOn[] = {"SuccessPanel/Menus/NextBtn", "FailurePanel/NextBtn",
                                        "Details/ButtonNext", "FailedBranchPanel/Panel/NextBtn"};
constexpr std::string_view kWaysBack[] = {"Close", "close", "CloseBtn", "cancel", "ReturnBtn/btn"};
// These have no button for it: a tap beside them closes them.
constexpr std::string_view kBackdrops[] = {"TriplePanel/Mask", "GMUI(Clone)/Mask"};
constexpr Vec2 kBesideEverything{20, 20};
// What the simulated video's count-down says at its end.
constexpr std::string_view kVideoWatched = "complete!";

// Waits a reaction time between seeing a control and tapping it.
bool TapFirstOf(Session& session, std::span<const std::string_view> paths) {
  for (std::string_view path : paths) {
    if (!FindTouchPoint(path)) continue;
    session.Wait(session.skill.reactionSeconds);
    // Looked up again because the control may have moved or gone during the wait. If it has gone
    // nothing is tapped, yet the result is still true, as game time has passed.
    if (const auto point = FindTouchPoint(path)) session.Tap(*point);
    return true;
  }
  return false;
}

}  // namespace

bool AnswerPrompt(Session& session) { return TapFirstOf(session, kAnswers); }
bool LeaveResult(Session& session) { return TapFirstOf(session, kWaysOn); }

bool TakeRevive(Session& session) {
  static constexpr std::string_view kRevive[] = {"ReviveBtn"};
  if (!session.skill.takesRevives) return false;
  // A video closed before its end grants nothing.
  const NodeRef countDown = FindShown("AdTestUI(Clone)/CountDownTxt");
  // While the count-down runs this returns true without a tap, which tells a video under way from
  // a revive that is not on offer.
  if (countDown && countDown->Need<Text>()->text != kVideoWatched) return true;
  return TapFirstOf(session, kRevive);
}

bool BackOut(Session& session) {
  if (TapFirstOf(session, kWaysBack)) return true;
  // Tried only after every close button has failed. The backdrop only has to be shown, since the
  // tap goes to a fixed point in the corner and not to the backdrop's own.
  if (std::ranges::none_of(kBackdrops, [](std::string_view path) { return bool(FindShown(path)); }))
    return false;
  session.Tap(kBesideEverything);
  return true;
}

}  // namespace playtest
