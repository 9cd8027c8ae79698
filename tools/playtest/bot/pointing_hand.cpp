#include "tools/playtest/bot/pointing_hand.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "tools/playtest/bot/aiming_thumb.h"

namespace playtest {

PointingHand::PointingHand(const Pointing& pointing, const Eye& eye, RandomStream& random)
    : pointing_(pointing),
      eye_(eye, random),
      reading_seconds_(random.Range(pointing.readingSeconds.least, pointing.readingSeconds.most)),
      taps_left_(pointing.taps) {}

void PointingHand::Act(float frameSeconds) {
  eye_.Watch();
  if (BattleTime() < reading_seconds_) return;
  const float now = Time::RealNow();
  if (std::exchange(is_tapping_, false)) return Lift();
  if (const std::optional<Picture> picture = eye_.Look()) {
    const SeenMonster* monster = picture->Nearest();
    looks_.push_back({now + eye_.DrawLag(), monster ? std::optional(monster->body) : std::nullopt});
  }
  while (!looks_.empty() && looks_.front().actedOnAt <= now) {
    const Look look = looks_.front();
    looks_.pop_front();
    if (!look.monster) continue;
    if (taps_left_ == 0) {
      goal_ = look.monster;
      continue;
    }
    // It sees what its tap did only in a look taken after it.
    --taps_left_;
    looks_.clear();
    is_tapping_ = true;
    return Press(*look.monster);
  }
  if (!goal_) return;
  if (!finger_) return Press(*goal_);
  if (*finger_ == *goal_) return;
  *finger_ = Towards(*finger_, glm::clamp(*goal_, kScreenArea.min, kScreenArea.max - Vec2(1)),
                     pointing_.pixelsPerSecond * frameSeconds);
  Input::Get().FingerMove(kThumb, *finger_);
}

// A press lands on the pad, which the buttons of the battle leave free in the middle of the screen.
void PointingHand::Press(Vec2 point) {
  finger_ = glm::clamp(point, kThumbReach.min, kThumbReach.max - Vec2(1));
  Input::Get().FingerDown(kThumb, *finger_);
}

void PointingHand::Lift() {
  if (finger_) Input::Get().FingerUp(kThumb, *finger_);
  finger_.reset();
}

}  // namespace playtest
