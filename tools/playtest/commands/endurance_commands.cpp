// Long runs that look for dead ends and for leaks.

#include <fmt/format.h>
#include <malloc.h>

#include "engine/core/device_clock.h"
#include "engine/core/strings.h"
#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "framework/core/events/s_event_system.h"
#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/bot/monkey.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

// What may happen to a phone between two stretches, as lines of a script. The first of each kind are
// there twice, so that things work more often than not.
constexpr std::string_view kMishaps[] = {"sleep 600",
                                         "sleep 20000",
                                         "sleep 90000",
                                         "clock -7200",
                                         "host ads on",
                                         "host ads on",
                                         "host ads off",
                                         "host video completed",
                                         "host video completed",
                                         "host video closed-early",
                                         "host video failed",
                                         "host purchase ok",
                                         "host purchase ok",
                                         "host purchase cancelled",
                                         "host purchase declined"};
constexpr float kShortestStretch = 10, kLongestStretch = 150;
constexpr float kProofSeconds = 2;

void Interrupt(Session& session) {
  session.SetFocus(false);
  Arguments line(kMishaps[session.random.Range(0, static_cast<int>(std::size(kMishaps)))]);
  Commands::Read(line)(session);
  session.SetFocus(true);
}

// The monkey wins no battle, so the bot also takes it to where it would never get by itself.
void HandOver(Session& session) {
  Bot bot(session);
  bot.FightFor(kProofSeconds);
  const int place = session.random.Range(0, 4);
  if (place > 0) bot.Fight();
  if (place > 1) bot.GoHome();
}

Action Soak(Arguments& arguments) {
  return [seconds = arguments.Seconds()](Session& session) {
    for (float left = seconds; left > 0;) {
      const float stretch = std::min(left, session.random.Range(kShortestStretch, kLongestStretch));
      left -= stretch;
      PlayMonkey(session, stretch / 2);
      Interrupt(session);
      PlayMonkey(session, stretch / 2);
      HandOver(session);
    }
  };
}

struct Gauge {
  std::string_view name;
  int (*read)();
  // Pools grow to the largest crowd that they have seen, which a later battle may still top.
  int slack;
};
constexpr Gauge kGauges[] = {
    {"nodes", [] { return World::Get().CountNodes(); }, 4},
    {"timers", [] { return Timers::Get().Count(); }, 2},
    {"tweens", [] { return Tweens::Get().Count(); }, 2},
    {"subscriptions", [] { return SEventSystem::Instance().CountSubscriptions(); }, 0},
    {"kilobytes", [] { return static_cast<int>(mallinfo2().uordblks / 1024); }, 256},
};

void ReplayOnce(Session& session, int level) {
  Bot bot(session);
  bot.Fight();
  bot.GoHome();
  if (Archive::Instance().level != level) Game::instance().LoadLevel(level);
  bot.GoHome();
  session.log.Forget();
}

// The first two fifths warm up; the lowest reading of the last fifth may not top their highest.
void RequireLevel(const Gauge& gauge, const std::vector<int>& readings) {
  fmt::print("{}: {}\n", gauge.name, fmt::join(readings, " "));
  const auto fifth = std::ssize(readings) / 5;
  const int early = *std::max_element(readings.begin(), readings.begin() + 2 * fifth);
  const int late = *std::min_element(readings.end() - fifth, readings.end());
  if (late > early + gauge.slack)
    throw Failure(fmt::format("the {} grew from {} to {}", gauge.name, early, late));
}

Action Replay(Arguments& arguments) {
  const int count = arguments.Whole("a count");
  if (count < 5) throw Failure("it takes 5 replays to see a trend");
  return [count](Session& session) {
    Bot(session).GoHome();
    const int level = Archive::Instance().level;
    std::vector<int> readings[std::size(kGauges)];
    for (int replay = 0; replay < count; ++replay) {
      ReplayOnce(session, level);
      for (std::size_t i = 0; i < std::size(kGauges); ++i) readings[i].push_back(kGauges[i].read());
    }
    for (std::size_t i = 0; i < std::size(kGauges); ++i) RequireLevel(kGauges[i], readings[i]);
  };
}

const bool kEnduranceCommandsAdded = Commands::Add({{"soak", Soak}, {"replay", Replay}});

}  // namespace
}  // namespace playtest
