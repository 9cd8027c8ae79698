#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/element.h"

// The text of a sound bank, cut into lines and words but not yet understood.
namespace engine::synth {

// "verb word name=value word ..."
struct ScriptLine {
  std::string verb;
  std::vector<std::string> words;
  std::map<std::string, std::string, std::less<>> options;
  SourceLine where;

  [[noreturn]] void Fail(std::string_view problem) const { throw ContentError(where, problem); }
};

// A `sound` or a `part`. The head's options are its parameters, with their defaults.
struct Definition {
  ScriptLine head;
  std::vector<ScriptLine> steps;

  const std::string& Name() const { return head.words[0]; }
  bool IsSound() const { return head.verb == "sound"; }
};

using Definitions = std::map<std::string, std::shared_ptr<const Definition>, std::less<>>;

struct SoundScript {
  // Throws ContentError.
  static SoundScript Parse(std::string_view text, const std::string& file);

  std::vector<ScriptLine> uses;
  std::vector<std::shared_ptr<Definition>> definitions;
};

}  // namespace engine::synth
