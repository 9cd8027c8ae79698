/*
 * Keeps the position of a playing clip by adding up the seconds given to Advance, and hands the
 * source to the Speaker whenever it starts or jumps.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/speaker.h"
#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(AudioSource, Component, loop, mute);

void AudioSource::Play() {
  // Stop rewinds, so playing again restarts at 0, while a position set when idle is kept.
  if (playing_) Stop();
  if (!clip || !IsRunning()) return;
  playing_ = clip;
  ++take_;
  Speaker::Get().Follow(this);
}

void AudioSource::Stop() {
  if (playing_) ++take_;
  playing_ = nullptr;
  position_ = 0;
}

void AudioSource::SetPosition(float seconds) {
  position_ = seconds > 0 ? std::min(seconds, ClipLength()) : 0;
  if (!playing_) return;
  ++take_;
  Speaker::Get().Follow(this);
}

float AudioSource::ClipLength() const { return clip ? clip->Length() : 0; }

bool AudioSource::Advance(float seconds) {
  position_ += seconds;
  if (position_ < playing_->Length()) return true;
  if (loop) {
    // Keeps the overshoot: 2.5 s into a 2 s clip goes on from 0.5.
    position_ = std::fmod(position_, playing_->Length());
    return true;
  }
  playing_ = nullptr;
  position_ = 0;
  return false;
}

}  // namespace engine
