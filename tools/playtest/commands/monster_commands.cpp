// Watching single monsters, and shooting at a chosen one. Scripts name them by their row of MonsterConfig.

#include <fmt/format.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster.h"
#include "game/player/role.h"
#include "tools/playtest/bot/aiming_thumb.h"
#include "tools/playtest/bot/targets.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

using Sights = std::function<std::optional<Vec3>()>;

// Gives an empty list until the archive is loaded, so the conditions can be asked during start-up
// without touching the level. The shared pointers keep the monsters alive while a caller looks at
// them.
std::vector<std::shared_ptr<Monster>> MonstersOfRow(int row) {
  if (!Archive::Instance().IsLoaded()) return {};
  // A copy of the list, so the erasing below leaves the level's own alone.
  auto monsters = Game::instance().cur_level().Monsters();
  std::erase_if(monsters, [row](const auto& monster) { return monster->config().ID != row; });
  return monsters;
}

// Its behaviour state, and whatever else can be seen on it.
std::vector<std::string> Traits(const Monster& monster) {
  std::vector<std::string> traits{monster.view()->state};
  if (monster.isAlive() && monster.hp() < monster.maxHP()) traits.push_back("hurt");
  if (monster.IsFrozen()) traits.push_back("frozen");
  if (monster.isInvincible) traits.push_back("buffed");
  return traits;
}

// Pools the traits of all monsters of the row and holds if any of them is the wanted word. With
// one monster "idle" and another "run hurt", both "run" and "hurt" hold. Without such monsters
// nothing is seen and it does not hold.
Condition MonsterIs(Arguments& arguments) {
  const int row = arguments.Whole("a monster's row");
  return [row, wanted = arguments.Word("a state")](Session&) {
    std::vector<std::string> seen;
    for (const auto& monster : MonstersOfRow(row))
      std::ranges::move(Traits(*monster), std::back_inserter(seen));
    return Verdict{std::ranges::count(seen, wanted) > 0, fmt::format("they are: {}", fmt::join(seen, " "))};
  };
}

Condition MonstersNumber(Arguments& arguments) {
  const int row = arguments.Whole("a monster's row");
  return [row, wanted = arguments.Whole("a number")](Session&) {
    // Filtered by row alone, so a dead monster that is still in the level's list counts too.
    const auto count = std::ssize(MonstersOfRow(row));
    return Verdict{count == wanted, fmt::format("there are {}", count)};
  };
}

// Since it was last asked, and so of use only after `until`.
Condition PlayerHurtBy(Arguments& arguments) {
  // The health last seen lives in the closure, which is why the lambda is mutable.
  return [wanted = arguments.Whole("a damage"), before = std::optional<int>()](Session&) mutable {
    const int health = Game::instance().role().hp();
    // Stores the present health and takes the previous one in the same step. Asked at 100 and then
    // at 70, it finds 30 lost; healing back to 80 gives -10. The first ask has nothing to compare
    // with and finds 0.
    const int lost = std::exchange(before, health).value_or(health) - health;
    return Verdict{lost == wanted, fmt::format("the player's health is {}", health)};
  };
}

// Takes the first target that is not a monster, in the order FindTargets gives them.
std::optional<Vec3> FindMissile() {
  for (const Target& target : FindTargets()) {
    if (!target.isMonster) return target.body;
  }
  return std::nullopt;
}

Condition MissileFlies(Arguments&) {
  return [](Session&) { return Verdict{FindMissile().has_value(), "looked for one in the air"}; };
}

// Reads what to aim at now, but returns a function that finds the point anew at each call, so the
// aim follows a moving target. An empty result means there is nothing to aim at for the moment.
Sights ReadSights(Arguments& arguments) {
  if (!arguments.StartsWithNumber()) {
    arguments.Choice("missile");
    return FindMissile;
  }
  const int row = arguments.Whole("a monster's row");
  // Choice gives the word's position in the list: body is 0, head is 1.
  return [row, isHead = arguments.Choice("body head") == 1]() -> std::optional<Vec3> {
    for (const auto& monster : MonstersOfRow(row)) {
      const BodyPartDefine& parts = *monster->view()->body_parts;
      const Handle<Collider> part = (isHead ? parts.headParts : parts.bodyParts).at(0);
      // The collider's centre is relative to its node and has to be turned into a world position.
      // Dead monsters are passed over for the next of the row.
      if (monster->isAlive()) return part->node().ToWorld(part->center);
    }
    return std::nullopt;
  };
}

Action ShootUntil(Arguments& arguments) {
  const Sights sights = ReadSights(arguments);
  arguments.Choice("until");
  return [sights, isDone = Conditions::Read(arguments)](Session& session) {
    AimingThumb thumb(session.skill.degreesPerSecond);
    session.Until([&](Session&) {
      // Asked once a round, as a condition such as `hurt` changes its state with each ask.
      const Verdict verdict = isDone(session);
      // Once the condition holds no point is sought, so the thumb lifts in that same round. It
      // also lifts while there is no target, and the wait goes on.
      const std::optional<Vec3> point = verdict.holds ? std::nullopt : sights();
      point ? thumb.TurnToward(*point) : thumb.Lift();
      return verdict;
    });
    // One more step, so that the game can see the thumb lifted before the next line runs.
    session.Step();
  };
}

const bool kMonsterCommandsAdded =
    Commands::Add({{"shoot", ShootUntil}}) && Conditions::Add({{"monster", MonsterIs},
                                                               {"monsters", MonstersNumber},
                                                               {"missile", MissileFlies},
                                                               {"hurt", PlayerHurtBy}});

}  // namespace
}  // namespace playtest
