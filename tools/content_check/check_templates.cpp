// The texts, sounds and effects that templates and their clips name.

#include <algorithm>

#include "engine/animation/animation_set.h"
#include "engine/animation/clip_driver.h"
#include "engine/scene/template.h"
#include "framework/presentation/model/effect_player.h"
#include "framework/presentation/sound/audio_player.h"
#include "game/core/localization/local_child.h"
#include "game/core/localization/local_text.h"
#include "tools/content_check/tool_check.h"

namespace tolvane {
namespace {

// Sound events must lead to a row of the audio table. Named events carry nothing to check here.
// Any other kind is taken as an effect, whose id must belong to a player found from the driver's
// node.
void CheckClipEvents(const RowCheck& check, const ClipDriver& driver) {
  // A driver without clips has no events to check.
  if (!driver.clips) return;
  const auto effects = driver.node().GetAll<EffectPlayer>();
  for (const Asset<AnimationClip>& clip : driver.clips->clips) {
    for (const ClipEvent& event : clip->events) {
      if (event.kind == ClipEvent::Kind::Sound) {
        check.Follow("a sound of " + clip->name, ConfigManager::audio_config, event.id);
      } else if (event.kind != ClipEvent::Kind::Named) {
        const auto isNamed = [&](const Handle<EffectPlayer>& effect) { return effect->id == event.id; };
        check.Require(std::ranges::any_of(effects, isNamed), "{0} names effect {1}, which {2} lacks",
                      clip->name, event.id, driver.node().name);
      }
    }
  }
}

void CheckTemplate(const RowCheck& check, const Node& root, const Texts& texts) {
  const auto requireText = [&](const std::string& key) {
    // An empty key passes, so a component may leave its text unset.
    check.Require(key.empty() || texts.contains(key), "no text {0}", key);
  };
  for (const auto& text : root.GetAllInTree<LocalText>()) requireText(text->Key());
  for (const auto& chooser : root.GetAllInTree<LocalChild>()) requireText(chooser->key);
  for (const auto& player : root.GetAllInTree<AudioPlayer>())
    check.Follow("audioConfigID", ConfigManager::audio_config, player->audioConfigID);
  for (const auto& effect : root.GetAllInTree<EffectPlayer>()) {
    const std::string path = effect->effectPath + '/' + effect->effectPreferb;
    // Asks only whether the effect's template exists. What is inside it is checked when the list
    // in CheckTemplates reaches it.
    check.Require(Assets::Exists<Template>(path), "no asset {0}{1}", path, Template::kExtension);
  }
  // Each driver is checked against its own node, so an effect elsewhere in the template may not
  // satisfy its clips.
  for (const auto& driver : root.GetAllInTree<ClipDriver>()) CheckClipEvents(check, *driver);
}

}  // namespace

Problems CheckTemplates() {
  return Collect([] {
    // Read once for all templates. Keys are looked up in the first language only, so a gap in
    // another language does not show here.
    const Texts texts = FirstLanguageTexts();
    for (const std::string& path : Assets::Get().List(Template::kExtension)) {
      // A template that does not load is skipped, since it has no tree to walk. The listed paths
      // come without the file ending, which is put back for the report.
      if (const Asset<Template> source = Assets::Load<Template>(path))
        CheckTemplate(RowCheck(path + std::string(Template::kExtension)), source->Root(), texts);
    }
  });
}

}  // namespace tolvane
