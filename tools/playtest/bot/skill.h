#pragma once

namespace playtest {

// How well the bot plays a battle.
struct Skill {
  float reactionSeconds;
  // How fast the thumb can swing the crosshair.
  float degreesPerSecond;
  // It leaves the touch pad alone this long into a battle, as someone who reads the first hint before trying;
  // a guide that asks for a press still gets it.
  float handsOffSeconds;
  // The share of targets for which it goes for the head or another weak spot.
  int weakSpotPercent;
  // Whether it reaches for a grenade, an injector or another gun without a guide telling it to.
  bool picksItsWeapons;
};

// Someone who has played such games before.
inline constexpr Skill kFairPlayer{.reactionSeconds = 0.3f,
                                   .degreesPerSecond = 120,
                                   .handsOffSeconds = 0,
                                   .weakSpotPercent = 65,
                                   .picksItsWeapons = true};
// Someone who has not: slow, clumsy, aims at the middle, and keeps the gun it was given.
inline constexpr Skill kNewcomer{.reactionSeconds = 0.6f,
                                 .degreesPerSecond = 60,
                                 .handsOffSeconds = 9,
                                 .weakSpotPercent = 0,
                                 .picksItsWeapons = false};

}  // namespace playtest
