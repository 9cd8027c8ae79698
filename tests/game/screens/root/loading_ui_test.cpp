#include "game/screens/root/loading_ui.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "framework/core/text/format_text.h"
#include "game/core/localization/localization.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

constexpr float kSmallestLetters = 30;  // virtual pixels

class LoadingUITest : public TablesTest {
 protected:
  ~LoadingUITest() override { Localization::instance().languages.clear(); }

  // The loading screen as the boot scene has it, showing these mistakes.
  NodeRef ShowDamaged(const std::vector<ContentProblem>& problems) {
    const NodeRef canvas = Spawn(R"(<Node pos="540 960 0" layer="UI"><Canvas/></Node>)");
    const NodeRef screen = Assets::Load<Template>("UI/Screens/LoadingUI")->Instantiate(canvas);
    const Handle<LoadingUI> loading = screen->Add<LoadingUI>();
    loading->Create(screen);
    loading->ShowDamaged(problems);
    Wait(1);
    return screen;
  }

  static std::vector<ContentProblem> Problems(int count, int words) {
    std::string message = "the column";
    for (int word = 0; word < words; ++word) message += " MonsterWaveIDs";
    std::vector<ContentProblem> problems;
    for (int line = 1; line <= count; ++line) problems.push_back({"Config/LevelConfig.txt", line, message});
    return problems;
  }

  static std::string Title(const NodeRef& screen) { return screen->Need<Text>("Damaged/Panel/Title")->text; }
};

// However many mistakes there are and however long, the first ones are shown whole, in order, at full size
// within the well, and "and N more" counts exactly those left out.
TEST_F(LoadingUITest, ShowsTheFirstMistakesThatFitAndCountsTheRest) {
  struct Case {
    int count, words;
  };
  for (const Case& shown : {Case{1, 1}, Case{3, 2}, Case{40, 1}, Case{40, 12}, Case{3, 20}}) {
    SCOPED_TRACE(FormatText("{0} mistakes of {1} words", shown.count, shown.words));
    const std::vector<ContentProblem> problems = Problems(shown.count, shown.words);
    const NodeRef screen = ShowDamaged(problems);
    const Area well = Rect::Of(*screen->Need("Damaged/Panel/Well"))->ScreenArea();
    int lines = 0;
    for (; const NodeRef line = screen->Find("Damaged/Panel/Well/Mistakes/" + std::to_string(lines + 1));
         ++lines) {
      const Handle<Text> text = line->Need<Text>();
      EXPECT_NE(text->text.find(FormatText("LevelConfig.txt:{0}: ", lines + 1)), std::string::npos)
          << text->text;
      EXPECT_FALSE(text->Overflows());
      EXPECT_GE(text->LetterSize(), kSmallestLetters - 0.01f);
      const Area area = Rect::Of(*line)->ScreenArea();
      EXPECT_TRUE(area.min.y >= well.min.y && area.max.y <= well.max.y) << line->Path();
    }
    EXPECT_GE(lines, 1);
    const NodeRef more = screen->Need("Damaged/Panel/More");
    EXPECT_EQ(more->IsActiveInTree(), lines < shown.count);
    if (lines < shown.count) {
      EXPECT_EQ(more->Get<Text>()->text, FormatText("and {0} more", shown.count - lines));
    }
    screen->DestroyNow();
  }
}

// The player's language, unless no language could be chosen or the chosen one's texts are damaged: then the
// English that the game holds itself.
TEST_F(LoadingUITest, SpeaksThePlayersLanguageUnlessItsTextsAreDamaged) {
  const std::string english =
      "The game's data is damaged, so it cannot start. Your saved progress is untouched.";
  Localization& texts = Localization::instance();
  EXPECT_EQ(Title(ShowDamaged(Problems(1, 1))), english);

  texts.LoadLanguages("LanguageConfig");
  texts.ChangeLanguage("zh");
  EXPECT_EQ(Title(ShowDamaged(Problems(1, 1))), texts.GetText("CONTENT_DAMAGED"));
  EXPECT_NE(texts.GetText("CONTENT_DAMAGED"), english);

  texts.languages.clear();
  // Its own words are there, but the table is refused.
  EditTable("TextChinese", [](std::string table) { return table + "x\tBROKEN\tan id that is no number\n"; });
  texts.LoadLanguages("LanguageConfig");
  texts.ChangeLanguage("zh");
  EXPECT_TRUE(TakeError("TextChinese"));
  EXPECT_EQ(Title(ShowDamaged(Problems(1, 1))), english);
}

}  // namespace
}  // namespace tolvane
