/*
 * Renders one tone through a fixed chain: oscillator, drive, low-pass, high-pass, band-pass,
 * envelope. WalkEnvelope runs twice: the first time its loudness only sets how deep the FM goes,
 * and at the end it scales the finished sound. Within a block, pitch and cut-offs hold still,
 * while loudness follows a straight line.
 */
#include "engine/audio/synth/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kPi;
// Below half the sample rate, so that the tangent in Filter stays finite and a phase advances by
// less than half a turn a sample.
constexpr float kHighestHz = 0.45f * kSampleRate;

// Sweeps, wobbles and the envelope are worked out once a block (0.36 ms), not once a sample.
constexpr std::size_t kBlock = 16;

// Glides by equal ratios, which the ear hears as even.
float ValueAt(const Sweep& sweep, float progress) {
  if (sweep.size() == 1) return sweep[0];
  const float place = progress * static_cast<float>(sweep.size() - 1);
  // Leaves a next point to read at progress 1. For {4000, 800, 200} at 0.75, place is 1.5 and from
  // is 1, giving 800 * 0.25^0.5 = 400. Callers keep empty sweeps out.
  const std::size_t from = std::min(static_cast<std::size_t>(place), sweep.size() - 2);
  return sweep[from] * std::pow(sweep[from + 1] / sweep[from], place - static_cast<float>(from));
}

float Envelope(const Tone& tone, float time) {
  if (time >= tone.length) return 0;
  const float fallStart = tone.attack + tone.hold;
  float level = 1;
  if (time < tone.attack) level = time / tone.attack;
  // Runs only between fallStart and length, so the divisor is above 0. With length 1, fallStart
  // 0.4 and curve 2, time 0.7 gives 0.5^2 = 0.25.
  if (time > fallStart) level = std::pow((tone.length - time) / (tone.length - fallStart), tone.curve);
  return level * (1 - tone.tremolo.depth * (0.5f - 0.5f * std::cos(kTurn * tone.tremolo.hz * time)));
}

class Oscillator {
 public:
  // The state must not be 0, which the shifts and XORs in Noise would never leave; setting the low
  // bit sees to it.
  Oscillator(const Tone& tone, std::uint32_t seed) : tone_(tone), noise_(seed * 2654435761u | 1) {}

  void Tune(float time, float progress) {
    if (tone_.hz.empty()) return;
    // The depth is in semitones: 12 swings a whole octave up and down.
    const float bend = std::exp2(tone_.vibrato.depth / 12 * std::sin(kTurn * tone_.vibrato.hz * time));
    step_ = std::min(ValueAt(tone_.hz, progress) * bend, kHighestHz) / kSampleRate;
  }

  float Next(float loudness) {
    float phase = phase_;
    if (tone_.fmDepth > 0) {
      // Phase counts turns, so a depth in radians is divided by kTurn. As loudness falls, the
      // timbre returns to the plain wave.
      phase += tone_.fmDepth * loudness / kTurn * std::sin(kTurn * modulator_phase_);
      phase -= std::floor(phase);
      modulator_phase_ += step_ * tone_.fmRatio;
      modulator_phase_ -= std::floor(modulator_phase_);
    }
    phase_ += step_;
    if (phase_ >= 1) {
      phase_ -= 1;
      held_noise_ = Noise();
    }
    return Shape(phase);
  }

 private:
  float Shape(float phase) {
    switch (tone_.wave) {
      case Wave::Sine:
        return std::sin(kTurn * phase);
      case Wave::Triangle:
        return 1 - 4 * std::abs(phase - 0.5f);
      case Wave::Square:
        // Two saws half a turn apart: phase 0.25 gives 0.5 - (-0.5) = 1. Both edges get the
        // rounding in Saw.
        return Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f) - Saw(phase);
      case Wave::Saw:
        return Saw(phase);
      case Wave::Noise:
        return Noise();
      case Wave::Grit:
        return held_noise_;
    }
    return 0;
  }

  // The jump is rounded with a polynomial (PolyBLEP); a bare one aliases into a harsh whine.
  float Saw(float phase) const {
    const float ramp = 2 * phase - 1;
    // The square is 1 at the wrap and 0 one step away, so both sides of the jump meet at 0. With
    // step_ at 0 neither branch is taken, so nothing divides by it.
    if (phase < step_) return ramp + (phase / step_ - 1) * (phase / step_ - 1);
    if (phase > 1 - step_) return ramp - ((phase - 1) / step_ + 1) * ((phase - 1) / step_ + 1);
    return ramp;
  }

  float Noise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) * 0x1p-31f - 1;
  }

  const Tone& tone_;
  std::uint32_t noise_;
  float held_noise_ = 0;
  float phase_ = 0;
  float modulator_phase_ = 0;
  float step_ = 0;
};

enum class Pass { Low, High, Band };

// A trapezoidal state-variable filter, which stays stable however fast its cut-off moves.
void Filter(Samples& samples, Pass pass, const Sweep& cutoff, float q) {
  if (cutoff.empty()) return;
  // Also scales the band-pass output, so that its peak gain stays at 1 whatever q is.
  const float damping = 1 / q;
  const std::size_t count = samples.size();
  float bandState = 0;
  float lowState = 0;
  for (std::size_t start = 0; start < count; start += kBlock) {
    const float hz = std::min(ValueAt(cutoff, static_cast<float>(start) / count), kHighestHz);
    const float g = std::tan(kPi * hz / kSampleRate);
    const float scale = 1 / (1 + g * (g + damping));
    for (float *x = &samples[start], *end = x + std::min(kBlock, count - start); x < end; ++x) {
      const float band = scale * (bandState + g * (*x - lowState));
      const float low = lowState + g * band;
      bandState = 2 * band - bandState;
      lowState = 2 * low - lowState;
      *x = pass == Pass::Low ? low : pass == Pass::Band ? damping * band : *x - damping * band - low;
    }
  }
}

// Calls `apply(sample, loudness)` for every sample, after `beginBlock(time, progress)` for its block.
template <class BeginBlock, class Apply>
void WalkEnvelope(const Tone& tone, Samples& samples, BeginBlock beginBlock, Apply apply) {
  const std::size_t count = samples.size();
  float from = 0;
  for (std::size_t start = 0; start < count; start += kBlock) {
    const std::size_t size = std::min(kBlock, count - start);
    // Aims the last block at 0, so that the tone ends without a click.
    const float to =
        start + size < count ? Envelope(tone, static_cast<float>(start + size) / kSampleRate) : 0;
    beginBlock(static_cast<float>(start) / kSampleRate, static_cast<float>(start) / count);
    float* block = &samples[start];
    for (std::size_t i = 0; i < size; ++i) apply(block[i], from + (to - from) * i / size);
    from = to;
  }
}

}  // namespace

Samples RenderTone(const Tone& tone, std::uint32_t noiseSeed) {
  Samples samples(SampleCount(tone.length));
  Oscillator oscillator(tone, noiseSeed);
  WalkEnvelope(
      tone, samples, [&](float time, float progress) { oscillator.Tune(time, progress); },
      [&](float& sample, float loudness) { sample = oscillator.Next(loudness); });

  // Drive and filters work on the sound at full level; the envelope comes after them, so that it
  // fades the filters' ringing too.
  if (tone.drive > 0) {
    for (float& sample : samples) sample = Saturate(sample * tone.drive);
  }
  Filter(samples, Pass::Low, tone.lowpass, tone.q);
  Filter(samples, Pass::High, tone.highpass, tone.q);
  Filter(samples, Pass::Band, tone.bandpass, tone.q);

  WalkEnvelope(
      tone, samples, [](float, float) {}, [](float& sample, float loudness) { sample *= loudness; });
  return samples;
}

}  // namespace engine::synth
