/*
 * Checks how a language is picked, how its texts are looked up, and how components on nodes follow
 * a change. Most tests write small text tables, add them as languages to the shared Localization
 * and switch between them by id. Components then show the text, sprite or child that their key
 * yields in the current language.
 */
#include "game/core/localization/localization.h"

#include "engine/host/device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/config/content_report.h"
#include "game/core/localization/local_text.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

class LocalizationTest : public TablesTest {
 protected:
  // The Localization is shared by the whole process, so languages left in it would reach the next
  // test.
  ~LocalizationTest() override { texts.languages.clear(); }

  static std::shared_ptr<Language> MakeLanguage(const std::string& id,
                                                std::vector<int> systemLanguages = {}) {
    LanguageConfig row;
    row.Key = id;
    row.TextFile = "Text_" + id;
    row.ForSystemLanguages = std::move(systemLanguages);
    return std::make_shared<Language>(row);
  }

  // The two header lines give column names and types; the file name must match the TextFile that
  // MakeLanguage builds from the same id.
  void AddLanguage(const std::string& id, const std::string& rows) {
    WriteContent("Config/Text_" + id + ".txt", "ID\tKeyName\tText\nint\ttext\ttext\n" + rows);
    texts.AddLanguage(MakeLanguage(id));
  }

  Localization& texts = Localization::instance();
};

TEST_F(LocalizationTest, DetectsByDeviceCodeThenFallsBack) {
  Localization own;
  const auto detect = [&](int code) {
    Device::Get().systemLanguage = code;
    return own.AutoDetectLanguage();
  };
  EXPECT_EQ(detect(10), "");
  own.AddLanguage(MakeLanguage("a", {6, 40}));
  own.AddLanguage(MakeLanguage("b", {10}));
  EXPECT_EQ(detect(14), "a");
  // Until now code 14, which no language lists, fell to the first one, a. A language without codes
  // takes over that role even from second place, while 40 and 10 still find their own.
  own.languages.insert(own.languages.begin() + 1, MakeLanguage("fallback"));
  EXPECT_EQ(detect(40), "a");
  EXPECT_EQ(detect(10), "b");
  EXPECT_EQ(detect(14), "fallback");
}

TEST_F(LocalizationTest, MistakesCostALogLineAndShowTheKey) {
  // HELLO appears twice and the first row wins. The file holds a backslash and an n, which the
  // lookup returns as a line break.
  AddLanguage("a", "1\tHELLO\tone\\ntwo\n2\tHELLO\tagain\n3\tBYE\tbye\n");
  texts.ChangeLanguage("a");
  // A failed change leaves a in use, as the lookups below show.
  texts.ChangeLanguage("nowhere");
  EXPECT_TRUE(TakeError("not find language by id nowhere"));
  EXPECT_EQ(texts.GetText("HELLO"), "one\ntwo");
  EXPECT_EQ(texts.GetText("BYE"), "bye");
  EXPECT_EQ(texts.GetText("ABSENT"), "ABSENT");
  EXPECT_TRUE(TakeError("not find text by key ABSENT"));
}

// A language whose texts are no table is refused at its row, not at the file that is not there.
TEST_F(LocalizationTest, RefusesALanguageWhoseTextsAreNoTable) {
  for (const auto& [textFile, place] :
       {std::pair{"TextEnglish", ""}, {"TextKlingon", "Config/LanguageConfig.txt:4: "}}) {
    SCOPED_TRACE(textFile);
    // The first pass puts back the same name as a control, so the second still finds the cell to
    // replace.
    EditTable("LanguageConfig", "\tTextEnglish\t", std::string("\t") + textFile + '\t');
    ContentReport::Clear();
    texts.languages.clear();
    texts.LoadLanguages("LanguageConfig");
    if (*place) {
      ASSERT_EQ(ContentReport::Problems().size(), 1u);
      EXPECT_EQ(ContentReport::Problems().front().Located(),
                std::string(place) + "TextFile names TextKlingon, which is no table");
    } else {
      EXPECT_FALSE(ContentReport::Damaged());
    }
  }
}

TEST_F(LocalizationTest, ComponentsFollowAChangeAtOnceOrWhenNextShown) {
  AddLanguage("a", "1\tWORD\tfirst\n2\tICON\tUI/Icon*coin\n");
  AddLanguage("b", "1\tWORD\tsecond\n2\tICON\tUI/Icon*logo\n");
  texts.ChangeLanguage("a");
  const NodeRef root = Spawn(R"(<Node>
    <Node name="Eager"><Text/><LocalText key="WORD"/></Node>
    <Node name="Lazy"><Text/><LocalText key="WORD" isChangeImmediately="false"/></Node>
    <Node name="Icon"><Image/><LocalSprite key="ICON"/></Node>
    <Node name="Choice"><LocalChild key="WORD"/><Node name="first"/><Node name="second"/></Node>
  </Node>)");
  const auto textOf = [&](const char* name) { return root->Need<Text>(name)->text; };
  Step();
  EXPECT_EQ(textOf("Lazy"), "first");
  EXPECT_FALSE(root->Need("Choice/second")->IsActiveSelf());

  // With the nodes hidden, Eager changes at once, while Lazy keeps the old text until it is shown
  // again.
  root->SetActive(false);
  texts.ChangeLanguage("b");
  EXPECT_EQ(textOf("Eager"), "second");
  EXPECT_EQ(textOf("Lazy"), "first");
  EXPECT_EQ(root->Need<Image>("Icon")->sprite, ResourceManager::instance().LoadSprite("UI/Icon", "logo"));
  EXPECT_FALSE(root->Need("Choice/first")->IsActiveSelf());
  EXPECT_TRUE(root->Need("Choice/second")->IsActiveSelf());
  root->SetActive(true);
  EXPECT_EQ(textOf("Lazy"), "second");

  // The hand-set text would be overwritten by a refresh; choosing the language already in use must
  // not cause one.
  root->Need<Text>("Eager")->text = "untouched";
  texts.ChangeLanguage("b");
  EXPECT_EQ(textOf("Eager"), "untouched");
}

}  // namespace
}  // namespace tolvane
