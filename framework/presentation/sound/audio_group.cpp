/*
 * Turns one row of the sound table into playing sources. A start first collects the finished
 * sources, then asks the row's limits, then borrows a source from the pool. The list of leases
 * serves the count, mute and stop alike, and erasing an entry ends the PlayingSound that was
 * handed out for it.
 */
#include "framework/presentation/sound/audio_group.h"

#include <algorithm>

#include "engine/scene/define_component.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/sound/audio_source_pool.h"
#include "framework/presentation/sound/audio_system.h"

namespace vantrobe {

DEFINE_COMPONENT(AudioGroup, Component);

void AudioGroup::Init(int id, const AudioConfig& config, std::shared_ptr<AudioSourcePool> pool) {
  id_ = id;
  config_ = config;
  pool_ = std::move(pool);
}

// A refused start leaves the stored time alone. With MinInterval 0.5 and a start at 10.0, a
// request at 10.3 is refused and one at 10.6 passes.
bool AudioGroup::AcceptStart() {
  if (config_.Max > 0 && std::ssize(playing_sources_) >= config_.Max) return false;
  if (config_.MinInterval <= 0) return true;
  if (Time::RealNow() - last_play_time_ < config_.MinInterval) return false;
  last_play_time_ = Time::RealNow();
  return true;
}

PlayingSound AudioGroup::PlayAudio() {
  RecycleCheck();
  if (!AcceptStart()) return {};
  const Handle<AudioSource> source = pool_->GetOrCreate();
  if (!source) return {};
  // A reused source may still carry another sound's settings, so each is written before Play.
  source->clip = ResourceManager::instance().GetAudioClip(config_.ABName, config_.Prefab);
  source->loop = config_.IsLoop;
  source->mute = is_mute_;
  source->Play();
  return PlayingSound(playing_sources_.emplace_back(std::make_shared<Handle<AudioSource>>(source)));
}

void AudioGroup::RecycleCheck() {
  if (config_.IsLoop) return;
  // Backwards, because an erase shifts only entries already visited.
  for (auto i = std::ssize(playing_sources_) - 1; i >= 0; --i) {
    const Handle<AudioSource> source = *playing_sources_[i];
    if (source->IsPlaying()) continue;
    source->SetPosition(0);
    pool_->Recycle(source);
    playing_sources_.erase(playing_sources_.begin() + i);
  }
}

bool AudioGroup::IsPlaying() const {
  return std::ranges::any_of(playing_sources_,
                             [](const auto& source) { return *source && (*source)->IsPlaying(); });
}

void AudioGroup::Stop() {
  for (const auto& source : playing_sources_) (*source)->Stop();
  RecycleCheck();
}

void AudioGroup::SetMute(bool isMute) {
  is_mute_ = isMute;
  for (const auto& source : playing_sources_) (*source)->mute = isMute;
}

void AudioGroup::OnDestroyed() { AudioSystem::instance().RemoveGroup(id_); }

}  // namespace vantrobe
