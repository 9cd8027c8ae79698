#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/sound_script.h"
#include "engine/audio/synth/step_reader.h"

namespace engine::synth {

// Turns definitions into recipes. Mistakes throw ContentError.
class RecipeBuilder {
 public:
  explicit RecipeBuilder(const Definitions& definitions) : definitions_(definitions) {}

  std::shared_ptr<const Recipe> Build(const Definition& definition);

 private:
  // One use of a definition. `pitch` multiplies every frequency in it.
  struct Use {
    const Definition* definition;
    Arguments arguments;
    float pitch;
  };
  // Where the layers of a step go, and how often.
  struct Placement;

  std::shared_ptr<const Recipe> Build(Use use, const ScriptLine& caller);
  void AddStep(const ScriptLine& line, const Use& use, Recipe& recipe);
  void AddNotes(const ScriptLine& line, StepReader& reader, const Placement& placement, Recipe& recipe);
  const Definition& Find(const std::string& name, const ScriptLine& caller) const;

  const Definitions& definitions_;
  // Equal uses share one recipe, which the mixer then synthesises once.
  std::map<std::tuple<std::string, Arguments, float>, std::shared_ptr<const Recipe>> built_;
  int depth_ = 0;
};

}  // namespace engine::synth
