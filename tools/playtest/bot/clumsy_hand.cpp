#include "tools/playtest/bot/clumsy_hand.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/player/role.h"
#include "tools/playtest/bot/aiming_thumb.h"

namespace playtest {
namespace {

// A thumb is put down in the lower part of the pad.
const Area kGrabbingPlace{{340, 650}, {740, 900}};
// Before its first stroke it takes a pixel of drag for a pixel of the crosshair's way.
constexpr float kFirstGuessedGain = 1;
// It learns the gain from the mean of its first strokes that are long enough to show it, and then keeps it.
constexpr int kStrokesToLearnFrom = 3;
constexpr float kShortestStrokeToLearnFrom = 40;

std::optional<Vec2> MissOf(const Vec3& target) {
  const Game& game = Game::instance();
  const Vec3 seen = game.mainCamera()->WorldToScreen(target);
  if (seen.z <= 0) return std::nullopt;  // behind the camera: not seen
  return Vec2(seen) - game.role().aimScreenPos();
}

}  // namespace

ClumsyHand::ClumsyHand(const Clumsiness& clumsiness, const Eye& eye, RandomStream& random)
    : clumsiness_(clumsiness),
      random_(random),
      eye_(eye, random),
      reading_seconds_(Draw(clumsiness.readingSeconds)),
      gain_(kFirstGuessedGain) {}

bool ClumsyHand::IsReading() const { return BattleTime() < reading_seconds_; }

void ClumsyHand::Act(float frameSeconds) {
  eye_.Watch();
  if (IsReading()) return;
  const float now = Time::RealNow();
  if (press_due_) return Press(*std::exchange(press_due_, std::nullopt), is_stroking_);
  if (Rests(now)) return;
  TakeLook(now);
  if (is_stroking_) {
    *finger_ = Towards(*finger_, stroke_end_, clumsiness_.pixelsPerSecond * frameSeconds);
    Input::Get().FingerMove(kThumb, *finger_);
    if (*finger_ == stroke_end_) {
      is_stroking_ = false;
      stroke_ended_at_ = now;
    }
    return;
  }
  // The stroke's last step has moved the crosshair by the frame after it.
  if (landmark_) LearnFromStroke();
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
  landmark_.reset();
}

bool ClumsyHand::Rests(float now) {
  if (!clumsiness_.restSeconds) return false;
  if (next_rest_at_ == 0) next_rest_at_ = now + Draw(clumsiness_.secondsBetweenRests);
  if (now >= next_rest_at_) {
    rest_until_ = now + Draw(*clumsiness_.restSeconds);
    next_rest_at_ = rest_until_ + Draw(clumsiness_.secondsBetweenRests);
    looks_.clear();
    stroke_ended_at_ = rest_until_;
    Lift();
    return true;
  }
  return now < rest_until_;
}

void ClumsyHand::TakeLook(float now) {
  const std::optional<Picture> picture = eye_.Look();
  if (!picture) return;
  Look look{picture->shownAt, now + eye_.DrawLag(), std::nullopt, std::nullopt};
  if (const SeenMonster* monster = picture->Nearest()) {
    look.miss = monster->aim - picture->crosshair;
    look.target = monster->aimInWorld;
  }
  looks_.push_back(look);
}

void ClumsyHand::Decide(const Look& look) {
  const std::optional<Vec3>& target = look.target;
  if (!look.miss) return;
  if (!finger_) return Press(GrabbingPoint());
  if (std::exchange(has_overshot_, false)) return StrokeFor(*look.miss * clumsiness_.correction, target);
  const int kind = random_.Range(0, 100);
  if (kind < clumsiness_.overshootPercent) {
    has_overshot_ = true;
    return StrokeFor(*look.miss * Draw(clumsiness_.overshoot), target);
  }
  if (kind < clumsiness_.overshootPercent + clumsiness_.shortDragPercent) {
    return StrokeFor(*look.miss * clumsiness_.shortDrag, target);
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

// While it still learns the gain, it marks where the target is now, a point of the world that holds still.
void ClumsyHand::StrokeFor(Vec2 way, const std::optional<Vec3>& target) {
  StrokeBy(way / gain_);
  landmark_.reset();
  if (strokes_learned_from_ == kStrokesToLearnFrom || !target) return;
  if (const std::optional<Vec2> miss = MissOf(*target)) {
    landmark_ = *target;
    landmark_miss_ = *miss;
  }
}

// How far the crosshair went against the scene along the stroke, for a pixel of it.
void ClumsyHand::LearnFromStroke() {
  const Vec2 stroke = stroke_end_ - stroke_start_;
  const std::optional<Vec2> miss = MissOf(*std::exchange(landmark_, std::nullopt));
  if (!miss || glm::length(stroke) < kShortestStrokeToLearnFrom) return;
  const float gain = glm::dot(landmark_miss_ - *miss, stroke) / glm::dot(stroke, stroke);
  gain_ = (gain_ * strokes_learned_from_ + gain) / (strokes_learned_from_ + 1);
  ++strokes_learned_from_;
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
  stroke_start_ = press_due_ ? *press_due_ : *finger_;
  stroke_end_ = glm::clamp(stroke_start_ + way, kThumbReach.min, kThumbReach.max - Vec2(1));
  is_stroking_ = true;
}

}  // namespace playtest
