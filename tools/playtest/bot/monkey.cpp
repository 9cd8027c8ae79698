/*
 * Presses, drags and lifts two fingers at random, and checks after every game step that nothing in
 * the record is negative. Each finger keeps its own countdown and place, while both draw from the
 * session's random stream, so the order in which they act decides what each one draws.
 */
#include "tools/playtest/bot/monkey.h"

#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "game/core/archive/archive.h"
#include "tools/playtest/session.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

// Percentages; an idle finger draws its chance every frame.
constexpr int kPressChance = 12;
constexpr int kControlChance = 80;
constexpr int kDragChance = 30;

constexpr int kLongestTapFrames = 4;
constexpr int kLongestDragFrames = 45;
constexpr float kFastestDrag = 40;  // pixels a frame

// Gathers one point for each shown node with a component that listens for presses, however many
// listeners it has. Nodes without a touch point are left out.
std::vector<Vec2> ControlPoints() {
  std::vector<Vec2> points;
  const auto listens = [](const auto& component) { return dynamic_cast<PressListener*>(component.get()); };
  for (const NodeRef node : ShownUi()) {
    if (std::ranges::none_of(node->ComponentList(), listens)) continue;
    if (const auto point = TouchPoint(*node)) points.push_back(*point);
  }
  return points;
}

// The countdown is also the finger's state: 0 is up, 1 lifts at the next call, and more than 1
// moves on by a frame.
class MonkeyFinger {
 public:
  MonkeyFinger(int id, RandomStream& random) : id_(id), random_(random) {}

  void Act() {
    if (frames_left_ == 0) {
      if (Draw(kPressChance)) Press();
    } else if (frames_left_ == 1) {
      Lift();
    } else {
      --frames_left_;
      // A drag that reaches the edge of the screen slides along it or stays there.
      position_ = glm::clamp(position_ + velocity_, kScreenArea.min, kScreenArea.max);
      Input::Get().FingerMove(id_, position_);
    }
  }

  void Lift() {
    if (std::exchange(frames_left_, 0) > 0) Input::Get().FingerUp(id_, position_);
  }

 private:
  bool Draw(int percent) { return random_.Range(0, 100) < percent; }
  Vec2 DrawPoint(const Area& area) { return area.At({random_.Range(0.0f, 1.0f), random_.Range(0.0f, 1.0f)}); }

  void Press() {
    const std::vector<Vec2> controls = Draw(kControlChance) ? ControlPoints() : std::vector<Vec2>();
    // An empty list means that the draw went against controls or that none can be pressed; either
    // way the press lands anywhere on the screen.
    position_ = controls.empty() ? DrawPoint(kScreenArea)
                                 : controls[random_.Range(0, static_cast<int>(controls.size()))];
    const bool drags = Draw(kDragChance);
    velocity_ = drags ? DrawPoint({Vec2(-kFastestDrag), Vec2(kFastestDrag)}) : Vec2();
    // A tap gets 1 to 4 and a drag 1 to 45, as the upper bound is left out. The added 1 matters: a
    // countdown of 0 would mean a finger that is up, and this one would never be lifted.
    frames_left_ = 1 + random_.Range(0, drags ? kLongestDragFrames : kLongestTapFrames);
    Input::Get().FingerDown(id_, position_);
  }

  int id_;
  RandomStream& random_;
  Vec2 position_, velocity_;
  int frames_left_ = 0;
};

void RequireSolvency() {
  const Archive& record = Archive::Instance();
  if (std::min({record.goldCoin, record.diamond, record.grenade, record.bloodInjector}) < 0)
    throw Failure("the player is in debt: " + ToJson(record));
}

}  // namespace

void PlayMonkey(Session& session, float seconds) {
  MonkeyFinger fingers[] = {{0, session.random}, {1, session.random}};
  for (int frame = 0; frame * Session::kFrameSeconds < seconds; ++frame) {
    for (MonkeyFinger& finger : fingers) finger.Act();
    session.Step();
    RequireSolvency();
  }
  // Fingers still down are lifted, and one more step lets the game take that in, so no touch is
  // carried over to what follows.
  for (MonkeyFinger& finger : fingers) finger.Lift();
  session.Step();
}

}  // namespace playtest
