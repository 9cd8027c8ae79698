/*
 * Turns a held trigger into barrel speed, rotates the node by it, and reports once per press when
 * full speed is reached. OnUpdate picks the ramp from the trigger state, and both ramps derive
 * PlaySpeed from the shared time_. The start and end sounds read PlaySpeed as well, to choose
 * where in their clips to begin.
 */
#include "game/player/guns/preheating.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/audio_id.h"
#include "game/core/config/global_config.h"

namespace tolvane {
namespace {

// Seconds kept off a clip's end, so that a seek never lands beyond it.
constexpr float kSeekMargin = 0.01f;

float Acceleration() { return static_cast<float>(GlobalConfig::GATLIN_ROTATE_SPEED); }
float MaxSpeed() { return Acceleration() * GlobalConfig::GATLIN_LOAD_TIME; }

PlayingSound PlayFrom(int audioId, float share) {
  const PlayingSound sound = AudioSystem::instance().PlayAudio(audioId);
  // Half speed in a 2 s clip seeks to 0.5 * 1.99 = 0.995 s.
  sound.SetPosition(Clamp01(share) * (sound.ClipLength() - kSeekMargin));
  return sound;
}

}  // namespace

DEFINE_COMPONENT(Preheating, Component);

void Preheating::OnEnabled() {
  PlaySpeed = 0;
  is_touch_down_ = false;
}

void Preheating::SetTouchDown(bool isDown) {
  // The exchange yields the old state, so a repeated press while held does not re-arm
  // OnPreheatComplete.
  if (!std::exchange(is_touch_down_, isDown) && isDown) is_fired_ = false;
}

void Preheating::OnUpdate() {
  if (!is_touch_down_) {
    RotateDecTick();
  } else if (!is_fired_) {
    RotateAccelTick();
  }
  if (PlaySpeed <= 0) return;
  node().SetLocalRotation(glm::normalize(node().LocalRotation() * AngleAxis(PlaySpeed * Time::Delta(), kUp)));
}

void Preheating::RotateAccelTick() {
  // The update that reaches full speed still returns here; the next one trims the overshoot and
  // reports.
  if (PlaySpeed < MaxSpeed()) {
    time_ += Time::Delta();
    PlaySpeed = time_ * Acceleration();
    return;
  }
  PlaySpeed = MaxSpeed();
  is_fired_ = true;
  if (OnPreheatComplete) OnPreheatComplete();
}

void Preheating::RotateDecTick() {
  if (PlaySpeed <= 0) {
    PlaySpeed = 0;
    return;
  }
  time_ -= Time::Delta();
  PlaySpeed = time_ * (MaxSpeed() / GlobalConfig::GATLIN_STOP_TIME);
}

void Preheating::PlayPreheatSE() {
  stop_preheat_.Stop();
  start_preheat_ = PlayFrom(AudioID::GUN_GATLIN_START, PlaySpeed / MaxSpeed());
}

void Preheating::PlayKeepSE() {
  if (keep_fire_) return;
  keep_fire_ = AudioSystem::instance().PlayAudio(AudioID::GUN_GATLIN_KEEP);
  keep_fire_.SetLoop(true);
}

void Preheating::PlayCoolingSE() {
  start_preheat_.Stop();
  // Mirrors the spin-up: at three quarters of full speed the clip starts a quarter of the way in.
  stop_preheat_ = PlayFrom(AudioID::GUN_GATLIN_END, 1 - PlaySpeed / MaxSpeed());
  std::exchange(keep_fire_, {}).Stop();
}

}  // namespace tolvane
