// Hands the game to the bot.

#include "tools/playtest/bot/bot.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

Action Fight(Arguments& arguments) {
  if (arguments.IsEmpty()) return [](Session& session) { Bot(session).Fight(); };
  return [seconds = arguments.Seconds()](Session& session) { Bot(session).FightFor(seconds); };
}

Action Campaign(Arguments& arguments) {
  return [level = arguments.Whole("a level")](Session& session) { Bot(session).Campaign(level); };
}

const bool kBotCommandsAdded = Commands::Add({{"fight", Fight}, {"campaign", Campaign}});

}  // namespace
}  // namespace playtest
