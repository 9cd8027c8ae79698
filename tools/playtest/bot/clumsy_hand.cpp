#include "tools/playtest/bot/clumsy_hand.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/player/role.h"
#include "tools/playtest/bot/aiming_thumb.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

// A thumb is put down in the lower part of the pad.
const Area kGrabbingPlace{{340, 650}, {740, 900}};

Vec2 Towards(Vec2 from, Vec2 to, float most) {
  const Vec2 way = to - from;
  const float length = glm::length(way);
  return length <= most ? to : from + way * (most / length);
}

std::optional<Vec2> MissOf(const Vec3& target) {
  const Game& game = Game::instance();
  const Vec3 seen = game.mainCamera()->WorldToScreen(target);
  if (seen.z <= 0) return std::nullopt;  // behind the camera: not seen
  return Vec2(seen) - game.role().aimScreenPos();
}

}  // namespace

ClumsyHand::ClumsyHand(const Clumsiness& clumsiness, RandomStream& random)
    : clumsiness_(clumsiness), random_(random), reading_seconds_(Draw(clumsiness.readingSeconds)) {}

bool ClumsyHand::IsReading() const { return Game::instance().cur_level().battleTime < reading_seconds_; }

void ClumsyHand::Act(const std::optional<Vec3>& target) {
  const float now = Time::RealNow();
  if (press_due_) return Press(*std::exchange(press_due_, std::nullopt), is_stroking_);
  if (Rests(now)) return;
  TakeLook(now, target);
  if (is_stroking_) {
    *finger_ = Towards(*finger_, stroke_end_, clumsiness_.pixelsPerSecond * Session::kFrameSeconds);
    Input::Get().FingerMove(kThumb, *finger_);
    if (*finger_ == stroke_end_) {
      is_stroking_ = false;
      stroke_ended_at_ = now;
    }
    return;
  }
  // What it saw while the hand still moved tells it nothing about where that stroke has led.
  while (!looks_.empty() && looks_.front().seenAt < stroke_ended_at_) looks_.pop_front();
  if (looks_.empty() || looks_.front().actedOnAt > now) return;
  const Look look = looks_.front();
  looks_.pop_front();
  Decide(look);
}

void ClumsyHand::Lift() {
  if (finger_) Input::Get().FingerUp(kThumb, *finger_);
  finger_.reset();
  press_due_.reset();
  is_stroking_ = has_overshot_ = false;
}

bool ClumsyHand::Rests(float now) {
  if (next_rest_at_ == 0) next_rest_at_ = now + Draw(clumsiness_.secondsBetweenRests);
  if (now >= next_rest_at_) {
    rest_until_ = now + Draw(clumsiness_.restSeconds);
    next_rest_at_ = rest_until_ + Draw(clumsiness_.secondsBetweenRests);
    looks_.clear();
    stroke_ended_at_ = rest_until_;
    Lift();
    return true;
  }
  return now < rest_until_;
}

void ClumsyHand::TakeLook(float now, const std::optional<Vec3>& target) {
  if (now < next_look_at_) return;
  next_look_at_ = now + 1 / clumsiness_.looksPerSecond;
  looks_.push_back({now, now + Draw(clumsiness_.lagSeconds), target ? MissOf(*target) : std::nullopt});
}

void ClumsyHand::Decide(const Look& look) {
  if (!look.miss) return;
  if (!finger_) return Press(GrabbingPoint());
  if (std::exchange(has_overshot_, false)) return StrokeBy(*look.miss * clumsiness_.correction);
  const int kind = random_.Range(0, 100);
  if (kind < clumsiness_.overshootPercent) {
    has_overshot_ = true;
    return StrokeBy(*look.miss * Draw(clumsiness_.overshoot));
  }
  if (kind < clumsiness_.overshootPercent + clumsiness_.shortDragPercent) {
    return StrokeBy(*look.miss * clumsiness_.shortDrag);
  }
  const Vec2 grabAgain = GrabbingPoint();
  Lift();
  press_due_ = grabAgain;
}

Vec2 ClumsyHand::GrabbingPoint() {
  return kGrabbingPlace.At({random_.Range(0.0f, 1.0f), random_.Range(0.0f, 1.0f)});
}

void ClumsyHand::Press(Vec2 point, bool goesOn) {
  finger_ = point;
  is_stroking_ = goesOn;
  stroke_ended_at_ = Time::RealNow();
  Input::Get().FingerDown(kThumb, point);
}

// A stroke that would run off the pad starts again from where a thumb is put down, and stops at the edge.
void ClumsyHand::StrokeBy(Vec2 way) {
  const Vec2 end = *finger_ + way;
  if (!kThumbReach.Contains(end)) {
    const bool hasOvershot = has_overshot_;
    Lift();
    has_overshot_ = hasOvershot;
    press_due_ = GrabbingPoint();
  }
  // The finger is off the pad once it was lifted for a new grab, so only a finger still down is read.
  const Vec2 from = press_due_ ? *press_due_ : *finger_;
  stroke_end_ = glm::clamp(from + way, kThumbReach.min, kThumbReach.max - Vec2(1));
  is_stroking_ = true;
}

}  // namespace playtest
