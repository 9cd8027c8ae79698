/*
 * Checks how the content tables are read and judged, from single cells to whether the whole set
 * can be played. The tests edit a shipped text with small functions that take the text and return
 * it changed, load the tables again and then look in two places: the log, whose errors TakeError
 * finds, and ContentReport, which keeps problems that damage the content apart from warnings that
 * do not. Settings and tables are static, so a case reads its values straight from GlobalConfig
 * and ConfigManager after the edit. The last test leaves the tables aside and checks the
 * DynamicConfig component.
 */
#include <algorithm>
#include <optional>

#include "engine/core/strings.h"
#include "framework/core/config/config_loader.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/config/content_report.h"
#include "framework/core/stats/value_modifier.h"
#include "framework/core/text/read_text.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/config/rows/language_config.h"
#include "game/daily/dial/dial_item.h"
#include "game/store/assets_ui.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

using ConfigTest = TablesTest;

TEST_F(ConfigTest, BranchLevelsDoNotRaiseTheLastLevel) {
  // Row 1001 stands in the same table as the main levels, so the last level cannot simply be the
  // highest ID; it stays 60.
  EXPECT_NE(ConfigManager::level_config.Find(1001), nullptr);
  EXPECT_EQ(ConfigManager::MaxLevel, 60);

  WriteContent("Config/LevelConfig.txt", "ID\tLevelType\nint\tint\n");
  Restart();
  LoadTables();
  EXPECT_EQ(ConfigManager::MaxLevel, 1);
  EXPECT_TRUE(TakeError("Config/LevelConfig.txt:1: the column SceneName is missing"));
  // The shorter text covers the errors of the other missing columns.
  EXPECT_TRUE(TakeError("Config/LevelConfig.txt:1: the column"));
  EXPECT_TRUE(TakeError("Config/LevelConfig.txt:3: the table has no rows"));
}

TEST_F(ConfigTest, TuningKeepsItsDefaultsAndSurvivesABadKey) {
  EXPECT_EQ(GlobalConfig::REQUIRE_ALL_MONSTER_DEAD, 99);
  EXPECT_EQ(GlobalConfig::ROLE_MODEL, (ABAsset{"Player", "Role"}));

  WriteContent("Config/GlobalConfig.txt",
               "\tNO_SUCH_KEY\tint\t\t1\n"
               "\tREQUIRE_ALL_MONSTER_DEAD\tint\t\t77\n"
               "\tDROP_HeadShot_RES\tasset\tParseABAsset\tItems*Skull\n");
  Restart();
  LoadTables();
  // A key that nothing reads is logged, as a warning, and does not damage the content.
  EXPECT_TRUE(WasLogged("Config/GlobalConfig.txt:1: config struct which not find property NO_SUCH_KEY"));
  // Stops the test when the list is empty, since the next check reads its first entry. A count of
  // one also shows that the missing keys are not reported as warnings.
  ASSERT_EQ(ContentReport::Warnings().size(), 1u);
  EXPECT_EQ(ContentReport::Warnings()[0].Located(),
            "Config/GlobalConfig.txt:1: NO_SUCH_KEY is no setting of the game");
  EXPECT_TRUE(TakeError("Config/GlobalConfig.txt: the key ROLE_MODEL is missing"));
  // The other keys left out of the text bring the same error, and this covers them.
  EXPECT_TRUE(TakeError("is missing"));
  // A key that is given must not be reported, and its value has to arrive although an unknown key
  // stands before it.
  EXPECT_FALSE(WasLogged("REQUIRE_ALL_MONSTER_DEAD"));
  EXPECT_EQ(GlobalConfig::REQUIRE_ALL_MONSTER_DEAD, 77);
  // PERCENT_DIVISOR is not in this text either, yet it holds 10000 and not 0.
  EXPECT_EQ(GlobalConfig::PERCENT_DIVISOR, 10000);
}

// The shipped text without one column, as a spreadsheet would save it.
std::function<std::string(std::string)> DropColumn(std::string column) {
  // Takes the cell at one position out of the lines that are not comments. Without the column B,
  // the names A, B, C become A, C, and a row 1, 2, 3 becomes 1, 3.
  return [column](const std::string& text) {
    std::string kept;
    // Found once, in the first line that is not a comment, and then used for the lines below it.
    // It starts empty for each text, so one function can edit several tables.
    std::optional<size_t> index;
    for (std::string_view line : SplitLines(text)) {
      std::vector<std::string_view> cells = Split(line, '\t');
      if (!line.starts_with('#')) {
        if (!index) index = std::ranges::find(cells, column) - cells.begin();
        // A row may end before the column, and is then left whole. An unknown column gets an index
        // equal to the number of names, so a row of that length loses nothing.
        if (*index < cells.size()) cells.erase(cells.begin() + *index);
      }
      // A tab goes between two cells and a line break after the last one, so the last line ends in
      // a break even if it had none before.
      for (size_t at = 0; at < cells.size(); ++at)
        kept.append(cells[at]).append(at + 1 < cells.size() ? "\t" : "\n");
    }
    return kept;
  };
}

std::function<std::string(std::string)> Replace(std::string from, std::string to) {
  // Changes the first match alone. When from is absent, find gives npos and std::string::replace
  // throws, so a case that no longer fits the shipped table fails instead of testing an unchanged
  // text.
  return [from, to](std::string text) { return text.replace(text.find(from), from.size(), to); };
}

// Up to the kinds line.
std::string OnlyTheHeader(const std::string& text) {
  size_t end = 0;
  // Counts the lines that do not start with a hash until it has the names and the kinds; comments
  // before or between them are kept but not counted. Of a comment, the names, the kinds and two
  // rows, the first three lines are returned. The text must have both header lines, ended by a
  // line break.
  for (int header = 0; header < 2;) {
    if (text.compare(end, 1, "#") != 0) ++header;
    // Moves to the start of the next line, so the final cut takes the line break of the kinds line
    // with it.
    end = text.find('\n', end) + 1;
  }
  return text.substr(0, end);
}

std::string Line(const std::string& text, const char* anchor) {
  const size_t at = anchor ? text.find(anchor) : text.size();
  return std::to_string(std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n') + 1);
}

// Each error names the file and the line where the mistake is, or where a missing row would go; a missing
// key names the file alone.
TEST_F(ConfigTest, RefusesABrokenTableWithItsFileAndLine) {
  const struct {
    const char* table;
    std::function<std::string(std::string)> edit;
    // The error is at its line; at the end of the text when there is none, and at no line when it is empty.
    const char* anchor;
    const char* error;
  } cases[] = {
      {"LevelConfig", DropColumn("MonsterWaveIDs"), "ID\t", "the column MonsterWaveIDs is missing"},
      {"GunConfig", OnlyTheHeader, nullptr, "the table has no rows, and the game needs them"},
      {"GunConfig", [](std::string) { return ""; }, nullptr, "the table has no names line"},
      {"GlobalConfig",
       Replace("Gun types owned from the start\tINIT_WEAPON_TYPES\tints\tParseIntList\t1*2*3\n", ""), "",
       "the key INIT_WEAPON_TYPES is missing"},
      {"HealthConfig", DropColumn("Health"), "ID\t", "the column Health is missing"},
      {"MonsterConfig", OnlyTheHeader, nullptr, "the table has no rows"},
      {"MonsterWaveConfig", OnlyTheHeader, nullptr, "the table has no rows"},
      {"MonsterBornConfig", OnlyTheHeader, nullptr, "the table has no rows"},
      {"AudioConfig", OnlyTheHeader, nullptr, "the table has no rows"},
      {"MonsterConfig", DropColumn("DropCoin"), "ID\t", "the column DropCoin is missing"},
      {"TaskConfig", DropColumn("TaskNum"), "ID\t", "the column TaskNum is missing"},
      {"TalentConfig", DropColumn("Order"), "ID\t", "the column Order is missing"},
      {"LanguageConfig", DropColumn("Key"), "ID\t", "the column Key is missing"},
      {"UIConfig", DropColumn("Prefab"), "ID\t", "the column Prefab is missing"},
      {"AudioConfig", DropColumn("Prefab"), "ID\t", "the column Prefab is missing"},
      {"GlobalConfig", [](std::string text) { return text + "Again\tGROW_OPEN\tint\t\t3\n"; }, "Again",
       "the key GROW_OPEN is given again; the first is at line"},
      {"GlobalConfig", Replace("\tHANG_MAX_HOUR\tfloat\t\t4", "\tHANG_MAX_HOUR\tfloat\t\t-4"),
       "HANG_MAX_HOUR",
       "converter filed HANG_MAX_HOUR from value -4 failed! detail:HANG_MAX_HOUR must lie between 0 and "
       "596523"},
      {"GlobalConfig", Replace("\tHANG_MAX_HOUR\tfloat\t\t4", "\tHANG_MAX_HOUR\tfloat\t\t1e30"),
       "HANG_MAX_HOUR",
       "converter filed HANG_MAX_HOUR from value 1e30 failed! detail:HANG_MAX_HOUR must lie between"},
      {"GlobalConfig", Replace("\tTASK_RESET_TIME\tint\t\t5", "\tTASK_RESET_TIME\tint\t\t25"),
       "TASK_RESET_TIME",
       "converter filed TASK_RESET_TIME from value 25 failed! detail:TASK_RESET_TIME must lie between 0 and "
       "23"},
      {"GlobalConfig", Replace("\tGROW_OPEN\tint\t", "\tGROW_OPEN\tintt\t"), "GROW_OPEN",
       "the kind of GROW_OPEN is \"intt\", but must be int"},
      {"GunConfig", Replace("int\tint\ttext", "int\tintt\ttext"), "intt",
       "the kind of TypeID is \"intt\", but must be int"},
      {"GunConfig", Replace("105\t1\tViper", "105\t1x\tViper"), "1x",
       "convert filed TypeID from value 1x failed! col: 1"},
  };
  for (const auto& [table, edit, anchor, error] : cases) {
    SCOPED_TRACE(error);
    // The edit gets the shipped text in every round. The GunConfig cases could not follow one
    // another otherwise, since an early one empties the whole table and later ones look for a text
    // in it.
    EditTable(table, edit);
    // The languages are parsed here by a loader call of their own, so that the LanguageConfig case
    // has its error in the log as well.
    ConfigParser<LanguageConfig> languages;
    ConfigLoader::LoadConfig(languages, "LanguageConfig");
    const std::string file = "Config/" + std::string(table) + ".txt";
    // A null anchor still means a line, the one at the end of the text; an anchor without
    // characters means none, as for a missing key.
    const bool hasLine = !anchor || *anchor;
    const std::string line = hasLine ? ':' + Line(ReadWholeFile(folder + "/content/" + file), anchor) : "";
    // File, line and message are looked for as one text, so the right message at the wrong line
    // fails.
    EXPECT_TRUE(TakeError(file + line + ": " + error)) << "at line " << line;
    TakeError(file);  // what the mistake brings with it
  }
}

// GlobalConfig's text with the value of `key` replaced.
std::function<std::string(std::string)> SetKey(std::string key, std::string value) {
  return [key, value](std::string text) {
    // The tabs on both sides keep a key from matching a longer one that contains it. The value is
    // what lies between the last tab of the line and its break: setting GROW_OPEN to 7 turns a
    // final 3 into 7 and leaves the note, the kind and the converter alone. The key must be in the
    // text, with its value in the last cell.
    const size_t end = text.find('\n', text.find('\t' + key + '\t'));
    const size_t cell = text.rfind('\t', end) + 1;
    return text.replace(cell, end - cell, value);
  };
}

// The text of a table with the cell of `column` in the row `id` replaced.
std::function<std::string(std::string)> SetCell(std::string id, std::string column, std::string value) {
  return [=](std::string text) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
    // The names are the first line that is not a comment; the position of the column there holds
    // for the rows too.
    const auto names =
        std::ranges::find_if(lines, [](const std::string& line) { return !line.starts_with('#'); });
    // These are views into lines, so lines is left as it is and the edited text is built apart
    // from it.
    const std::vector<std::string_view> columns = Split(*names, '\t');
    // An unknown column gives the number of names, a position that a row of that length does not
    // have, so no cell changes.
    const size_t at = std::ranges::find(columns, column) - columns.begin();
    std::string edited;
    for (const std::string& line : lines) {
      std::vector<std::string_view> cells = Split(line, '\t');
      // The tab after the ID keeps 1 from matching 11 or 101. A row too short to have the column
      // is left alone.
      if (line.starts_with(id + '\t') && at < cells.size()) cells[at] = value;
      for (size_t cell = 0; cell < cells.size(); ++cell)
        edited.append(cells[cell]).append(cell + 1 < cells.size() ? "\t" : "\n");
    }
    return edited;
  };
}

// The text of a table with a copy of the row `id`, as the row `copy`, at its end.
std::function<std::string(std::string)> CopyRow(std::string id, std::string copy) {
  return [=](const std::string& text) {
    // start is the tab after the ID, so the new ID is followed by the rest of the old row and its
    // line break. Copying 101 as 199 makes the row 101, 1, 5 appear again at the end as 199, 1, 5.
    // The row must have a line above it, and the text must end in a line break, or the copy would
    // run on from the last row.
    const size_t start = text.find('\n' + id + '\t') + 1 + id.size();
    return text + copy + text.substr(start, text.find('\n', start) + 1 - start);
  };
}

// One line for each problem, so that a failed check can print the whole report it was made
// against.
std::string Located(const std::vector<ContentProblem>& problems) {
  std::string all;
  for (const ContentProblem& problem : problems) all += problem.Located() + '\n';
  return all;
}
std::string Problems() { return Located(ContentReport::Problems()); }

// Whether one of `problems` is at `place` and says `text`.
bool Holds(const std::vector<ContentProblem>& problems, const char* place, const char* text) {
  const std::string located = std::string(place) + ": ";
  return std::ranges::any_of(problems, [&](const ContentProblem& found) {
    const std::string line = found.Located();
    // The text may stand anywhere after the place, so a case can quote just the part that matters
    // to it.
    return line.starts_with(located) && line.find(text) != line.npos;
  });
}

// The guns in a record of a first run on the tables as they stand.
Archive FirstRecord() {
  // With no record saved, Load builds a first run from the tables of the moment. It has to be
  // called after the edit, and nothing may have saved a record before.
  Archive record;
  record.Load();
  return record;
}

// What start-up refuses as unplayable, with the file and line of the row or key to mend, and what it
// accepts and then uses as written.
TEST_F(ConfigTest, RefusesWhatCannotBePlayedAndAcceptsWhatCan) {
  // One list serves both outcomes. A case with a place describes the refusal to be found; a case
  // without one has a function that reads the written value back. Some pairs mark a limit from
  // both sides: RefreshTime 23 is accepted and 24 refused, a BodyScale of -20 is accepted and one
  // of 20.5 refused.
  const struct {
    const char* table;
    std::function<std::string(std::string)> edit;
    const char* place;  // of the refusal; none when the edit is accepted
    const char* problem;
    std::function<bool()> isUsed;  // whether an accepted value is the one written
  } cases[] = {
      {"UIConfig", Replace("8\tBattle HUD\tUI/Screens\tBattleUI\t1\n", ""), "Config/UIConfig.txt",
       "no row for screen 8, which the game binds"},
      {"UIConfig", Replace("14\tPopups\tUI/Screens\tMessagrUI\t4\n", ""), "Config/UIConfig.txt",
       "no row for screen 14, which the game binds"},
      {"UIConfig", Replace("1\tTouch pad", "\tTouch pad"), "Config/UIConfig.txt:4", "the row has no ID"},
      {"HealthConfig", Replace("\n1\t", "\n \t"), "Config/HealthConfig.txt:4", "the row has no ID"},
      {"UIConfig", Replace("SuccessUI\t1", "SuccessUI\t0"), "Config/UIConfig.txt:12",
       "the level result must have the pages' order 1 or one of its own"},
      {"UIConfig", Replace("SuccessUI\t1", "SuccessUI\t-1"), "Config/UIConfig.txt:12",
       "the level result must have the pages' order 1 or one of its own above it"},
      {"UIConfig", Replace("ShopUI\t1", "ShopUI\t2"), "Config/UIConfig.txt:9",
       "screen 6 must share the home screen's order 1"},
      {"UIConfig", Replace("AssetsUI\t3", "AssetsUI\t0"), "Config/UIConfig.txt:13",
       "screen 11 must lie above the pages' order 1"},
      {"UIConfig", Replace("GuideUI\t5", "GuideUI\t-1"), "Config/UIConfig.txt:15",
       "screen 13 must lie above the pages' order 1"},
      {"UIConfig", Replace("AdTestUI\t7", "AdTestUI\t-1"), "Config/UIConfig.txt:17",
       "screen 15 must lie above the pages' order 1"},
      {"HealthConfig", Replace("1\t100\t7", "1\t0\t7"), "Config/HealthConfig.txt:4",
       "Health must be at least 1"},
      {"HealthConfig", Replace("1\t100\t7", "1\t\t7"), "Config/HealthConfig.txt:4",
       "the cell of Health is empty, but Health must be at least 1"},
      {"MonsterBornConfig", Replace("1\t0\t1.2\t", "1\t0\t2147483648\t"), "Config/MonsterBornConfig.txt:8",
       "BornInterval must be at most 86400"},
      {"MonsterBornConfig", Replace("1\t0\t1.2\t", "1\t1e39\t1.2\t"), "Config/MonsterBornConfig.txt:8",
       "ActionTime"},
      {"MonsterWaveConfig", Replace("11\t11\t132\t0\t99\t0", "11\t11\t132\t0\t99\t86401"),
       "Config/MonsterWaveConfig.txt:8", "TimeToNextWave must be at most 86400"},
      {"GlobalConfig", SetKey("BUY_COIN_PAY_DIAMOND_1", "-10"), "Config/GlobalConfig.txt:130",
       "BUY_COIN_PAY_DIAMOND_1 must be at least 0"},
      {"GlobalConfig", SetKey("GRENADE_PRICE", "-100"), "Config/GlobalConfig.txt:44",
       "GRENADE_PRICE must be at least 0"},
      {"GlobalConfig", SetKey("DROP_HEADSHOT_RATE", "-5"), "Config/GlobalConfig.txt:13",
       "DROP_HEADSHOT_RATE must be at least 0"},
      {"GlobalConfig", SetKey("BOOM_OVERFOLOW_VALUE", "-10"), "Config/GlobalConfig.txt:46",
       "BOOM_OVERFOLOW_VALUE must be at least 0"},
      {"TaskConfig", Replace("5\t1\t15\tTASK_KILL", "5\t1\t-15\tTASK_KILL"), "Config/TaskConfig.txt:6",
       "RewardNum must be at least 0"},
      {"GlobalConfig", SetKey("INIT_WEAPON_TYPES", ""), "Config/GlobalConfig.txt:15",
       "INIT_WEAPON_TYPES names no gun type"},
      {"GunLevelConfig", Replace("0.4\t10\t1\t1\t30*60", "0.4\t10\t0\t1\t30*60"),
       "Config/GunLevelConfig.txt:7", "GunBulletEachShoot must be at least 1"},
      {"MonsterWaveConfig", Replace("11\t11\t132\t0\t99\t0", "11\t11\t132\t0\t-1\t0"),
       "Config/LevelConfig.txt:7", "nothing brings on wave 12"},
      {"GlobalConfig", SetKey("LEVEL_BRUSH_LIMIT", "0"), "Config/GlobalConfig.txt:48",
       "LEVEL_BRUSH_LIMIT must be at least 1"},
      {"GlobalConfig", SetKey("MONSTER_BORN_TYPES", ""), "Config/GlobalConfig.txt:55",
       "MONSTER_BORN_TYPES is empty, but a monster draws its entrance from it"},
      {"BranchLevelConfig", Replace("15\t1015\t3\t11\t5\t", "15\t1015\t3\t11\t24\t"),
       "Config/BranchLevelConfig.txt:23", "a daily level's RefreshTime is an hour of the day, from 0 to 23"},
      {"GunLevelConfig", Replace("1011\t101\t1\t40\t30\t", "1011\t101\t1\t40\t0\t"),
       "Config/GunLevelConfig.txt:7", "Attack must be at least 1"},
      {"LevelConfig", Replace("1\tScenes_City_001\t1\t19\t", "1\tScenes_City_001\t1\t20\t"),
       "Config/LevelConfig.txt:7", "TotalMonsterCount is 20, but the waves hold 19"},
      {"GunLevelConfig", Replace("1012\t101\t2\t", "1012\t101\t7\t"), "Config/GunConfig.txt:6",
       "needs one row for level 2"},
      {"TaskBoxConfig", Replace("1*2*4\t30*10*1", "1*2*4\t30*-10*1"), "Config/TaskBoxConfig.txt:6",
       "RewardNum has a negative amount"},
      {"LevelConfig", Replace("60\tScenes_City_Snow\t2", "2147483647\tScenes_City_Snow\t2"),
       "Config/LevelConfig.txt", "no main level 60"},
      {"GunConfig", Replace("101\t1\tSparrow\t0\t0\t5", "101\t1\tSparrow\t0\t0\t99999999"),
       "Config/GunConfig.txt:6", "needs one row for level 6"},
      {"TaskConfig", Replace("11\tON_TASK_UPDATE_ONLINE_TIME", "11\tON_TASK_WATCH_AD_GOT_DIAMOND"),
       "Config/TaskConfig.txt:16", "task 11 must count online time"},
      {"TaskConfig", Replace("11\tON_TASK_UPDATE_ONLINE_TIME", "-0\tON_TASK_UPDATE_ONLINE_TIME"),
       "Config/TaskConfig.txt", "no row for task 11, which counts online time"},
      {"GlobalConfig", SetKey("GRENADE_MODEL", "*"), "Config/GlobalConfig.txt:33", "no asset /.xml"},
      {"GlobalConfig", SetKey("GRENADE_BULLET_MODEL", "*"), "Config/GlobalConfig.txt:34", "no asset /.xml"},
      {"GlobalConfig", SetKey("ROLE_MODEL", "*"), "Config/GlobalConfig.txt:16", "no asset /.xml"},
      {"GlobalConfig", SetKey("FROZEN_MATERIAL", "Effects*NoSuchIce"), "Config/GlobalConfig.txt:70",
       "no asset Effects/NoSuchIce.mat"},
      {"GunConfig", Replace("\tGuns\tPistol1\t", "\tGuns\t0\t"), "Config/GunConfig.txt:6",
       "no asset Guns/0.xml"},
      {"UIConfig", Replace("UI/Screens\tMessagrUI", "\tMessagrUI"), "Config/UIConfig.txt:16",
       "no asset /MessagrUI.xml"},
      {"GlobalConfig", SetKey("GUIDE_TALENT_UPGRADE", "65536*8*0*0"), "Config/GlobalConfig.txt:93",
       "GUIDE_TALENT_UPGRADE names guide 65536, which is none of 1 to 9"},
      {"GlobalConfig", SetKey("GUIDE_TALENT_UPGRADE", "1*8*0*0"), "Config/GlobalConfig.txt:93",
       "GUIDE_TALENT_UPGRADE names guide 1, which another key names"},
      {"GunConfig", Replace("101\t1\tSparrow", "101\t1\t-0.5"), "Config/GunConfig.txt:6",
       "GunName -0.5 has no place in UI/Scenes/GunModelPos"},
      {"TalentLevelConfig", Replace("FireCD=-5%", "FireCD=-nan%"), "Config/TalentLevelConfig.txt:28",
       "EffectParams gives FireCD the value -nan%, which is no finite number"},
      {"TalentLevelConfig", Replace("FireCD=-5%", "FireCD=inf"), "Config/TalentLevelConfig.txt:28",
       "EffectParams gives FireCD the value inf, which is no finite number"},
      {"MonsterBornConfig", Replace("1\t0\t1.2\t", "1\t0\t-nan\t"), "Config/MonsterBornConfig.txt:8",
       "BornInterval"},
      {"SceneItemConfig", Replace("GrenadePickup\t1\t", "GrenadePickup\t-100\t"),
       "Config/SceneItemConfig.txt:4", "BodyScale must lie between -20 and 20"},
      {"SceneItemConfig", Replace("InjectorPickup\t1\t", "InjectorPickup\t20.5\t"),
       "Config/SceneItemConfig.txt:5", "BodyScale must lie between -20 and 20"},
      {"MonsterConfig", SetCell("101", "AIType", "13"), "Config/MonsterConfig.txt:55",
       "AIType 13 has no behaviour, and a counted monster without one is never removed"},
      {"MonsterConfig", SetCell("101", "AIType", "0"), "Config/MonsterConfig.txt:55",
       "AIType 0 has no behaviour"},
      {"MonsterConfig", SetCell("1", "AIType", "13"), "Config/MonsterConfig.txt:11",
       "Monsters/Barrel has no rig, which a monster of AIType 13 stands on"},
      {"MonsterConfig", SetCell("1", "AIType", "1"), "Config/MonsterConfig.txt:11",
       "Monsters/Barrel has no rig, which a monster of AIType 1 stands on"},
      {"GunConfig", Replace("101\t1\tSparrow\t0\t0", "101\t1\tSparrow\t0\t5"), "Config/GlobalConfig.txt:15",
       "no starting gun has NeedGold and NeedLevel 0, so a new player has none in hand"},
      {"GlobalConfig", SetKey("INIT_WEAPON_TYPES", "5"), "Config/GlobalConfig.txt:15",
       "no starting gun has NeedGold and NeedLevel 0"},
      {"TaskBoxConfig", OnlyTheHeader, "Config/TaskBoxConfig.txt", "no chest"},
      {"TaskBoxConfig", Replace("2\t9\t", "2\t14\t"), "Config/TaskBoxConfig.txt:6",
       "TaskAskNum is 14, but there are 13 tasks, so the chest can never be opened"},
      {"TaskBoxConfig", Replace("3\t13\t", "3\t14\t"), "Config/TaskBoxConfig.txt:7",
       "TaskAskNum is 14, but there are 13 tasks"},
      {"LevelConfig",
       [](std::string text) {
         // The inner edit runs first, then the outer one. One initial monster and the 19 of the
         // waves would make 20, but the check counts the waves alone, so a total of 20 is still
         // refused.
         return SetCell("1", "InitMonsters", "132")(SetCell("1", "TotalMonsterCount", "20")(text));
       },
       "Config/LevelConfig.txt:7",
       "TotalMonsterCount is 20, but the waves hold 19, so the level cannot be won"},

      {"GlobalConfig", SetKey("GATLIN_GUN_USE_CD", "90"), nullptr, nullptr,
       [] { return GlobalConfig::GATLIN_GUN_USE_CD == 90; }},
      {"GlobalConfig", SetKey("CN_WATCH_VIDEO_CD", "90"), nullptr, nullptr,
       [] { return GlobalConfig::CN_WATCH_VIDEO_CD == 90; }},
      {"GlobalConfig", SetKey("HANG_GOLD_INTERVAL", "7"), nullptr, nullptr,
       [] { return GlobalConfig::HANG_GOLD_INTERVAL == 7; }},
      {"GlobalConfig", SetKey("HANG_GOLD_INTERVAL", "600"), nullptr, nullptr,
       [] { return GlobalConfig::HANG_GOLD_INTERVAL == 600; }},
      {"GlobalConfig", SetKey("HANG_GOLD_INTERVAL", "3600"), nullptr, nullptr,
       [] { return GlobalConfig::HANG_GOLD_INTERVAL == 3600; }},
      {"GlobalConfig", SetKey("HANG_MAX_HOUR", "1000"), nullptr, nullptr,
       [] { return GlobalConfig::HANG_MAX_HOUR == 1000; }},
      {"GlobalConfig", SetKey("GIFT_GOLD_TIME", "1000"), nullptr, nullptr,
       [] { return GlobalConfig::GIFT_GOLD_TIME == 1000; }},
      {"GlobalConfig", SetKey("TRIAL_RANDOM_OPEN", "101"), nullptr, nullptr,
       [] { return GlobalConfig::TRIAL_RANDOM_OPEN == 101; }},
      {"GlobalConfig", SetKey("DROP_HEART_RATE", "10001"), nullptr, nullptr,
       [] { return GlobalConfig::DROP_HEART_RATE == 10001; }},
      {"GlobalConfig", SetKey("BOOLD_ADD", "150"), nullptr, nullptr,
       [] { return GlobalConfig::BOOLD_ADD == 150; }},
      {"GlobalConfig", Replace("DieToNextWave value for \"never by count\"\tUNSET_ID\tint\t\t0\n", ""),
       nullptr, nullptr, [] { return GlobalConfig::UNSET_ID == 0; }},
      {"AudioConfig",
       [](std::string text) { return DropColumn("Group")(DropColumn("Name")(DropColumn("KeyName")(text))); },
       nullptr, nullptr, [] { return ConfigManager::audio_config.Find(1201) != nullptr; }},
      {"UIConfig", Replace("SuccessUI\t1", "SuccessUI\t8"), nullptr, nullptr,
       [] { return ConfigManager::ui_config.Find(10)->Order == 8; }},
      {"UIConfig", DropColumn("Name"), nullptr, nullptr,
       [] { return ConfigManager::ui_config.Find(8) != nullptr; }},
      {"UIConfig",
       [](std::string text) {
         // WarningUI first moves from 2 to 8, which leaves 2 free for GuideUI. The guide then lies
         // below the warning, the reverse of the shipped orders 5 and 2, and both remain above the
         // pages' order 1.
         return Replace("GuideUI\t5", "GuideUI\t2")(Replace("WarningUI\t2", "WarningUI\t8")(text));
       },
       nullptr, nullptr, [] { return ConfigManager::ui_config.Find(13)->Order == 2; }},
      {"GunConfig", Replace("\tGuns\tPistol1\t", "\tGuns\tPistol2\t"), nullptr, nullptr,
       [] { return ConfigManager::gun_configs.Find(101)->Model == "Pistol2"; }},
      {"MonsterBornConfig", Replace("1\t0\t1.2\t", "1\t0\t3600\t"), nullptr, nullptr,
       [] { return ConfigManager::monster_born_config.Find(1)->BornInterval == 3600; }},
      {"TaskBoxConfig", Replace("1*2*4\t30*10*1", "1*2*4\t30*10"), nullptr, nullptr,
       [] { return ConfigManager::task_box_configs.Find(2)->RewardNum.size() == 2; }},
      {"GlobalConfig", SetKey("LEVEL_BRUSH_LIMIT", "1"), nullptr, nullptr,
       [] { return GlobalConfig::LEVEL_BRUSH_LIMIT == 1; }},
      {"MonsterWaveConfig", Replace("11\t11\t132\t0\t99\t0", "11\t11\t132\t0\t50\t0"), nullptr, nullptr,
       [] { return ConfigManager::monster_wave_config.Find(11)->DieToNextWave == 50; }},
      {"BranchLevelConfig", Replace("15\t1015\t3\t11\t5\t", "15\t1015\t3\t11\t23\t"), nullptr, nullptr,
       [] { return ConfigManager::branch_level_configs.Find(15)->RefreshTime == 23; }},
      {"GlobalConfig", SetKey("REWARD_TURN_TABLE_8", "5*0*25"), nullptr, nullptr,
       [] { return GlobalConfig::REWARD_TURN_TABLE_8.back() == 25; }},
      {"GlobalConfig",
       [](std::string text) {
         // Both keys change together, because two keys may not name the same guide: GUIDE_BIGDIAL
         // takes 8, and GUIDE_TALENT_UPGRADE takes 9, the highest guide there is.
         return SetKey("GUIDE_TALENT_UPGRADE", "9*8*0*0")(SetKey("GUIDE_BIGDIAL", "8*1*1*0")(text));
       },
       nullptr, nullptr, [] { return GlobalConfig::GUIDE_TALENT_UPGRADE.front() == 9; }},
      {"TalentLevelConfig", Replace("FireCD=-5%", "FireCD=-5e1%"), nullptr, nullptr,
       [] {
         // The parameter is kept as the text that was written. The exponent form is a finite
         // number, -50 percent, so it passes the check that refuses -nan% and inf.
         return *ConfigManager::talent_level_configs.Find(1051)->EffectParams.Find("FireCD") == "-5e1%";
       }},
      {"SceneItemConfig", Replace("GrenadePickup\t1\t", "GrenadePickup\t10\t"), nullptr, nullptr,
       [] { return ConfigManager::scene_item_config.Find(1)->BodyScale == 10; }},
      {"SceneItemConfig", Replace("InjectorPickup\t1\t", "InjectorPickup\t-10\t"), nullptr, nullptr,
       [] { return ConfigManager::scene_item_config.Find(2)->BodyScale == -10; }},
      {"SceneItemConfig", Replace("GrenadePickup\t1\t", "GrenadePickup\t12\t"), nullptr, nullptr,
       [] { return ConfigManager::scene_item_config.Find(1)->BodyScale == 12; }},
      {"SceneItemConfig", Replace("InjectorPickup\t1\t", "InjectorPickup\t-20\t"), nullptr, nullptr,
       [] { return ConfigManager::scene_item_config.Find(2)->BodyScale == -20; }},
      // The game trims a parameter before it reads its form, and so does the flat-or-percent rule.
      {"TalentLevelConfig", Replace("FireCD=-10%", "FireCD=  -10%  "), nullptr, nullptr,
       [] {
         // The comparison is exact: the text has to give the same float as the literal, spaces or
         // not.
         return ParsePercent(*ConfigManager::talent_level_configs.Find(1052)->EffectParams.Find("FireCD")) ==
                -0.1f;
       }},
      // Summed without overflow.
      {"GlobalConfig", SetKey("REWARD_TURN_TABLE_8", "2*0*2147483647"), nullptr, nullptr,
       [] { return GlobalConfig::REWARD_TURN_TABLE_8.back() == 2147483647; }},
      {"TaskOperationConfig", Replace("7\t7\t3", "7\t70\t3"), nullptr, nullptr,
       [] { return ConfigManager::task_operation_config.Find(7)->TaskID == 70; }},
  };
  for (const auto& [table, edit, place, problem, isUsed] : cases) {
    // An accepted case has no problem text, so a failure in it is traced by the name of its table
    // instead.
    SCOPED_TRACE(place ? problem : table);
    // The edit works on the shipped tables and not on what the case before has left: SuccessUI
    // with order 1 is looked for by several cases, and each changes it to something else.
    EditTable(table, edit);
    if (place) {
      // One matching problem is enough, since a single mistake can bring others with it; a failure
      // prints them all.
      EXPECT_TRUE(Holds(ContentReport::Problems(), place, problem)) << Problems();
    } else {
      // An accepted edit has to leave both lists empty. The value is checked after that, because
      // one that was quietly confined or replaced by a default would pass the first two checks and
      // fail the third.
      EXPECT_FALSE(ContentReport::Damaged()) << Problems();
      EXPECT_TRUE(ContentReport::Warnings().empty()) << Located(ContentReport::Warnings());
      EXPECT_TRUE(isUsed());
    }
    TakeError("Config/");  // a parse problem is logged too
  }

  // Odd content that the game knows how to play: it starts, the check warns at the place to look, and the
  // game plays it as written. How the monsters, the level and the drops then play, the battle tests show.
  const struct {
    const char* table;
    std::function<std::string(std::string)> edit;
    const char* place;
    const char* warning;
    // Reads the value back from the loaded tables, or lets a piece of the game work with it.
    std::function<bool()> isPlayed;
  } warned[] = {
      {"GlobalConfig",
       Replace("Coin drop\tDROP_COIN_RES",
               "Nothing reads it\tNO_SUCH_KEY\tint\t\t1\nCoin drop\tDROP_COIN_RES"),
       "Config/GlobalConfig.txt:9", "NO_SUCH_KEY is no setting of the game",
       [] {
         return GlobalConfig::DROP_COIN_RES == ABAsset{"Items", "Coin"};
       }},
      {"GlobalConfig",
       Replace("Heart drop\tDROP_HEART_RES",
               "Nothing reads it\tNO_LIST\tints\tParseIntList\t1\nHeart drop\tDROP_HEART_RES"),
       "Config/GlobalConfig.txt:10", "NO_LIST is no setting of the game",
       [] {
         return GlobalConfig::DROP_HEART_RES == ABAsset{"Items", "Heart"};
       }},
      {"MonsterConfig",
       [](const std::string& text) {
         // The calls run from the inside out: the row must be copied before SetCell can find 199.
         // With IsExist 0 the monster is not counted, so a level does not wait for it and the
         // missing behaviour is a warning; for the counted monster 101 the same AIType is refused
         // above.
         return SetCell("199", "IsExist", "0")(SetCell("199", "AIType", "13")(CopyRow("101", "199")(text)));
       },
       "Config/MonsterConfig.txt:78", "AIType 13 has no behaviour: the monster stands still",
       [] { return int(ConfigManager::monster_config.Find(199)->AIType) == 13; }},
      {"MonsterConfig", SetCell("107", "MonsterSkill", "1"), "Config/MonsterConfig.txt:61",
       "MonsterSkill 1 is not cast: only a melee monster casts the aura",
       [] { return ConfigManager::monster_config.Find(107)->MonsterSkill == 1; }},
      // A later free gun of a starting type replaces an earlier one in hand.
      {"GunConfig", Replace("201\t2\tRattler\t3\t0", "201\t2\tRattler\t0\t0"), "Config/GlobalConfig.txt:15",
       "2 starting guns have NeedGold and NeedLevel 0: the last one is in hand",
       [] { return FirstRecord().activeGun->id == 201; }},
      {"GlobalConfig", SetKey("INIT_WEAPON_TYPES", "1*5*2*3"), "Config/GlobalConfig.txt:15",
       "no gun of starting type 5, which is skipped",
       [] {
         // Type 5 stands between 1 and 2, so this also shows that the types behind the gap still
         // get their guns.
         const Archive record = FirstRecord();
         return ToJson(record.equipGuns) ==
                    R"([{"id":101,"level":1},{"id":201,"level":1},{"id":301,"level":1}])" &&
                record.activeGun->id == 101;
       }},
      {"TaskBoxConfig", Replace("3\t13\t", "3\t12\t"), "Config/TaskBoxConfig.txt:7",
       "the last chest asks for 12 of the 13 tasks",
       [] { return ConfigManager::task_box_configs.Find(3)->TaskAskNum == 12; }},
      {"LevelConfig", SetCell("1", "InitMonsters", "132"), "Config/LevelConfig.txt:7",
       "InitMonsters count, but a retry does not bring them back",
       [] { return ConfigManager::level_config.Find(1)->InitMonsters == std::vector{132}; }},
      {"LevelConfig", SetCell("1", "TotalMonsterCount", "18"), "Config/LevelConfig.txt:7",
       "TotalMonsterCount is 18, but the waves hold 19",
       [] { return ConfigManager::level_config.Find(1)->TotalMonsterCount == 18; }},
      {"LevelConfig", SetCell("1", "TotalMonsterCount", "0"), "Config/LevelConfig.txt:7",
       "TotalMonsterCount is 0, but the waves hold 19",
       [] { return ConfigManager::level_config.Find(1)->TotalMonsterCount == 0; }},
      {"MonsterConfig", Replace("Hog\t12\t2\t0\t3\t2\t1\t0", "Hog\t12\t2\t0\t3\t2\t1\t1"),
       "Config/LevelConfig.txt:20", "but the waves hold",
       [] { return ConfigManager::monster_config.Find(15)->IsExist; }},
      // tests/play/start_up/wave_number.play plays it: that wave's place is 0, the next one's 2.
      {"MonsterWaveConfig", Replace("11\t11\t132", "11\t15\t132"), "Config/MonsterWaveConfig.txt:8",
       "MonsterWave 15 differs from the ID, so the guide reads no wave",
       [] { return ConfigManager::monster_wave_config.Find(11)->MonsterWave == 15; }},
      // The upgrade sets the flat bonus and keeps the percent of the level before.
      {"TalentLevelConfig", Replace("TALENT_101_LV2\tAtk=16%", "TALENT_101_LV2\tAtk=16"),
       "Config/TalentLevelConfig.txt:7", "Atk changes between flat and percent",
       [] {
         // Row 1011 gives Atk as 8 percent and the edited row 1012 gives a flat 16. A flat value
         // and a percent fill different parts of the attribute, so the second call leaves the 0.08
         // of the first in place. With the shipped 16% it would have been replaced, and the flat
         // part would have stayed empty.
         IntAttribute attack(100);
         for (const int level : {1011, 1012})
           ConfigUtils::FillIntAttrFromParamMap(ConfigManager::talent_level_configs.Find(level)->EffectParams,
                                                "Atk", attack);
         return attack.addValue() == 16 && attack.addPercent() == 0.08f;
       }},
      {"GlobalConfig", SetKey("DROP_COIN_RES", "*"), "Config/GlobalConfig.txt:9",
       "DROP_COIN_RES names no asset, so its drops are not shown",
       [] { return GlobalConfig::DROP_COIN_RES.IsEmpty(); }},
      {"GlobalConfig", SetKey("DROP_HEART_RES", "Items*"), "Config/GlobalConfig.txt:10",
       "DROP_HEART_RES names no asset", [] { return GlobalConfig::DROP_HEART_RES.prefab.empty(); }},
      // What is only shown is left out; tests/play/start_up/unshown_*.play play each without an error line.
      {"GlobalConfig", SetKey("RELOAD_EFFECT", "*"), "Config/GlobalConfig.txt:23",
       "RELOAD_EFFECT names no asset, so the reload button shows no effect",
       [] { return GlobalConfig::RELOAD_EFFECT.IsEmpty(); }},
      {"GlobalConfig", SetKey("TALENT_FULL_UI_EFFECT", "*"), "Config/GlobalConfig.txt:24",
       "TALENT_FULL_UI_EFFECT names no asset, so a charged talent's button shows no effect",
       [] { return GlobalConfig::TALENT_FULL_UI_EFFECT.IsEmpty(); }},
      {"GlobalConfig", SetKey("GRENADE_EXPLORE_EFFECT", "*"), "Config/GlobalConfig.txt:41",
       "GRENADE_EXPLORE_EFFECT names no asset, so a grenade's blast shows no effect",
       [] { return GlobalConfig::GRENADE_EXPLORE_EFFECT.IsEmpty(); }},
      {"GlobalConfig", SetKey("THROW_OBJ_EXPLORE_EFFECT", "*"), "Config/GlobalConfig.txt:69",
       "THROW_OBJ_EXPLORE_EFFECT names no asset, so a thrown object shot down leaves no debris",
       [] { return GlobalConfig::THROW_OBJ_EXPLORE_EFFECT.IsEmpty(); }},
      {"GlobalConfig", SetKey("SHADOW_PREFAB", "*"), "Config/GlobalConfig.txt:66",
       "SHADOW_PREFAB names no asset, so monsters cast no shadow",
       [] { return GlobalConfig::SHADOW_PREFAB.IsEmpty(); }},
      {"GlobalConfig", SetKey("FROZEN_MATERIAL", "*"), "Config/GlobalConfig.txt:70",
       "FROZEN_MATERIAL names no asset, so a frozen monster does not look frozen",
       [] { return GlobalConfig::FROZEN_MATERIAL.IsEmpty(); }},
      // tests/play/monsters/scorpion_king_stages.play plays it: one summon, and the king dies all the same.
      {"MonsterConfig", Replace("LifeStage=25*50*75,StageSummon=103", "LifeStage=75*25*50,StageSummon=103"),
       "Config/MonsterConfig.txt:61", "LifeStage does not ascend",
       [] { return ConfigManager::monster_config.Find(107)->AIParams.Find("LifeStage") != nullptr; }},
      // A wait that has passed offers again.
      {"GlobalConfig", SetKey("GATLIN_GUN_USE_CD", "-10"), "Config/GlobalConfig.txt:31",
       "GATLIN_GUN_USE_CD is negative, which is no wait",
       [] { return GlobalConfig::GATLIN_GUN_USE_CD == -10; }},
      {"GlobalConfig", SetKey("CN_WATCH_VIDEO_CD", "-5"), "Config/GlobalConfig.txt:137",
       "CN_WATCH_VIDEO_CD is negative, which is no wait",
       [] {
         // The stamp makes the last video one that has just been watched, the moment at which a
         // wait is longest. With -5 it is below 0 even then.
         RecordClock::Stamp(Archive::Instance().last_watch_ad_for_diamond_time);
         return AssetsUI::DiamondVideoWait() < 0;
       }},
      // The dial gives a roll above the total the last sector with a weight.
      {"GlobalConfig", SetKey("REWARD_TURN_TABLE_8", "5*0*4"), "Config/GlobalConfig.txt:113",
       "the dial's weights total 99, below 100",
       [] {
         // Collects the weight of each sector, which is the last number of its REWARD_TURN_TABLE_
         // setting, in the order in which the fields are visited.
         std::vector<int> weights;
         // The settings are static, so a temporary GlobalConfig shows the values that the edited
         // table has just set.
         GlobalConfig().VisitFields([&]<class T>(std::string_view key, const T& value) {
           // The function is instantiated for the type of every field visited, and back() would
           // not compile for a plain number. The test at compile time leaves that code out for
           // other types.
           if constexpr (std::is_same_v<T, std::vector<int>>) {
             if (key.starts_with("REWARD_TURN_TABLE_")) weights.push_back(value.back());
           }
         });
         // The size is checked first, so that a renamed setting cannot go unnoticed. Sectors count
         // from 1: the weights end at 99, a roll of 100 lies beyond them, and it falls to sector
         // 8.
         return weights.size() == 8 && SectorOfRoll(weights, 100) == 8;
       }},
  };
  for (const auto& [table, edit, place, warning, isPlayed] : warned) {
    SCOPED_TRACE(warning);
    EditTable(table, edit);
    // The refusals above are looked for among the problems and these among the warnings; a warning
    // must not make the content count as damaged.
    EXPECT_FALSE(ContentReport::Damaged()) << Problems();
    EXPECT_TRUE(Holds(ContentReport::Warnings(), place, warning)) << Located(ContentReport::Warnings());
    // Some of these functions load a record or ask the dial for a sector, so they have to run
    // before the next round puts other tables in place.
    EXPECT_TRUE(isPlayed());
    TakeError("转盘权重出错");  // the dial logs a roll that its weights do not reach
  }
}

TEST_F(ConfigTest, ReportsALevelRowOfAMissingGun) {
  // Changes the GunID of level row 1011 from 101 to 199, which no gun has; the row itself stays
  // readable.
  EditTable("GunLevelConfig", "1011\t101\t", "1011\t199\t");
  // The check looks up the gun that a level row names. The failed lookup logs a general text, and
  // the check adds one with the row and the gun, so both are taken.
  ConfigManager::CheckGunID_In_GunConfig();
  EXPECT_TRUE(TakeError("not find config"));
  EXPECT_TRUE(TakeError("GunLevelConfig id 1011 GunID 199 not find in GunConfig"));
}

TEST_F(EngineTest, TheFirstDynamicConfigIsTheOneInUse) {
  // Randomness is off, so the force can be compared exactly with the attributes.
  Spawn(R"(<Node><DynamicConfig isRandom="false" x="2" y="3" z="4" bulletSpeed="5"/></Node>)");
  // This one has no attributes. Had it taken the place of the first, the values read below would
  // not be those written above.
  Spawn("<Node><DynamicConfig/></Node>");
  EXPECT_TRUE(TakeError("DynamicConfig should be single!"));

  DynamicConfig& config = *DynamicConfig::instance();
  // x and y come through as written, while z is negated: 4 gives -4.
  EXPECT_EQ(config.GetRandomShellUpForce(), Vec3(2, 3, -4));
  EXPECT_EQ(config.GetBulletSpeed(), 5);
  // The configured speed of 5 counts in debug mode, which is on up to here. With the mode off the
  // result is 30, and the attribute is ignored.
  config.isDebugMode = false;
  EXPECT_EQ(config.GetBulletSpeed(), 30);
}

}  // namespace
}  // namespace tolvane
