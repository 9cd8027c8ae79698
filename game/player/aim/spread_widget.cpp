/*
 * Describes the whole crosshair by one offset that all its parts share. Select picks the style and
 * gathers the parts, and Widen and FallBack read the present offset back from a node, so a new
 * move starts from wherever a running tween has got to. With no parts, both do nothing.
 */
#include "game/player/aim/spread_widget.h"

#include <algorithm>

#include "engine/motion/node_tweens.h"
#include "engine/scene/node.h"
#include "game/core/config/rows/gun_config.h"

namespace tolvane {
namespace {

constexpr float kPulseSeconds = 0.15f;
constexpr int kOutAndBack = 2;

const std::pair<const char*, Vec2> kPartWays[] = {
    {"centre", {0, 0}}, {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

}  // namespace

// `minOffset` is the rest position and `maxOffset` the widest, as pixels for bars and as scale for
// the ring. The two must differ, because FallBack divides by their distance.
struct SpreadWidget::Style {
  EnumGunType type;
  const char* node;
  float minOffset, maxOffset;
  float overshoot;  // of the pulse
  int pulseLegs;
};

const SpreadWidget::Style SpreadWidget::kStyles[] = {
    {EnumGunType::HandGun, "HgRange", 1, 1.2f, 0.1f, kOutAndBack},
    {EnumGunType::AssaultRifle, "ArRange", 30, 60, 5, Tween::kEndless},
    {EnumGunType::ShotGun, "SgRange", 40, 60, 5, kOutAndBack},
    {EnumGunType::Gatlin, "GtlRange", 80, 100, 5, Tween::kEndless},
};

void SpreadWidget::Select(NodeRef gunRange, EnumGunType type) {
  // Must come before the parts are cleared, since the tweens are found through them.
  KillAnim();
  parts_.clear();
  style_ = nullptr;
  for (const Style& style : kStyles) {
    gunRange->Need(style.node)->SetActive(style.type == type);
    if (style.type == type) style_ = &style;
  }
  if (!style_) return;
  for (const auto& [name, way] : kPartWays) {
    if (const NodeRef node = gunRange->Need(style_->node)->Find(name)) parts_.push_back({node, way});
  }
  Place(style_->minOffset);
}

void SpreadWidget::Widen(int steps, float seconds) {
  if (parts_.empty()) return;
  // For the assault rifle, 5 steps between 30 and 60 are 6 pixels each: 30 goes to 36, and from 54
  // the next step reaches 60 and pulses. A step count below 1 is taken as 1, which avoids a
  // division by zero.
  const float wider =
      Offset() + (style_->maxOffset - style_->minOffset) / static_cast<float>(std::max(steps, 1));
  if (wider >= style_->maxOffset) return MaxAnim();
  KillAnim();
  for (const Part& part : parts_) Move(part, wider, seconds);
}

void SpreadWidget::FallBack(float fullSeconds) {
  if (parts_.empty()) return;
  KillAnim();
  // Halfway out, at 45 between 30 and 60, the share is 0.5 and the way back takes half of
  // `fullSeconds`.
  const float share = (Offset() - style_->minOffset) / (style_->maxOffset - style_->minOffset);
  if (share <= 0) return Place(style_->minOffset);
  for (const Part& part : parts_) Move(part, style_->minOffset, fullSeconds * share);
}

void SpreadWidget::MaxAnim() {
  // The flag stays set until KillAnim, so further shots at the widest do not stack pulses.
  if (std::exchange(is_play_aim_max_anim_, true)) return;
  for (const Part& part : parts_) {
    Move(part, style_->maxOffset + style_->overshoot, kPulseSeconds).Loops(style_->pulseLegs, Loop::Yoyo);
  }
}

void SpreadWidget::KillAnim() {
  is_play_aim_max_anim_ = false;
  for (const Part& part : parts_) Tween::KillAll(part.node);
}

float SpreadWidget::Offset() const {
  // Needs at least one part, which the callers check. A bar's position is projected on its own
  // direction, so a left bar at -45 gives 45 just as a right one at 45 does.
  const Part& part = parts_.back();
  return part.IsRing() ? part.node->LocalScale().x : glm::dot(Vec2(part.node->LocalPosition()), part.way);
}

void SpreadWidget::Place(float offset) const {
  for (const Part& part : parts_) {
    if (part.IsRing()) {
      part.node->SetLocalScale({offset, offset, 1});
    } else {
      part.node->SetLocalPosition(Vec3(part.way * offset, 0));
    }
  }
}

Tween SpreadWidget::Move(const Part& part, float offset, float seconds) {
  return part.IsRing() ? TweenScale(part.node, {offset, offset, 1}, seconds)
                       : TweenLocalPosition(part.node, Vec3(part.way * offset, 0), seconds);
}

}  // namespace tolvane
