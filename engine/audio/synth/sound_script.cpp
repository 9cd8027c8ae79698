/*
 * Cuts a sound bank into lines and sorts them: `use` lines go into their own list, a `sound` or
 * `part` opens a definition, and other lines become steps of the latest one. Verbs and options of
 * steps are not checked here. Every line keeps its place in the file for later errors.
 */
#include "engine/audio/synth/sound_script.h"

#include "engine/core/strings.h"

namespace engine::synth {
namespace {

ScriptLine ParseLine(std::string_view text, SourceLine where) {
  ScriptLine line{.where = std::move(where)};
  for (const std::string_view word : Words(text)) {
    // Only a '#' at the start of a word opens a comment, so the note C#4 survives.
    if (word.starts_with('#')) break;
    const std::size_t equals = word.find('=');
    if (line.verb.empty()) {
      line.verb = word;
    } else if (equals == word.npos) {
      line.words.emplace_back(word);
    } else if (!line.options.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
      line.Fail("'" + std::string(word.substr(0, equals)) + "' is given twice");
    }
  }
  return line;
}

void AddStep(ScriptLine line, Definition& definition) {
  if (line.verb != "|") return definition.steps.push_back(std::move(line));
  if (definition.steps.empty() || !line.options.empty())
    line.Fail("'|' continues the notes of the step above");
  auto& notes = definition.steps.back().words;
  notes.insert(notes.end(), line.words.begin(), line.words.end());
}

}  // namespace

SoundScript SoundScript::Parse(std::string_view text, const std::string& file) {
  SoundScript script;
  SourceLine where{std::make_shared<const std::string>(file)};
  for (const std::string_view lineText : Split(text, '\n')) {
    // Counted before blank lines are skipped, so that errors name the right line.
    ++where.line;
    ScriptLine line = ParseLine(lineText, where);
    if (line.verb.empty()) continue;

    const bool isHead = line.verb == "sound" || line.verb == "part";
    // Definition::Name relies on this word being there.
    if ((isHead || line.verb == "use") && line.words.size() != 1)
      line.Fail("'" + line.verb + "' needs one name");
    if (line.verb == "use") {
      script.uses.push_back(std::move(line));
    } else if (isHead) {
      script.definitions.push_back(std::make_shared<Definition>(Definition{std::move(line)}));
    } else if (script.definitions.empty()) {
      line.Fail("a step must follow a 'sound' or a 'part'");
    } else {
      AddStep(std::move(line), *script.definitions.back());
    }
  }
  return script;
}

}  // namespace engine::synth
