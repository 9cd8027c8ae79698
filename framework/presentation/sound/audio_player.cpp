/*
 * Starts the configured sound when the node is enabled, either at once or through a timer that is
 * cancelled on disable.
 */
#include "framework/presentation/sound/audio_player.h"

#include "engine/scene/define_component.h"
#include "framework/presentation/sound/audio_system.h"

namespace vantrobe {

DEFINE_COMPONENT(AudioPlayer, Component, delay, audioConfigID);

void AudioPlayer::OnEnabled() {
  if (delay <= 0) return Play();
  pending_ = Timer::After(delay, [this] { Play(); }).OwnedBy(this);
}

void AudioPlayer::Play() { AudioSystem::instance().PlayAudio(&node(), audioConfigID); }

}  // namespace vantrobe
