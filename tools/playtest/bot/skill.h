#pragma once

#include <optional>

namespace playtest {

// Both ends included; a value is drawn from the session's stream each time one is needed.
struct Span {
  float least, most;
};

// How a newcomer's hand moves on the touch pad. It looks at the screen now and then, acts on what it saw a
// lag later, and drags by how far the target looked to be off on the screen (in the game's 1080 x 1920
// space), scaled by how far the crosshair goes for a pixel of drag, which it learns from its first strokes.
struct Clumsiness {
  // It leaves the pad alone this long into a battle's own time, while the first hint shows; a guide that asks
  // for a press still gets it.
  Span readingSeconds;
  float looksPerSecond;
  Span lagSeconds;
  float pixelsPerSecond;
  // Each stroke is one of these, in how far the crosshair is meant to go on the screen: past the target by a
  // share of the way, and then back by a share of the miss; a short drag; or the finger let go and put down
  // again.
  int overshootPercent;
  Span overshoot;
  float correction;
  int shortDragPercent;
  float shortDrag;
  // Now and then it takes its thumb off the screen.
  Span secondsBetweenRests, restSeconds;
};

// How well the bot plays a battle.
struct Skill {
  float reactionSeconds;
  // How fast the thumb can swing the crosshair.
  float degreesPerSecond;
  // The share of targets for which it goes for the head or another weak spot.
  int weakSpotPercent;
  // Whether it reaches for a grenade, an injector or another gun without a guide telling it to.
  bool picksItsWeapons;
  // When set, the hand aims as this says, and not by turning the crosshair straight at the target.
  std::optional<Clumsiness> clumsiness;
};

// Someone who has played such games before.
inline constexpr Skill kFairPlayer{.reactionSeconds = 0.3f,
                                   .degreesPerSecond = 120,
                                   .weakSpotPercent = 65,
                                   .picksItsWeapons = true,
                                   .clumsiness = std::nullopt};
// Someone who has not: late, clumsy, goes for the nearest head as it looks to be, and keeps the gun it was
// given.
inline constexpr Skill kNewcomer{.reactionSeconds = 0.6f,
                                 .degreesPerSecond = 60,
                                 .weakSpotPercent = 100,
                                 .picksItsWeapons = false,
                                 .clumsiness = Clumsiness{.readingSeconds = {9.5f, 10.5f},
                                                          .looksPerSecond = 8,
                                                          .lagSeconds = {0.5f, 0.7f},
                                                          .pixelsPerSecond = 900,
                                                          .overshootPercent = 45,
                                                          .overshoot = {1.6f, 2.2f},
                                                          .correction = 0.5f,
                                                          .shortDragPercent = 35,
                                                          .shortDrag = 0.3f,
                                                          .secondsBetweenRests = {4, 8},
                                                          .restSeconds = {1.5f, 3}}};

}  // namespace playtest
