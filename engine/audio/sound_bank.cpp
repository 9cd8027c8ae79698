/*
 * Builds a bank from a script in three steps: the definitions of used banks, then the file's own,
 * then the clips, so a sound can build on a definition further down the file.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/synth/recipe_builder.h"

namespace engine {

REGISTER_ASSET(SoundBank);

Asset<SoundBank> SoundBank::FromFile(const AssetFile& file) {
  const synth::SoundScript script = synth::SoundScript::Parse(file.bytes, file.name);
  const auto bank = std::make_shared<SoundBank>();

  for (const synth::ScriptLine& use : script.uses) {
    const Asset<SoundBank> used = Assets::Load<SoundBank>(use.words[0]);
    if (!used) use.Fail("cannot use '" + use.words[0] + "'");
    // Insert keeps existing entries: of two used banks with the same name, the first wins.
    bank->definitions.insert(used->definitions.begin(), used->definitions.end());
  }
  for (const auto& definition : script.definitions) {
    // Fails for names from used banks too.
    if (!bank->definitions.emplace(definition->Name(), definition).second) {
      definition->head.Fail("'" + definition->Name() + "' is already defined");
    }
  }

  synth::RecipeBuilder builder(bank->definitions);
  for (const auto& definition : script.definitions) {
    if (definition->IsSound()) bank->clips.emplace(definition->Name(), builder.Build(*definition));
  }
  return bank;
}

}  // namespace engine
