#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/muted_stderr.h"

namespace engine {
namespace {

constexpr std::size_t kMaxVoices = 64;

// The sounds are levelled to peaks well below full scale (docs/content/sounds.md), so that many can sound
// at once. The mix is raised by 9 dB, and the mixer's output limiter keeps the busiest moments of a battle
// from passing full scale. Then all of it is lowered by 1 dB: the mix plays 8 dB up, where phone games
// play, and its peaks stay 1 dB below full scale, which the limiter alone would reach.
constexpr float kMasterGain = 2.8f;
constexpr float kHeadroom = 0.891f;  // -1 dBFS
// Without a limiter only this much leaves room for a busy battle.
constexpr float kUnlimitedGain = 0.8f;

// Left and right. The sounds have no place, so the two are the same.
constexpr int kChannels = 2;
// Samples of each channel that the output asks for at a time: 23 ms, short enough to follow the frames.
constexpr Uint16 kOutputPeriod = 1024;

// The mixer glides to a new gain but cuts a stopped voice dead, which clicks. So a voice is turned down
// first and stopped this much later.
constexpr float kFadeSeconds = 0.1f;

struct Buffer {
  std::weak_ptr<const AudioClip> clip;
  ALuint name = 0;
};

struct Voice {
  std::shared_ptr<const AudioClip> clip;
  bool isGivenBack = false;
  std::optional<float> stopTime;
};

bool HasStopped(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

}  // namespace

struct SoundDevice::Hardware {
  // Takes the device over; null when it cannot play.
  static std::unique_ptr<Hardware> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto hardware = std::make_unique<Hardware>();
    hardware->device = device;
    hardware->context = alcCreateContext(device, attributes);
    if (!hardware->context || !alcMakeContextCurrent(hardware->context)) return nullptr;
    ALCint isLimited = ALC_FALSE;
    alcGetIntegerv(device, ALC_OUTPUT_LIMITER_SOFT, 1, &isLimited);
    if (!isLimited) Log::Warning("The sound device has no output limiter; the game plays quieter");
    alListenerf(AL_GAIN, isLimited ? kMasterGain : kUnlimitedGain);
    return hardware;
  }

  // Plays the mix through the machine's sound output, which from then on asks for it.
  bool StartOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const SDL_AudioSpec wanted{.freq = synth::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = kChannels,
                               .samples = kOutputPeriod,
                               .callback = &Hardware::Feed,
                               .userdata = this};
    output = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!output) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_PauseAudioDevice(output, 0);
    return true;
  }

  // Called on the output's own thread.
  static void SDLCALL Feed(void* hardware, Uint8* stream, int bytes) {
    const std::span mix(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    static_cast<Hardware*>(hardware)->Render(mix);
  }

  // The next stretch of the mix, with its headroom: the channels of each moment in turn.
  void Render(std::span<float> mix) const {
    alcRenderSamplesSOFT(device, mix.data(), static_cast<ALCsizei>(mix.size() / kChannels));
    for (float& sample : mix) sample *= kHeadroom;
  }

  ~Hardware() {
    if (output) {
      SDL_CloseAudioDevice(output);  // waits for the output's thread
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (context) {
      for (const auto& [source, voice] : voices) alDeleteSources(1, &source);
      for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    alcCloseDevice(device);
  }

  ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    for (const Buffer& buffer : buffers) {
      if (buffer.clip.lock() == clip) return buffer.name;
    }
    const synth::Samples& samples = clip->Samples().get();
    Buffer& buffer = buffers.emplace_back(Buffer{clip});
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), synth::kSampleRate);
    return buffer.name;
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  SDL_AudioDeviceID output = 0;  // none for a device that is heard only through Listen
  std::vector<Buffer> buffers;
  std::map<ALuint, Voice> voices;
};

SoundDevice::SoundDevice(std::unique_ptr<Hardware> hardware) : hardware_(std::move(hardware)) {}

SoundDevice::~SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() {
  // The mix is made as for Listen and handed to the output with its headroom, which no mixer setting gives.
  const MutedStderr muted("The sound driver has failed");
  auto device = OpenLoopback();
  if (device && !device->hardware_->StartOutput()) device.reset();
  if (!device) Log::Warning("There is no sound device; the game runs silent");
  return device;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  // The sounds have no place in space, so a head model would only colour them.
  const ALCint attributes[] = {ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_FREQUENCY,
                               synth::kSampleRate,
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               0};
  auto hardware = Hardware::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
  return std::unique_ptr<SoundDevice>(hardware ? new SoundDevice(std::move(hardware)) : nullptr);
}

int SoundDevice::Start(const std::shared_ptr<const AudioClip>& clip, float position, bool loop) {
  ALuint source = 0;
  if (hardware_->voices.size() < kMaxVoices && position < clip->Length()) alGenSources(1, &source);
  if (!source) return 0;
  hardware_->voices[source] = {clip};
  alSourcei(source, AL_BUFFER, static_cast<ALint>(hardware_->BufferOf(clip)));
  alSourcei(source, AL_LOOPING, loop);
  alSourcef(source, AL_SEC_OFFSET, position);
  alSourcePlay(source);
  return static_cast<int>(source);
}

void SoundDevice::Adjust(int voice, bool loop, bool mute) {
  alSourcei(voice, AL_LOOPING, loop);
  alSourcef(voice, AL_GAIN, mute ? 0 : 1);
}

void SoundDevice::Silence(int voice) {
  alSourcef(voice, AL_GAIN, 0);
  hardware_->voices.at(voice).stopTime = Time::RealNow() + kFadeSeconds;
}

void SoundDevice::LetFinish(int voice) {
  alSourcei(voice, AL_LOOPING, AL_FALSE);
  hardware_->voices.at(voice).isGivenBack = true;
}

void SoundDevice::SetPaused(bool paused) {
  if (hardware_->output) SDL_PauseAudioDevice(hardware_->output, paused);
}

void SoundDevice::Update() {
  std::erase_if(hardware_->voices, [](const auto& entry) {
    const auto& [source, voice] = entry;
    const bool isOver =
        voice.stopTime ? Time::RealNow() >= *voice.stopTime : voice.isGivenBack && HasStopped(source);
    if (isOver) alDeleteSources(1, &source);
    return isOver;
  });
  std::erase_if(hardware_->buffers, [](const Buffer& buffer) {
    if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
    return buffer.clip.expired();
  });
}

std::vector<float> SoundDevice::Listen(float seconds) {
  std::vector<float> mix(synth::SampleCount(seconds) * kChannels);
  hardware_->Render(mix);
  std::vector<float> left(mix.size() / kChannels);
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = mix[i * kChannels];
  return left;
}

}  // namespace engine
