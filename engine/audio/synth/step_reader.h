#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/sound_script.h"

namespace engine::synth {

using Arguments = std::map<std::string, float, std::less<>>;

// The frequency of a note name such as "A4", "C#5" or "Bb2".
std::optional<float> NoteFrequency(std::string_view name);

// Works out the options of one line, with the arguments of the sound that it stands in. A value is a sum
// of products of numbers, notes and parameters: "0.1+$tail*2". Mistakes throw ContentError.
class StepReader {
 public:
  struct Range {
    float low, high;
  };

  StepReader(const ScriptLine& line, const Arguments& arguments) : line_(line), arguments_(arguments) {}

  // Without a fallback the option must be there.
  float Number(std::string_view name, Range range, std::optional<float> fallback = {});
  // "4000>800>200"; empty when the option is not there.
  Sweep Glide(std::string_view name, Range range);

  // The options that nobody has asked for.
  Arguments Rest();
  void RejectRest();

 private:
  float Evaluate(std::string_view name, std::string_view text, Range range) const;
  float Factor(std::string_view name, std::string_view text) const;

  const ScriptLine& line_;
  const Arguments& arguments_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace engine::synth
