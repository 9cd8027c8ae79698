// Hands the game to the bot or to the monkey.

#include "tools/playtest/bot/bot.h"
#include "tools/playtest/bot/monkey.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

Action Fight(Arguments& arguments) {
  if (arguments.IsEmpty()) return [](Session& session) { Bot(session).Fight(); };
  return [seconds = arguments.Seconds()](Session& session) { Bot(session).FightFor(seconds); };
}

Action Campaign(Arguments& arguments) {
  const int level = arguments.Whole("a level");
  const auto spending =
      arguments.IsEmpty() ? Bot::Spending::Sensible : Bot::Spending(arguments.Choice("upgrades no-upgrades"));
  return [level, spending](Session& session) { Bot(session).Campaign(level, spending); };
}

Action Monkey(Arguments& arguments) {
  return [seconds = arguments.Seconds()](Session& session) { PlayMonkey(session, seconds); };
}

const bool kBotCommandsAdded = Commands::Add({{"fight", Fight}, {"campaign", Campaign}, {"monkey", Monkey}});

}  // namespace
}  // namespace playtest
