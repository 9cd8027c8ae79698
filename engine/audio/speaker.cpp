#include "engine/audio/speaker.h"

#include <chrono>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// How long a frame waits for a sound's first synthesis. Most need less; the others join a frame later.
constexpr std::chrono::milliseconds kSynthesisPatience{3};

// A sound that is this late still plays from its start, since its attack is what makes it.
constexpr float kForgivenDelay = 0.15f;

}  // namespace

Speaker::Speaker(bool opensDevice) : device_(opensDevice ? SoundDevice::OpenDefault() : nullptr) {}

Speaker::~Speaker() = default;

void Speaker::SetDevice(std::unique_ptr<SoundDevice> device) {
  for (Take& take : takes_) take.voice = 0;
  device_ = std::move(device);
}

void Speaker::SetPaused(bool paused) {
  if (device_) device_->SetPaused(paused);
}

void Speaker::Follow(Handle<AudioSource> source) {
  takes_.push_back({source, source->take_, source->position_});
  if (device_ && !source->mute) source->playing_->Samples();
}

void Speaker::Update() {
  std::vector<Take> takes = std::exchange(takes_, {});
  for (Take& take : takes) {
    if (Continue(take)) takes_.push_back(take);
  }
  if (device_) device_->Update();
}

bool Speaker::Continue(Take& take) {
  AudioSource* source = take.source.Get();
  if (!source || source->take_ != take.number) {
    if (take.voice) device_->Silence(take.voice);
    return false;
  }
  // The frame's time passed before the sound began.
  if (!take.isNew && !source->Advance(Time::RealDelta())) {
    if (take.voice) device_->LetFinish(take.voice);
    return false;
  }
  if (device_) Sound(take, *source);
  take.isNew = false;
  return true;
}

void Speaker::Sound(Take& take, const AudioSource& source) {
  if (take.voice) return device_->Adjust(take.voice, source.loop, source.mute);
  if (source.mute) return;

  const auto patience = take.isNew ? kSynthesisPatience : std::chrono::milliseconds(0);
  if (source.playing_->Samples().wait_for(patience) != std::future_status::ready) return;
  // A loop has no end to be on time for.
  const bool mayStartLate = source.loop || source.position_ - take.startPosition < kForgivenDelay;
  take.voice =
      device_->Start(source.playing_, mayStartLate ? take.startPosition : source.position_, source.loop);
}

}  // namespace engine
