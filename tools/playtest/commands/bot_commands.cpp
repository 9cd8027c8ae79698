// Hands the game to the bot or to the monkey.

#include <optional>

#include "tools/playtest/bot/bot.h"
#include "tools/playtest/bot/monkey.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

// The arguments are read here, with the script line; the returned action runs later, with only
// what it captured.
Action Fight(Arguments& arguments) {
  if (arguments.IsEmpty()) return [](Session& session) { Bot(session).Fight(); };
  return [seconds = arguments.Seconds()](Session& session) { Bot(session).FightFor(seconds); };
}

// campaign LEVEL [upgrades|no-upgrades] [at-once PERCENT]
Action Campaign(Arguments& arguments) {
  const int level = arguments.Whole("a level");
  auto spending = Bot::Spending::Sensible;
  std::optional<float> leastHealth;
  while (!arguments.IsEmpty()) {
    const int word = arguments.Choice("upgrades no-upgrades at-once");
    // Words 0 and 1 are cast straight to Bot::Spending, so its values must keep the order of these
    // words.
    if (word < 2) {
      spending = Bot::Spending(word);
    } else {
      // 40 becomes 0.4; without `at-once`, leastHealth stays empty. The options may come in either
      // order, and a repeated one replaces the earlier.
      leastHealth = static_cast<float>(arguments.Whole("a share of health in percent")) / 100;
    }
  }
  return [level, spending, leastHealth](Session& session) {
    Bot(session).Campaign(level, spending, leastHealth);
  };
}

Action Monkey(Arguments& arguments) {
  return [seconds = arguments.Seconds()](Session& session) { PlayMonkey(session, seconds); };
}

const bool kBotCommandsAdded = Commands::Add({{"fight", Fight}, {"campaign", Campaign}, {"monkey", Monkey}});

}  // namespace
}  // namespace playtest
