#pragma once

#include <memory>

#include "engine/core/random.h"
#include "engine/math/math.h"
#include "tools/playtest/bot/skill.h"

namespace playtest {

// A newcomer's way with the touch pad, in place of the bot's steady aim. It sees the battle as a player
// does, and not as the game holds it.
class Hand {
 public:
  virtual ~Hand() = default;
  // Before a frame of that many seconds, while a gun is in hand: at most one touch.
  virtual void Act(float frameSeconds) = 0;
  virtual void Lift() = 0;
};

// Holds a thumb still at one place of the screen, from a while into each battle.
class StillHand : public Hand {
 public:
  explicit StillHand(const StillThumb& thumb) : thumb_(thumb) {}

  void Act(float frameSeconds) override;
  void Lift() override;

 private:
  const StillThumb& thumb_;
  bool is_down_ = false;
};

// None for a skill that aims steadily.
std::unique_ptr<Hand> MakeHand(const Skill& skill, RandomStream& random);

// A finger's way toward a point, at most `most` pixels long.
Vec2 Towards(Vec2 from, Vec2 to, float most);
// The battle's own time, which stands still while the game is paused.
float BattleTime();

}  // namespace playtest
