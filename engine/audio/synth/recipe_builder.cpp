/*
 * Expands parsed definitions into recipes, recursively. Each line goes through a StepReader that
 * remembers which options were read: a step takes its own first, and what is left is either
 * refused or handed to the part it names as arguments. Build caches by name, arguments and pitch,
 * so a repeated note becomes another layer on the same recipe. Pitch is passed down as a factor
 * and meets the frequencies only in ReadTone.
 */
#include "engine/audio/synth/recipe_builder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace engine::synth {
namespace {

using Range = StepReader::Range;

constexpr float kLongestSound = 120;
constexpr int kDeepestNesting = 16;

constexpr Range kMoment{0, kLongestSound};
constexpr Range kDuration{0.001f, kLongestSound};
constexpr Range kFrequency{1, 20000};
constexpr Range kShare{0, 1};
constexpr Range kAmount{0, 100};
constexpr Range kFactor{0.05f, 50};
constexpr Range kCount{1, 256};

// In the order of Wave.
constexpr std::string_view kWaveNames[] = {"sine", "triangle", "square", "saw", "noise", "grit"};

// An empty sweep stays empty, so an unused filter remains unused at every pitch.
Sweep Scaled(Sweep sweep, float pitch) {
  for (float& hz : sweep) hz *= pitch;
  return sweep;
}

Tone ReadTone(Wave wave, const ScriptLine& line, StepReader& reader, float pitch) {
  const Tone tone{
      .wave = wave,
      .length = reader.Number("for", kDuration),
      .hz = Scaled(reader.Glide("hz", kFrequency), pitch),
      .attack = reader.Number("attack", kDuration, 0.001f),
      .hold = reader.Number("hold", kMoment, 0),
      .curve = reader.Number("curve", kFactor, 3),
      .lowpass = Scaled(reader.Glide("lowpass", kFrequency), pitch),
      .highpass = Scaled(reader.Glide("highpass", kFrequency), pitch),
      .bandpass = Scaled(reader.Glide("bandpass", kFrequency), pitch),
      .q = reader.Number("q", kFactor, 0.7f),
      .vibrato = {reader.Number("vibrato", kAmount, 0), reader.Number("vibrato_hz", kFrequency, 6)},
      .tremolo = {reader.Number("tremolo", kShare, 0), reader.Number("tremolo_hz", kFrequency, 20)},
      .fmRatio = reader.Number("fm", kFactor, 1),
      .fmDepth = reader.Number("fm_depth", kAmount, 0),
      .drive = reader.Number("drive", kAmount, 0),
  };
  // Grit needs a frequency too; plain noise alone can do without.
  if (tone.hz.empty() && wave != Wave::Noise) line.Fail("'hz' is missing");
  // The fall needs some time of its own. Even the default attack of 0.001 uses up a tone of 0.001
  // s, the shortest that kDuration lets through.
  if (tone.attack + tone.hold >= tone.length) line.Fail("'attack' and 'hold' leave no time to fade");
  return tone;
}

std::optional<Step> ReadEffect(std::string_view verb, StepReader& reader) {
  if (verb == "drive") return Drive{reader.Number("amount", kFactor)};
  if (verb == "level") return Level{reader.Number("peak", kShare)};
  if (verb == "loop") return Loop{reader.Number("for", kDuration)};
  if (verb == "room") return Room{reader.Number("mix", kAmount), reader.Number("tail", kDuration)};
  if (verb == "echo") {
    return Echo{reader.Number("delay", kDuration), reader.Number("feedback", kShare),
                reader.Number("tail", kDuration)};
  }
  return std::nullopt;
}

}  // namespace

struct RecipeBuilder::Placement {
  Placement(StepReader& reader, float outerPitch)
      : at(reader.Number("at", kMoment, 0)),
        gain(reader.Number("gain", kAmount, 1)),
        pitch(reader.Number("pitch", kFactor, 1) * outerPitch),
        times(static_cast<int>(reader.Number("times", kCount, 1))),
        every(reader.Number("every", kDuration, times > 1 ? std::nullopt : std::optional(0.0f))),
        fade(reader.Number("fade", kAmount, 1)) {}

  // With at=1 times=3 every=0.5 fade=0.5, a layer at 0 with gain 1 lands at 1, 1.5 and 2 with
  // gains 1, 0.5 and 0.25. Times are computed from the first one, so rounding does not add up.
  void Put(Layer layer, Recipe& recipe) const {
    layer.gain *= gain;
    const float first = layer.at + at;
    for (int i = 0; i < times; ++i, layer.gain *= fade) {
      layer.at = first + static_cast<float>(i) * every;
      recipe.Add(layer);
    }
  }

  // Members are initialised in this order, and the default of `every` depends on `times`, which
  // must come before it.
  float at, gain, pitch;
  int times;
  float every, fade;
};

std::shared_ptr<const Recipe> RecipeBuilder::Build(const Definition& definition) {
  return Build({&definition, {}, 1}, definition.head);
}

std::shared_ptr<const Recipe> RecipeBuilder::Build(Use use, const ScriptLine& caller) {
  const Definition& definition = *use.definition;
  // The reference stays valid while nested builds insert into the map. The key holds the arguments
  // as given, before defaults are merged in. A part that reaches itself finds its entry still null
  // and goes deeper until the depth check stops it.
  auto& known = built_[{definition.Name(), use.arguments, use.pitch}];
  if (known) return known;

  for (const auto& [name, value] : use.arguments) {
    if (!definition.head.options.contains(name)) {
      caller.Fail(fmt::format("'{}' has no parameter '{}'", definition.Name(), name));
    }
  }
  // Merge adds only what is absent, so the caller's arguments win over the defaults. Defaults are
  // read without arguments and cannot refer to other parameters with '$'.
  use.arguments.merge(StepReader(definition.head, {}).Rest());

  if (++depth_ > kDeepestNesting) caller.Fail(fmt::format("'{}' is built on itself", definition.Name()));
  const auto recipe = std::make_shared<Recipe>();
  for (const ScriptLine& line : definition.steps) {
    AddStep(line, use, *recipe);
    // Checked after each step, so a later loop cannot excuse a mix that has grown too long.
    if (recipe->length > kLongestSound)
      line.Fail(fmt::format("a sound may last {} s at most", kLongestSound));
  }
  --depth_;
  if (recipe->length == 0) definition.head.Fail(fmt::format("'{}' makes no sound", definition.Name()));
  return known = recipe;
}

// Effects are tried first, then waves, then definitions, so a part named like an effect or a wave
// cannot be reached from here. Placement must be read before Rest, or `at` and `gain` would be
// passed on as arguments.
void RecipeBuilder::AddStep(const ScriptLine& line, const Use& use, Recipe& recipe) {
  StepReader reader(line, use.arguments);
  if (line.verb == "notes") return AddNotes(line, reader, Placement(reader, use.pitch), recipe);
  if (!line.words.empty()) line.Fail(fmt::format("'{}' is not of the form name=value", line.words[0]));

  if (const auto effect = ReadEffect(line.verb, reader)) {
    reader.RejectRest();
    return recipe.Add(*effect);
  }
  const Placement placement(reader, use.pitch);
  if (const auto wave = std::ranges::find(kWaveNames, line.verb); wave != std::end(kWaveNames)) {
    placement.Put({ReadTone(static_cast<Wave>(wave - kWaveNames), line, reader, placement.pitch)}, recipe);
    reader.RejectRest();
  } else {
    placement.Put({Build({&Find(line.verb, line), reader.Rest(), placement.pitch}, line)}, recipe);
  }
}

void RecipeBuilder::AddNotes(const ScriptLine& line, StepReader& reader, const Placement& placement,
                             Recipe& recipe) {
  constexpr float kSoftHit = 0.5f;
  if (line.words.empty()) line.Fail("'notes' needs an instrument");
  // Read before Rest for the same reason.
  const float step = reader.Number("step", kDuration);
  const Use instrument{&Find(line.words[0], line), reader.Rest(), placement.pitch};
  const bool takesLength = instrument.definition->head.options.contains("for");

  std::vector<std::string> slots(line.words.begin() + 1, line.words.end());
  std::erase(slots, "|");
  // Each pass takes a slot and the '-' slots that prolong it. With step=0.25, "C4 - . x+o" gives
  // C4 at 0 for 0.5 s, a rest, then at 0.75 a full and a soft hit together, 0.25 s each.
  for (std::size_t first = 0, next = 0; first < slots.size(); first = next) {
    for (++next; next < slots.size() && slots[next] == "-";) ++next;
    if (slots[first] == ".") continue;
    for (const std::string_view note : Split(slots[first], '+')) {
      Use use = instrument;
      // A `for` on the line wins over the slots' length, whereas the note below replaces any `hz`
      // given there. Hits leave `hz` to the line or the instrument's default.
      if (takesLength) use.arguments.try_emplace("for", static_cast<float>(next - first) * step);
      if (const auto hz = NoteFrequency(note)) {
        use.arguments["hz"] = *hz;
      } else if (note != "x" && note != "o") {
        line.Fail(fmt::format("'{}' is no note", note));
      }
      placement.Put({Build(use, line), static_cast<float>(first) * step, note == "o" ? kSoftHit : 1}, recipe);
    }
  }
}

const Definition& RecipeBuilder::Find(const std::string& name, const ScriptLine& caller) const {
  const auto found = definitions_.find(name);
  if (found == definitions_.end()) caller.Fail(fmt::format("there is no step, part or sound '{}'", name));
  return *found->second;
}

}  // namespace engine::synth
