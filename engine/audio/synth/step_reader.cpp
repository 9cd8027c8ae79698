/*
 * Reads the options of one script line as numbers. Number and Glide note each name they are asked
 * for, present or not, and Rest and RejectRest then deal with the others, so they must come last.
 * Values are small sums of products whose factors are numbers, notes or '$' parameters.
 */
#include "engine/audio/synth/step_reader.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/strings.h"

namespace engine::synth {
namespace {

// The real limits apply later, where a step uses the argument.
constexpr StepReader::Range kAnyArgument{-1e6f, 1e6f};

}  // namespace

std::optional<float> NoteFrequency(std::string_view name) {
  constexpr std::string_view kOctave = "C D EF G A B";
  constexpr int kConcertA = 57;  // semitones above C0
  if (name.size() < 2 || name.size() > 3 || kOctave.find(name[0]) == kOctave.npos) return std::nullopt;
  const auto octave = ParseInt(name.substr(name.size() - 1));
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  if (!octave || (name.size() == 3) != (accidental != 0)) return std::nullopt;
  // A letter's position in kOctave is its distance from C in semitones. C5 is 5 * 12 + 0 = 60,
  // three above A4, so about 523.25 Hz; Cb4 is 47, the same as B3.
  const int semitone = *octave * 12 + static_cast<int>(kOctave.find(name[0])) + accidental;
  return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

float StepReader::Number(std::string_view name, Range range, std::optional<float> fallback) {
  read_.emplace(name);
  const auto option = line_.options.find(name);
  if (option != line_.options.end()) return Evaluate(name, option->second, range);
  if (!fallback) line_.Fail(fmt::format("'{}' is missing", name));
  // The fallback is not held to the range, which lets a caller use 0 for a duration that could not
  // be written as 0.
  return *fallback;
}

Sweep StepReader::Glide(std::string_view name, Range range) {
  read_.emplace(name);
  Sweep sweep;
  if (const auto option = line_.options.find(name); option != line_.options.end()) {
    for (const std::string_view point : Split(option->second, '>'))
      sweep.push_back(Evaluate(name, point, range));
  }
  return sweep;
}

Arguments StepReader::Rest() {
  Arguments rest;
  for (const auto& [name, text] : line_.options) {
    if (!read_.contains(name)) rest[name] = Evaluate(name, text, kAnyArgument);
  }
  return rest;
}

void StepReader::RejectRest() {
  for (const auto& [name, text] : line_.options) {
    if (!read_.contains(name)) line_.Fail(fmt::format("'{}' has no option '{}'", line_.verb, name));
  }
}

// '*' binds tighter than '+', and there are no brackets: with hz at 440, "$hz*2+5" is 885.
float StepReader::Evaluate(std::string_view name, std::string_view text, Range range) const {
  float sum = 0;
  for (const std::string_view term : Split(text, '+')) {
    float product = 1;
    for (const std::string_view factor : Split(term, '*')) product *= Factor(name, factor);
    sum += product;
  }
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(sum >= range.low && sum <= range.high)) {
    line_.Fail(fmt::format("'{}' is {}, outside {} to {}", name, sum, range.low, range.high));
  }
  return sum;
}

float StepReader::Factor(std::string_view name, std::string_view text) const {
  if (text.starts_with('$')) {
    const auto argument = arguments_.find(text.substr(1));
    if (argument != arguments_.end()) return argument->second;
  }
  // An unknown '$' name falls through to here, is neither number nor note, and ends in the failure
  // below.
  if (const auto number = ParseFloat(text)) return *number;
  if (const auto note = NoteFrequency(text)) return *note;
  line_.Fail(fmt::format("'{}': '{}' is no number, note or parameter", name, text));
}

}  // namespace engine::synth
