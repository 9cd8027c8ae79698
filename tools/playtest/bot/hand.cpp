/*
 * Chooses the newcomer's hand that a skill calls for, plays the one that only holds still, and
 * gives the hands their common finger step and battle clock.
 */
#include "tools/playtest/bot/hand.h"

#include "engine/input/input.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "tools/playtest/bot/aiming_thumb.h"
#include "tools/playtest/bot/clumsy_hand.h"
#include "tools/playtest/bot/pointing_hand.h"

namespace playtest {

void StillHand::Act(float /*frameSeconds*/) {
  if (BattleTime() < thumb_.readingSeconds || is_down_) return;
  is_down_ = true;
  Input::Get().FingerDown(kThumb, thumb_.place);
}

void StillHand::Lift() {
  // The flag is cleared as it is read, so a second lift sends nothing.
  if (std::exchange(is_down_, false)) Input::Get().FingerUp(kThumb, thumb_.place);
}

std::unique_ptr<Hand> MakeHand(const Skill& skill, RandomStream& random) {
  // The first kind that is set wins. This one and the next also need the skill's eye to be set.
  if (skill.clumsiness) return std::make_unique<ClumsyHand>(*skill.clumsiness, *skill.eye, random);
  if (skill.pointing) return std::make_unique<PointingHand>(*skill.pointing, *skill.eye, random);
  if (skill.stillThumb) return std::make_unique<StillHand>(*skill.stillThumb);
  return nullptr;
}

Vec2 Towards(Vec2 from, Vec2 to, float most) {
  const Vec2 way = to - from;
  const float length = glm::length(way);
  // A 100-pixel way with at most 30 allowed goes 0.3 of it. A zero length returns here, before the
  // division.
  return length <= most ? to : from + way * (most / length);
}

float BattleTime() { return Game::instance().cur_level().battleTime; }

}  // namespace playtest
