#pragma once

#include <optional>

#include "engine/math/math.h"
#include "game/base.h"

namespace playtest {

using namespace tolvane;

// Both ends included; a value is drawn from the session's stream each time one is needed.
struct Span {
  float least, most;
};

// How a player in front of a window sees the battle: now and then it looks at the picture that the window
// shows, which is the frame before the one that the game is making, and so already a little old. It sees
// only the monsters on the screen and not hidden by the scene, and goes for the one that looks nearest to
// the crosshair.
struct Eye {
  float looksPerSecond;
  // Acting on a look comes this long after it.
  Span lagSeconds;
};

// How a newcomer's hand moves on the touch pad. It acts on what it saw a lag later, and drags by how far the
// target looked to be off on the screen (in the game's 1080 x 1920 space), scaled by how far the crosshair
// goes for a pixel of drag, which it learns from its first strokes.
struct Clumsiness {
  // It leaves the pad alone this long into a battle's own time, while the first hint shows; a guide that asks
  // for a press still gets it.
  Span readingSeconds;
  float pixelsPerSecond;
  // Each stroke is one of these, in how far the crosshair is meant to go on the screen: past the target by a
  // share of the way, and then back by a share of the miss; a short drag; or the finger let go and put down
  // again.
  int overshootPercent;
  Span overshoot;
  float correction;
  int shortDragPercent;
  float shortDrag;
  // Now and then it takes its thumb off the screen, unless `restSeconds` is none.
  Span secondsBetweenRests;
  std::optional<Span> restSeconds;
};

// Someone who plays as with a mouse: it taps the monster itself a few times, and then puts its thumb on the
// monster and keeps it there, following the monster on the screen, as if the crosshair went where it points.
struct Pointing {
  Span readingSeconds;
  int taps;
  float pixelsPerSecond;
};

// Someone who only presses where the guide's hand pointed and then holds a thumb still in the lower middle.
struct StillThumb {
  float readingSeconds;
  Vec2 place;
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
  // Whether it watches the video that the revive offer asks for.
  bool takesRevives = false;
  // When set, the battle runs as in a window on a busy machine, each frame as long as this.
  std::optional<Span> frameSeconds = std::nullopt;
  // When one of these is set, the hand plays as it says, and not by turning the crosshair straight at the
  // target that it reads from the game. The clumsy and pointing hands see through `eye`.
  std::optional<Eye> eye = std::nullopt;
  std::optional<Clumsiness> clumsiness = std::nullopt;
  std::optional<Pointing> pointing = std::nullopt;
  std::optional<StillThumb> stillThumb = std::nullopt;
};

// Someone who has played such games before.
inline constexpr Skill kFairPlayer{
    .reactionSeconds = 0.3f, .degreesPerSecond = 120, .weakSpotPercent = 65, .picksItsWeapons = true};

// The players below have not, and play as people did who were watched at a real window on a busy machine,
// at 18 to 30 frames a second: they look at it eight times a second, take the revive when it is offered,
// and keep the gun they were given.
inline constexpr Eye kWindowEye{.looksPerSecond = 8, .lagSeconds = {0.5f, 0.7f}};
inline constexpr Skill kNewcomer{.reactionSeconds = 0.6f,
                                 .degreesPerSecond = 60,
                                 .weakSpotPercent = 100,
                                 .picksItsWeapons = false,
                                 .takesRevives = true,
                                 .frameSeconds = Span{1.0f / 30, 1.0f / 18}};

// Late, clumsy, goes for the nearest head as it looks to be.
inline constexpr Skill kClumsyPlayer = [] {
  Skill skill = kNewcomer;
  skill.eye = kWindowEye;
  skill.clumsiness = Clumsiness{.readingSeconds = {9.5f, 10.5f},
                                .pixelsPerSecond = 900,
                                .overshootPercent = 45,
                                .overshoot = {1.6f, 2.2f},
                                .correction = 0.5f,
                                .shortDragPercent = 35,
                                .shortDrag = 0.3f,
                                .secondsBetweenRests = {4, 8},
                                .restSeconds = Span{1.5f, 3}};
  return skill;
}();

// Reads each first hint through, and then drags most of the way, slowly and steadily, without letting go.
inline constexpr Skill kCarefulPlayer = [] {
  Skill skill = kNewcomer;
  skill.eye = kWindowEye;
  skill.clumsiness = Clumsiness{.readingSeconds = {10, 10},
                                .pixelsPerSecond = 500,
                                .overshootPercent = 0,
                                .overshoot = {1, 1},
                                .correction = 1,
                                .shortDragPercent = 100,
                                .shortDrag = 0.85f,
                                .secondsBetweenRests = {0, 0},
                                .restSeconds = std::nullopt};
  return skill;
}();

// Plays the pad as a mouse, quicker to act on what it sees than the clumsy player.
inline constexpr Skill kPointer = [] {
  Skill skill = kNewcomer;
  skill.eye = kWindowEye;
  skill.eye->lagSeconds = {0.4f, 0.4f};
  skill.pointing = Pointing{.readingSeconds = {9.5f, 10.5f}, .taps = 3, .pixelsPerSecond = 700};
  return skill;
}();

// Presses 10 s into each battle at about y 1460 of 1920 from the top, where people's thumbs rest.
inline constexpr Skill kStillThumb = [] {
  Skill skill = kNewcomer;
  skill.stillThumb = StillThumb{.readingSeconds = 10, .place = {540, 460}};
  return skill;
}();

}  // namespace playtest
