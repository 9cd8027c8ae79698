/*
 * Each control asks Source() anew and does nothing without a result, so no caller has to check
 * first.
 */
#include "framework/presentation/sound/playing_sound.h"

#include "engine/audio/audio_source.h"

namespace vantrobe {

// Null once the group has dropped the lease, the source is gone or it no longer plays. The pointer
// is for immediate use, not for keeping.
AudioSource* PlayingSound::Source() const {
  const auto lease = lease_.lock();
  AudioSource* source = lease ? lease->Get() : nullptr;
  return source && source->IsPlaying() ? source : nullptr;
}

void PlayingSound::Stop() const {
  if (AudioSource* source = Source()) source->Stop();
}

void PlayingSound::SetLoop(bool loop) const {
  if (AudioSource* source = Source()) source->loop = loop;
}

void PlayingSound::SetPosition(float seconds) const {
  if (AudioSource* source = Source()) source->SetPosition(seconds);
}

float PlayingSound::ClipLength() const {
  const AudioSource* source = Source();
  return source ? source->ClipLength() : 0;
}

}  // namespace vantrobe
