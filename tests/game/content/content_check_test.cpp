/*
 * Tests the content checks themselves: the shipped tables must come out without a problem, and
 * planted mistakes must be named. EditTable changes a piece of one table, after which the checks
 * are asked again. Tables, the assets that their rows name, and templates each have a check of
 * their own, and a mistake is looked for in the report of its kind.
 */
#include <algorithm>

#include "framework/core/config/content_report.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

using ContentCheckTest = TablesTest;

bool Mentions(const Problems& problems, std::string_view text) {
  return std::ranges::any_of(problems,
                             [text](const std::string& line) { return line.find(text) != line.npos; });
}

TEST_F(ContentCheckTest, TheShippedTablesAgree) {
  // Each problem becomes a failure of its own, so one run lists them all.
  for (const std::string& problem : CheckTables()) ADD_FAILURE() << problem;
}

TEST_F(ContentCheckTest, FindsMistakes) {
  // The report may point to another table than the edit: taking one 101 out of three in
  // MonsterBornConfig leaves TotalMonsterCount in LevelConfig wrong.
  const struct {
    const char *table, *from, *to, *problem;
  } kMistakes[] = {
      {"MonsterBornConfig", "\t101*101*101\t33", "\t101*101\t33",
       "Config/LevelConfig.txt:7: TotalMonsterCount is"},
      {"MonsterBornConfig", "\t22*23*24\t", "\t22*23*99\t", "names spawn point 99"},
      {"MonsterWaveConfig", "11\t11\t132\t0\t99", "11\t11\t132\t0\t0", "nothing brings on wave 12"},
      {"MonsterWaveConfig", "11\t11\t132", "11\t11\t199", "BornIDs names 199"},
      {"MonsterConfig", "SummonMonsterId=6", "SummonMonsterId=1", "whose death does not count"},
      {"MonsterConfig", "WalkMin=2,", "", "AIParams lacks WalkMin"},
      {"GunLevelConfig", "1012\t101\t2", "1012\t101\t3", "Config/GunConfig.txt:6: needs one row for level 2"},
      {"TaskConfig", "ON_TASK_LEVEL_WIN", "ON_TASK_WIN", "nothing publishes ON_TASK_WIN"},
      {"TaskConfig", "TASK_KILL_DES", "TASK_KILL_TEXT", "Config/TaskConfig.txt:6: no text TASK_KILL_TEXT"},
      {"TextChinese", "\tRELOADING\t", "\tRELOAD_NOW\t", "Config/TextChinese.txt: lacks the key RELOADING"},
      {"TextEnglish", "\tUnlimited", "\t\uF8F0", "the font has no \uF8F0"},
      {"TextEnglish", "at level {0}", "later", "TASK_OPEN has other placeholders"},
  };
  for (const auto& mistake : kMistakes) {
    EditTable(mistake.table, mistake.from, mistake.to);
    // The text is looked for anywhere in the report, since one mistake can bring others with it.
    EXPECT_TRUE(Mentions(CheckTables(), mistake.problem)) << mistake.problem;
  }
}

// At the row that names it, as the start does, and without the keys that a language lacks for want of it.
TEST_F(ContentCheckTest, NamesATextFileThatIsNoTableAtItsRow) {
  // The number is 2 to the power of 32, one more than 32 bits can hold, and the message has to
  // give it unchanged. Comparing the whole report makes a second message fail too.
  EditTable("LanguageConfig", "\tTextChinese\t", "\t4294967296\t");
  EXPECT_EQ(CheckTables(),
            Problems{"Config/LanguageConfig.txt:5: TextFile names 4294967296, which is no table"});
}

// A bad cell loses the rows below it, and whatever misses them only follows from it: the mistakes to mend
// come first, each in the order found, and then those that follow. The report keeps the order found.
TEST_F(ContentCheckTest, ListsWhatToMendBeforeWhatOnlyFollowsFromIt) {
  // Gives the index of the first match, or the size if there is none. Passed to `at`, the size
  // throws, so a missing message fails the test instead of reading past the end.
  const auto find = [](const std::vector<ContentProblem>& problems, std::string_view text) {
    return std::ranges::find_if(
               problems,
               [&](const ContentProblem& p) { return p.Located().find(text) != p.Located().npos; }) -
           problems.begin();
  };
  // Holds when no consequence stands before a mistake to mend; a list without consequences passes
  // as well.
  const auto isPartitioned = [](const std::vector<ContentProblem>& problems) {
    return std::ranges::is_partitioned(problems, [](const ContentProblem& p) { return !p.follows; });
  };
  // A null field skips its check. `first` must begin the foremost line of both lists, `own` must
  // be marked as a mistake in itself, and `following` as a consequence.
  const struct {
    const char *table, *from, *to, *first, *own, *following;
  } cases[] = {
      // A word for a number; a wave that no table has, above it, is a mistake of its own.
      {"LevelConfig", "\n5\tScenes_City_001\t1\t29\t", "\n5\tScenes_City_001\t1\ttwenty\t",
       "Config/LevelConfig.txt:11: TotalMonsterCount must be a whole number, not \"twenty\"", nullptr,
       "Config/BranchLevelConfig.txt:7: LevelID names 1001, which has no row"},
      // A table without rows, for a kind that no column has.
      {"MonsterBornConfig", "int\tfloat\tfloat\tint", "int\tfloat\tfloatt\tint",
       "Config/MonsterBornConfig.txt:6: the kind of BornInterval", nullptr,
       "Config/MonsterWaveConfig.txt:8: BornIDs names"},
      // A row that an intact table lacks is no consequence.
      {"MonsterWaveConfig", "11\t11\t132", "11\t11\t199", nullptr,
       "Config/MonsterWaveConfig.txt:8: BornIDs names 199", nullptr},
  };
  for (const auto& mistake : cases) {
    SCOPED_TRACE(mistake.to);
    EditTable(mistake.table, mistake.from, mistake.to);
    const std::vector<ContentProblem> toMend = ContentReport::ToMend();
    // Asserted, not just expected, because front() of an empty vector is undefined.
    ASSERT_FALSE(toMend.empty());
    if (mistake.first) {
      // A search with rfind from position 0 can match only there, so this tests for a prefix.
      EXPECT_EQ(toMend.front().Located().rfind(mistake.first, 0), 0u) << toMend.front().Located();
      EXPECT_EQ(CheckTables().front().rfind(mistake.first, 0), 0u);
    }
    EXPECT_TRUE(isPartitioned(toMend));
    if (mistake.own) {
      EXPECT_FALSE(toMend.at(find(toMend, mistake.own)).follows);
    }
    if (mistake.following) {
      EXPECT_TRUE(toMend.at(find(toMend, mistake.following)).follows);
    }
    TakeError("Config/");
  }

  // A scene that a kept row names is a mistake of its own, though found after those that follow.
  EditTable("LevelConfig", [](std::string text) {
    for (const auto& [from, to] :
         {std::pair{"\n5\tScenes_City_001\t1\t29\t", "\n5\tScenes_City_001\t1\ttwenty\t"},
          std::pair{"\n2\tScenes_City_001\t", "\n2\tScenes_Nowhere\t"}})
      text.replace(text.find(from), std::string_view(from).size(), to);
    return text;
  });
  const std::vector<ContentProblem>& found = ContentReport::Problems();
  const std::vector<ContentProblem> toMend = ContentReport::ToMend();
  EXPECT_LT(find(found, "LevelID names 1001"), find(found, "Scenes_Nowhere"));
  // Index 0 is the bad cell. The scene comes right behind it, ahead of the LevelID lines that were
  // found earlier but only follow.
  EXPECT_EQ(find(toMend, "Scenes_Nowhere"), 1);
  EXPECT_TRUE(isPartitioned(toMend));
  EXPECT_TRUE(std::ranges::all_of(
      toMend, [](const ContentProblem& p) { return p.follows == p.message.starts_with("LevelID names"); }));
  TakeError("Config/");
}

TEST_F(ContentCheckTest, FindsAMissingAsset) {
  WriteContent("UI/Icon/Task/New.svg", "");
  // New.svg now exists and New_0.svg does not, so the check must name the second and stay silent
  // about the first.
  EditTable("TaskConfig", "UI/Icon/Task/\tKill", "UI/Icon/Task/\tNew");
  const Problems problems = CheckTables();
  EXPECT_FALSE(Mentions(problems, "UI/Icon/Task/New.svg"));
  EXPECT_TRUE(Mentions(problems, "Config/TaskConfig.txt:6: no asset UI/Icon/Task/New_0.svg"));
}

TEST_F(ContentCheckTest, FindsWhatAModelOrSceneLacks) {
  const struct {
    const char *table, *from, *to, *problem;
  } kMistakes[] = {
      {"MonsterConfig", "\t10000\t1\t\t", "\t10000\t9\t\t", "Scenes/Scenes_City_001 needs one fly path 9"},
      {"MonsterConfig", "AttachPoint=MountPoint", "AttachPoint=Saddle", "Rider has no attach point Saddle"},
      {"GunConfig", "\tPistolPoint", "\tHolster",
       "Config/GunConfig.txt:6: Player/Role has no attach point Holster"},
      {"TalentLevelConfig", "ActiveEffectID=21", "ActiveEffectID=29", "Guns/Machine7 has no effect 29"},
      {"AudioConfig", "\tpistol1_fire", "\tpistol1_bang", "no sound Audio/Pistols/pistol1_bang"},
  };
  // The edited rows are still well formed; what they name is lacking in a scene, a model or the
  // sounds, so it takes CheckTableAssets to find it.
  for (const auto& mistake : kMistakes) {
    EditTable(mistake.table, mistake.from, mistake.to);
    EXPECT_TRUE(Mentions(CheckTableAssets(), mistake.problem)) << mistake.problem;
  }
}

TEST_F(ContentCheckTest, FindsWhatATemplateNamesInVain) {
  // Numbers are followed from components and from clip lines alike: "sound 0 8" names sound 8, and
  // "effect 0 2" finds no player, since the only EffectPlayer here has id 1.
  WriteContent("Odd.xml", R"(<Node>
    <LocalText key="NO_SUCH_KEY"/>
    <AudioPlayer audioConfigID="7"/>
    <EffectPlayer id="1" effectPath="Effects" effectPreferb="Nothing"/>
    <ClipPlayer><clips><Clip name="Wave" length="1">sound 0 8
      effect 0 2</Clip></clips></ClipPlayer>
  </Node>)");
  const Problems problems = CheckTemplates();
  for (const char* problem :
       {"Odd.xml: no text NO_SUCH_KEY", "audioConfigID names 7", "no asset Effects/Nothing.xml",
        "a sound of Wave names 8", "Wave names effect 2"}) {
    EXPECT_TRUE(Mentions(problems, problem)) << problem;
  }
}

}  // namespace
}  // namespace tolvane
