// The game flow and the battle, as the game itself knows them.

#include <nlohmann/json.hpp>

#include "framework/presentation/sound/audio_system.h"
#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/player/guns/gun_base.h"
#include "game/player/role.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

using BattleJson = nlohmann::ordered_json;

// Null until start-up has read the tables: asking for the instance any earlier would make it without them.
const Game* RunningGame() { return Archive::Instance().IsLoaded() ? &Game::instance() : nullptr; }

BattleJson DescribePoint(const Vec3& point) { return {point.x, point.y, point.z}; }

BattleJson DescribeMonster(const Monster& monster) {
  // From pairs that each start with a string nlohmann builds an object, while the bare numbers of
  // DescribePoint give an array.
  return {{"id", monster.ID()},
          {"row", monster.config().ID},
          {"state", monster.view() ? monster.view()->state : ""},
          {"alive", monster.isAlive()},
          {"hp", monster.hp()},
          {"hpMax", monster.maxHP()},
          {"position", DescribePoint(monster.position())}};
}

// In this order: attack, clip size, reload time, cooldown and spread.
BattleJson DescribeStats(const GunAttributes& stats) {
  // Keeps three decimals, so 2.34567 becomes 2.346. Dividing by a double gives the same number as
  // parsing 2.346 does, which the exact comparison in BattleHas relies on.
  const auto rounded = [](const FloatAttribute& stat) { return std::round(stat.value() * 1000) / 1000.0; };
  return {stats.atk.value(), stats.ammo.value(), rounded(stats.reloadTime), rounded(stats.fireCD),
          rounded(stats.aimRange)};
}

BattleJson DescribeGun(const GunBase* gun) {
  // Without a gun the member `gun` is still there, as null, and a script can compare it with null.
  if (!gun) return nullptr;
  return {{"id", gun->config().ID},
          {"inHand", gun->isTakeOnHand()},
          {"firing", gun->isFire()},
          {"attack", gun->attributes.atk.value()},
          {"stats", DescribeStats(gun->attributes)},
          {"bullets", gun->cur_bullets()},
          {"reloading", gun->isReloading()}};
}

// Serves both the report and the condition named `battle`, so what PrintBattle shows is what
// BattleHas can match.
BattleJson DescribeBattle() {
  const Game* game = RunningGame();
  // The null check has to come first. Without a loaded level the object is empty, and BattleHas
  // then finds no member in it.
  if (!game || !game->cur_level().isLoaded()) return BattleJson::object();
  const Level& level = game->cur_level();
  const Role& role = game->role();
  // Starts as an array so that a battle without monsters shows [] and not null. The list is not
  // filtered, so monsterCount also takes in entries whose `alive` is false.
  BattleJson monsters = BattleJson::array();
  for (const auto& monster : level.Monsters()) monsters.push_back(DescribeMonster(*monster));
  return {{"state", game->state()},
          {"isBattle", game->isBattle},
          {"level", level.levelID()},
          {"wave", level.waveNum()},
          {"kills", level.monster_manager().deadCount()},
          {"headShots", level.monster_manager().headShotCount()},
          {"coins", level.curCoinNum},
          {"player",
           {{"hp", role.hp()},
            {"hpMax", role.hpMax()},
            {"dead", role.isDead()},
            {"aim", {role.aimScreenPos().x, role.aimScreenPos().y}}}},
          {"gun", DescribeGun(role.activeGun())},
          {"monsterCount", monsters.size()},
          {"monsters", monsters}};
}

Condition InState(Arguments& arguments) {
  constexpr std::string_view kStates[] = {Game::kLoading, Game::kReady, Game::kPlay};
  return [wanted = kStates[arguments.Choice("loading ready play")]](Session&) {
    // Until the archive is loaded the state reads as an empty string, and no Game is made just to
    // ask for it.
    const std::string state = RunningGame() ? RunningGame()->state() : "";
    return Verdict{state == wanted, "the state is '" + state + "'"};
  };
}

Condition BattleHas(Arguments& arguments) {
  std::string path = "/" + arguments.Word("a member");
  // `player.hp` becomes the JSON pointer /player/hp, and `monsters.0.alive` reaches into the
  // array.
  std::replace(path.begin(), path.end(), '.', '/');
  // With exceptions turned off, bad JSON comes back as a discarded value, which is turned into a
  // Failure while the line is still being read.
  const BattleJson wanted = BattleJson::parse(arguments.Raw("JSON"), nullptr, false);
  if (wanted.is_discarded()) throw Failure("that is not JSON");
  return [member = BattleJson::json_pointer(path), wanted](Session&) {
    const BattleJson battle = DescribeBattle();
    // A const value must not be indexed with a member that it lacks, so this test has to go before
    // the lookup.
    if (!battle.contains(member)) return Verdict{false, "the battle has no such member"};
    // Numbers compare by value, so 100 matches 100.0. A wanted object must name its members in the
    // same order, since ordered_json compares them in sequence.
    return Verdict{battle[member] == wanted, "it is " + battle[member].dump()};
  };
}

Condition Sounding(Arguments& arguments) {
  return [id = arguments.Whole("a sound's id")](Session&) {
    return Verdict{AudioSystem::instance().IsPlaying(id), "listened for it"};
  };
}

Action PrintBattle(Arguments&) {
  return [](Session&) { fmt::print("{}\n", DescribeBattle().dump()); };
}

const bool kGameCommandsAdded =
    Conditions::Add({{"state", InState}, {"battle", BattleHas}, {"sounding", Sounding}}) &&
    Reports::Add({{"battle", PrintBattle}});

}  // namespace
}  // namespace playtest
