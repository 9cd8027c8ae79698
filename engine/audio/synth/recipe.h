#pragma once

#include <memory>
#include <variant>
#include <vector>

// A sound as the synthesiser takes it: all names and parameters resolved. Times are seconds.
namespace engine::synth {

// A value that glides through its points, evenly spaced over a tone's length. Empty means "not used".
using Sweep = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Grit };

// A slow sine that bends pitch or loudness.
struct Wobble {
  float depth = 0;
  float hz = 0;
};

// One oscillator through filters and an envelope that starts and ends at zero.
struct Tone {
  Wave wave = Wave::Sine;
  float length = 0;
  Sweep hz;

  float attack = 0;
  float hold = 0;
  float curve = 0;  // The fall is (1 - x)^curve: 1 is straight, 8 is a sharp hit.

  Sweep lowpass;
  Sweep highpass;
  Sweep bandpass;
  float q = 0;

  Wobble vibrato;     // Depth in semitones.
  Wobble tremolo;     // Depth from 0 to 1.
  float fmRatio = 0;  // Of the modulator's frequency to the tone's.
  float fmDepth = 0;  // Radians at full loudness; it follows the envelope, as a struck bell's overtones do.
  float drive = 0;
};

struct Recipe;

// Adds a tone or another recipe to the mix.
struct Layer {
  std::variant<Tone, std::shared_ptr<const Recipe>> source;
  float at = 0;
  float gain = 1;
};

// The other steps change all that was mixed before them.
struct Drive {
  float amount;
};
struct Echo {
  float delay;
  float feedback;
  float tail;
};
struct Room {
  float mix;
  float tail;
};
struct Level {
  float peak;
};
// Folds what rings on past `length` back onto the start, so that the sound repeats without a seam.
struct Loop {
  float length;
};

using Step = std::variant<Layer, Drive, Echo, Room, Level, Loop>;

struct Recipe {
  std::vector<Step> steps;
  float length = 0;

  // Appends the step and keeps `length` up to date.
  void Add(Step step);
};

}  // namespace engine::synth
