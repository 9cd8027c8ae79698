#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/presentation/model/action_eventor.h"
#include "framework/presentation/sound/audio_player.h"
#include "game/core/localization/localization.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

constexpr float kSmallestLetters = 30;  // virtual pixels

using TextSizeTest = TablesTest;

// Every layout as it is first shown, in each language: no letters of its texts come out smaller, whether by
// their size, a scale, shrinking to fit or the face they come from. Texts that only the code fills are
// left to the playtest's `legible`.
TEST_F(TextSizeTest, EveryLayoutSetsItsTextsAtTheSmallestSizeOrLarger) {
  Localization& texts = Localization::instance();
  texts.LoadLanguages("LanguageConfig");
  for (const char* language : {"en", "zh"}) {
    texts.ChangeLanguage(language);
    for (const std::string& path : Assets::Get().List(Template::kExtension)) {
      if (!path.starts_with("UI/") || path.starts_with("UI/Scenes/")) continue;
      const NodeRef canvas = Node::Create("Canvas");
      canvas->SetActive(false);
      canvas->Add<Canvas>();
      Assets::Load<Template>(path)->Instantiate(canvas);
      // Nothing runs here to play their sounds or answer their events.
      for (const auto& player : canvas->GetAllInTree<vantrobe::AudioPlayer>()) player->SetEnabled(false);
      for (const auto& eventor : canvas->GetAllInTree<vantrobe::ActionEventor>()) eventor->DestroyNow();
      canvas->SetActive(true);
      Wait(1);  // for its opening to end
      for (const Handle<Text>& text : canvas->GetAllInTree<Text>()) {
        const Node& node = text->node();
        if (!node.IsActiveInTree() || text->text.empty()) continue;
        const float size = text->LetterSize() * node.WorldScale().y / canvas->WorldScale().y;
        EXPECT_GE(size, kSmallestLetters - 0.01f)
            << language << ' ' << path << ' ' << node.Path() << ": \"" << text->text << '"';
      }
      canvas->DestroyNow();
    }
  }
}

}  // namespace
}  // namespace tolvane
