/*
 * Runs a recipe's steps in order over one buffer. A layer adds a tone or a nested recipe at its
 * offset, while an effect rewrites all that is in the buffer so far, so moving a step changes the
 * sound. Render starts a fresh Mixer, so the cache of parts and the noise seeds begin anew at each
 * call, which keeps the results the same.
 */
#include "engine/audio/synth/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/audio/synth/tone.h"

namespace engine::synth {
namespace {

// Schroeder's reverberator: parallel combs, then all-passes. Prime lengths keep their echoes apart.
constexpr std::array<std::size_t, 6> kCombLengths = {1051, 1213, 1373, 1549, 1697, 1889};
constexpr std::array<std::size_t, 3> kAllPassLengths = {557, 337, 113};
constexpr float kAllPassGain = 0.5f;
constexpr float kRoomTailLevel = 0.004f;

// The share of the way that an echo's low-pass moves each sample: every repeat is duller than the last.
constexpr float kEchoBrightness = 0.45f;

// Added inside feedback loops, whose dying values would otherwise turn into slow subnormal numbers.
constexpr float kNoiseFloor = 1e-12f;

// What is left at the end of a tail would click.
void FadeOut(Samples& samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
}

void AddInto(Samples& mix, std::size_t offset, const Samples& samples, float gain) {
  if (mix.size() < offset + samples.size()) mix.resize(offset + samples.size());
  float* out = mix.data() + offset;
  for (const float sample : samples) *out++ += sample * gain;
}

// Works in place from front to back: x[i - delay] already holds its own echo, so one pass yields
// echoes of echoes. The first `delay` samples stay as they are.
void FeedBack(Samples& samples, std::size_t delay, float feedback) {
  float* x = samples.data();
  float dulled = 0;
  for (std::size_t i = delay, count = samples.size(); i < count; ++i) {
    dulled += kEchoBrightness * (x[i - delay] - dulled) + kNoiseFloor;
    x[i] += feedback * dulled;
  }
}

// An all-pass: it smears the sound in time but keeps the balance of its frequencies. A lone 1
// comes out as -0.5 at once, 0.75 after `delay` samples and 0.375 after twice that.
void Diffuse(Samples& samples, std::size_t delay) {
  Samples line(delay);
  std::size_t at = 0;
  for (float& sample : samples) {
    const float delayed = line[at];
    line[at] = sample + kAllPassGain * delayed + kNoiseFloor;
    sample = delayed - kAllPassGain * line[at];
    if (++at == delay) at = 0;
  }
}

void Apply(const Drive& drive, Samples& mix) {
  for (float& sample : mix) sample = Saturate(sample * drive.amount);
}

void Apply(const Echo& echo, Samples& mix) {
  mix.resize(mix.size() + SampleCount(echo.tail));
  FeedBack(mix, SampleCount(echo.delay), echo.feedback);
  FadeOut(mix, SampleCount(echo.tail));
}

void Apply(const Room& room, Samples& mix) {
  const std::size_t tail = SampleCount(room.tail);
  mix.resize(mix.size() + tail);
  Samples wet;
  for (const std::size_t length : kCombLengths) {
    Samples comb = mix;
    // Longer combs repeat less often, so they must lose more each time for all to die away
    // together. In a tail of 44100 samples, length 1051 repeats about 42 times and gets a feedback
    // of about 0.88.
    FeedBack(comb, length, std::pow(kRoomTailLevel, static_cast<float>(length) / tail));
    AddInto(wet, length, comb, 1.0f / kCombLengths.size());
  }
  // Each comb went in late by its own length and overruns the mix. Left uncut, it would push the
  // fade past the recipe's end.
  wet.resize(mix.size());
  for (const std::size_t length : kAllPassLengths) Diffuse(wet, length);
  AddInto(mix, 0, wet, room.mix);
  FadeOut(mix, tail);
}

void Apply(const Level& level, Samples& mix) {
  float peak = 0;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  // Silence would divide by zero.
  if (peak == 0) return;
  const float gain = level.peak / peak;
  for (float& sample : mix) sample *= gain;
}

void Apply(const Loop& loop, Samples& mix) {
  const std::size_t count = SampleCount(loop.length);
  // With a count of 100, sample 250 is added to sample 50. A mix shorter than the loop is only
  // padded with silence.
  for (std::size_t i = count; i < mix.size(); ++i) mix[i % count] += mix[i];
  mix.resize(count);
}

class Mixer {
 public:
  Samples Mix(const Recipe& recipe) {
    Samples mix;
    mix.reserve(SampleCount(recipe.length));
    for (const Step& step : recipe.steps) {
      std::visit(
          [&]<class Kind>(const Kind& kind) {
            if constexpr (std::is_same_v<Kind, Layer>) {
              AddLayer(kind, mix);
            } else {
              Apply(kind, mix);
            }
          },
          step);
    }
    // Offsets and lengths are rounded separately, so the sum can be a sample off: 1.4 and 1.4
    // samples make 1 + 1, but 2.8 rounds to 3.
    mix.resize(SampleCount(recipe.length));
    return mix;
  }

 private:
  void AddLayer(const Layer& layer, Samples& mix) {
    if (const auto* tone = std::get_if<Tone>(&layer.source)) {
      AddInto(mix, SampleCount(layer.at), RenderTone(*tone, ++noise_seed_), layer.gain);
      return;
    }
    const Recipe& part = *std::get<std::shared_ptr<const Recipe>>(layer.source);
    auto known = parts_.find(&part);
    // The address can serve as the key because the layer keeps its part alive throughout the
    // render.
    if (known == parts_.end()) known = parts_.emplace(&part, Mix(part)).first;
    AddInto(mix, SampleCount(layer.at), known->second, layer.gain);
  }

  // Music repeats a few dozen notes a thousand times; each is synthesised once.
  std::map<const Recipe*, Samples> parts_;
  std::uint32_t noise_seed_ = 0;
};

}  // namespace

Samples Render(const Recipe& recipe) { return Mixer().Mix(recipe); }

}  // namespace engine::synth
