/*
 * Drives whole play sessions: it clears popups, starts and plays battles, and spends rewards
 * between them. Campaign repeats Fight, GoHome and RunErrands until the saved level is high
 * enough, and FightFor plays for a limited time. The waiting loops poll the game's state, act
 * through the shared Session and let time pass there. Those that could hang call GiveUpAfter,
 * which turns a stall into a Failure.
 */
#include "tools/playtest/bot/bot.h"

#include "engine/core/time.h"
#include "engine/ui/area.h"
#include "game/core/archive/archive.h"
#include "game/core/branch/panels/branch_level_end_panel.h"
#include "game/core/branch/panels/failed_branch_panel.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/player/role.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/result/success_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "tools/playtest/bot/errands.h"
#include "tools/playtest/bot/fighter.h"
#include "tools/playtest/bot/prompts.h"
#include "tools/playtest/session.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

constexpr float kLongestBattle = 600;
constexpr int kMostTries = 12;
// Popups follow one another, so the home screen counts as reached only when it has been quiet this long.
constexpr float kQuietSeconds = 2;
// Looking for prompts walks the whole scene; a player does not look every frame either.
constexpr int kFramesBetweenLooks = 6;

bool IsUp() { return Archive::Instance().IsLoaded() && ActiveNodes("LoadingUI").empty(); }

// A battle counts as decided as soon as the state leaves kPlay or an end panel shows. The home
// screen's kReady therefore counts too, which StartBattle relies on.
bool IsDecided() {
  MessagrUI& popups = UISystem::messageui();
  return Game::instance().state() != Game::kPlay || UISystem::successui().is_open() ||
         popups.branchLevelEndPanel().isShown() || popups.failedBranchPanel().isShown();
}

// Offers come when the level map has moved on.
bool IsMapMoving() { return !ActiveNodes("Mask_Anime").empty(); }

bool ClearTheWay(Session& session) {
  // The first helper that does something ends the chain, so a single call handles at most one of
  // the three; callers come back for the rest.
  return TakeRevive(session) || AnswerPrompt(session) || BackOut(session);
}

}  // namespace

bool Bot::IsAtHome() { return IsUp() && Game::instance().state() == Game::kReady; }

// Before it throws, it runs the "battle" and "ui" reports, so the log shows the state in which the
// bot was stuck.
void Bot::GiveUpAfter(float start, float seconds, std::string_view goal) const {
  if (Time::RealNow() - start <= seconds) return;
  for (const char* report : {"battle", "ui"}) {
    Arguments words(report);
    Reports::Read(words)(session_);
  }
  throw Failure(fmt::format("the bot could not {} in {} s", goal, seconds));
}

void Bot::GoHome() {
  const float start = Time::RealNow();
  for (float quietSince = start; Time::RealNow() - quietSince < kQuietSeconds;) {
    GiveUpAfter(start, Session::kLongestWait, "reach the home screen");
    // This guide shows on the home screen, and following it would start a battle.
    if (IsAtHome() && FindShown("StartGame")) return;
    // The order matters: while the game is loading, the short circuit keeps the bot from answering
    // prompts. Anything handled, or a map still moving, restarts the quiet period, so the loop
    // ends only after kQuietSeconds without such an event.
    if (!IsUp() || ClearTheWay(session_) || LeaveResult(session_) || !IsAtHome() || IsMapMoving())
      quietSince = Time::RealNow();
    session_.Wait(kFramesBetweenLooks * Session::kFrameSeconds);
  }
}

void Bot::StartBattle() {
  const float start = Time::RealNow();
  // A battle already running and undecided skips the loop. Otherwise the screen's centre is tapped
  // only at home and only when no popup or result page was handled in this round.
  while (!IsUp() || IsDecided()) {
    GiveUpAfter(start, Session::kLongestWait, "start a battle");
    if (!ClearTheWay(session_) && !LeaveResult(session_) && IsAtHome()) session_.Tap(kScreenArea.Centre());
    session_.Wait(session_.skill.reactionSeconds);
  }
}

template <class IsDone>
void Bot::PlayBattle(IsDone isDone) {
  Fighter fighter(session_);
  for (int turn = 0; !IsDecided() && !isDone(); ++turn) {
    // Turn 0 already looks for prompts, then every sixth turn does. After one was handled the
    // fighter lets go, so that no hold from before the popup carries on.
    if (turn % kFramesBetweenLooks == 0 && ClearTheWay(session_)) fighter.LetGo();
    if (Game::instance().isBattle) {
      fighter.Act();
    } else {
      fighter.LetGo();
      session_.Step();
    }
  }
  fighter.LetGo();
  session_.Step();
}

Bot::Outcome Bot::Fight() {
  StartBattle();
  // Taken after StartBattle, so time spent on popups does not count toward the battle's limit.
  const float start = Time::RealNow();
  const Level& level = Game::instance().cur_level();
  const Role& role = Game::instance().role();
  // The condition never ends the battle itself; it is there for the time limit, which throws.
  PlayBattle([&] {
    GiveUpAfter(start, kLongestBattle, "finish the battle");
    return false;
  });
  // The result is copied while the battle's level and role are still current, before the caller
  // goes home. Health below zero is given as 0.
  return {.level = level.levelID(),
          .isWon = level.isPass,
          .seconds = level.battleTime,
          .health = std::max(role.hp(), 0),
          .fullHealth = role.hpMax(),
          .revives = Game::instance().reviveTimes,
          .wave = level.waveNum(),
          .waves = static_cast<int>(level.config->MonsterWaveIDs.size())};
}

void Bot::FightFor(float seconds) {
  StartBattle();
  // The end time is computed here, after the battle has started, so the full span is available for
  // playing.
  PlayBattle([end = Time::RealNow() + seconds] { return Time::RealNow() >= end; });
}

void Bot::RunErrands(Spending spending, bool hasLost) {
  const auto run = [this](bool (*errand)(Session&)) {
    // An errand that returns true is followed by a trip home, so the next one starts from the home
    // screen.
    if (errand(session_)) GoHome();
  };
  // Gold and task rewards come first, so that they are in hand when the purchases below begin.
  run(CollectIdleGold);
  run(ClaimTasks);
  if (spending == Spending::Never) return;
  run(SpendCoins);
  if (hasLost) run(Restock);
  run(BuyTalents);
}

void Bot::Campaign(int level, Spending spending, std::optional<float> leastHealth) {
  const Archive& record = Archive::Instance();
  GoHome();
  RunErrands(spending, /*hasLost=*/false);
  // Since record is a reference, the condition sees the saved level as it advances. The counter
  // covers battles without progress: after kMostTries of them, 12, the next round throws before it
  // fights.
  for (int tries = 1; record.level < level; ++tries) {
    if (tries > kMostTries) throw Failure(fmt::format("the bot is stopped at level {}", record.level));
    const Outcome outcome = Fight();
    GoHome();
    // The coins are read after the return home, while the other numbers were captured when the
    // battle was decided.
    fmt::print("battle: level {} {} in {:.0f} s at wave {}/{}, health {}/{}, revives {}, coins {}\n",
               outcome.level, outcome.isWon ? "won" : "lost", outcome.seconds, outcome.wave, outcome.waves,
               outcome.health, outcome.fullHealth, outcome.revives, record.goldCoin);
    // With leastHealth 0.5 and a full health of 200, a win with 100 left passes and one with 99
    // throws. One lost battle or one revive is enough to stop the campaign.
    if (leastHealth &&
        !(outcome.isWon && outcome.revives == 0 &&
          static_cast<float>(outcome.health) >= *leastHealth * static_cast<float>(outcome.fullHealth))) {
      throw Failure(
          fmt::format("level {} was not won at the first try, without a revive and with at least {:.0f}%"
                      " health left",
                      outcome.level, *leastHealth * 100));
    }
    RunErrands(spending, !outcome.isWon);
    // The loop's increment follows, so 0 here makes the next level's first battle try 1.
    if (record.level > outcome.level) tries = 0;
  }
}

}  // namespace playtest
