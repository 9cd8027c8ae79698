/*
 * Feeds small text tables to the row parser and to the key-and-value parser, and compares the
 * values, the log and the content report with what is expected. A fixture writes each text as a
 * new asset and loads it through ConfigLoader, so decoding, splitting and conversion are tested
 * together. Many tests are lists of cases: a text, what must survive of it and what must be said
 * about it. Expected messages carry the file and line, so a change to a case's text often changes
 * its numbers too. The last tests call the ConfigUtils functions directly.
 */
#include "engine/host/build_settings.h"
#include "framework/core/config/config_loader.h"
#include "framework/core/config/config_parser.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/config/content_report.h"
#include "framework/core/config/vertical_config_parser.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/storage/encrypt_util.h"
#include "tests/support/engine_test.h"

namespace vantrobe {

// The gap before 4 shows that a cell gives the enumerator's number, not its position.
enum class SampleKind { kNone, kBoss = 4 };

struct SampleRow : Config {
  std::string Name = "unnamed";
  bool IsOn = true;
  float Rate = 1;
  SampleKind Kind = SampleKind::kNone;
  std::vector<int> Waves;
  std::vector<std::string> Tags;
  ParamMap Params;
  ABAsset Model;
  // Optional, so that each case below needs only the columns that it is about.
  FIELDS(OPTIONAL_FIELD(Name), OPTIONAL_FIELD(IsOn), OPTIONAL_FIELD(Rate), OPTIONAL_FIELD(Kind),
         OPTIONAL_FIELD(Waves), OPTIONAL_FIELD(Tags), OPTIONAL_FIELD(Params), OPTIONAL_FIELD(Model))
};

namespace {

// The loader's source and encryption are set through static calls, and some tests change them, so
// the constructor sets them again for each test.
class TableTest : public EngineTest {
 protected:
  TableTest() {
    ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
    ConfigLoader::SetLoadFromAsset("Config");
    ConfigLoader::SetEncrypt(false, "", "");
  }

  // Writes '|' as a tab. Every text gets a new name, as assets are cached.
  void Load(IConfigParser& parser, std::string text) {
    std::replace(text.begin(), text.end(), '|', '\t');
    // The names run T, TT, TTT and so on. The last one stays in the member, and the tests build
    // the expected file name from it after loading.
    table += 'T';
    WriteContent("Config/" + table + ".txt", text);
    ConfigLoader::LoadConfig(parser, table);
  }

  // Keeps the order of GetDatas, so a comparison checks the order of the rows as well as which
  // were kept.
  std::vector<int> IDs() const {
    std::vector<int> ids;
    for (const SampleRow& row : rows.GetDatas()) ids.push_back(row.ID);
    return ids;
  }

  ConfigParser<SampleRow> rows;
  std::string table;
};

TEST_F(TableTest, ReadsEveryKindOfColumn) {
  // One text mixes a byte order mark, comments before and between the header lines, and lines
  // ended by CR LF, by CR alone and by LF. The kinds line leaves five cells empty and gives the
  // others a parse function, with its separators after the dash. The row with ID 9 has a tenth
  // cell beyond the nine columns, which is ignored.
  Load(rows,
       "\xEF\xBB\xBF# about\r\nID|Name|IsOn|Rate|Kind|Waves|Tags|Params|Model\r# between\n"
       "|||||ints&ParseFunc=ParseIntList-;|texts&ParseFunc=ParseStringList|map&y&ParseFunc=ParseMapVariables-"
       ";:|"
       "asset&ParseFunc=ParseABAsset\n"
       "9| Cave |0|2.5|4|3;1|a**b|z:1:9;bare;a:15%|Guns*Rifle|a remark\n"
       "2||false||||||*");
  // Rows stay in file order and are not sorted by ID. The parentheses keep the comma inside the
  // braces from splitting the macro's arguments.
  ASSERT_EQ(IDs(), (std::vector{9, 2}));

  const SampleRow& full = *rows.GetData(9);
  // Spaces around a text are kept, and the cell 4 becomes kBoss.
  EXPECT_EQ(std::tie(full.Name, full.IsOn, full.Rate, full.Kind),
            std::tuple(" Cave ", false, 2.5f, SampleKind::kBoss));
  EXPECT_EQ(full.Waves, (std::vector{3, 1}));
  // Two separators in a row give an empty item between them.
  EXPECT_EQ(full.Tags, (std::vector<std::string>{"a", "", "b"}));
  // Of z:1:9 only the first two parts count, and bare, which has no value, is left out.
  EXPECT_EQ(full.Params, (ParamMap{{"z", "1"}, {"a", "15%"}}));
  EXPECT_EQ(full.Model, (ABAsset{"Guns", "Rifle"}));

  const SampleRow& blank = *rows.GetData(2);
  // Empty cells leave the defaults of the struct. The cell for IsOn holds the word false and still
  // gives true, whereas 0 gave false in the row above.
  EXPECT_EQ(std::tie(blank.Name, blank.IsOn, blank.Rate), std::tuple("unnamed", true, 1.0f));
  EXPECT_TRUE(blank.Waves.empty() && blank.Params.empty() && blank.Model.IsEmpty());
  // An empty cell read as a list of texts gives one empty text, while the list of numbers stays
  // empty.
  EXPECT_EQ(blank.Tags, std::vector<std::string>{""});

  // An unknown ID gives null and also logs an error that names the row type.
  EXPECT_EQ(rows.GetData(5), nullptr);
  EXPECT_TRUE(TakeError("not find config vantrobe::SampleRow id:5"));
}

TEST_F(TableTest, ABadLineEndsTheTableAndKeepsTheRowsAbove) {
  // Each error names the line of the file, comments counted.
  const struct {
    const char* text;
    // IDs expected to remain. The same parser is loaded again for each case, so these also prove
    // that rows of the case before are cleared.
    std::vector<int> kept;
    // Each begins right after the file's name, hence the colon and the line. An empty line below
    // the header is no harmless gap: in a table of two columns it is a row with 1 cell. In a table
    // of one column an empty second line serves as the kinds line.
    std::vector<const char*> errors;
  } cases[] = {
      {"ID|Rate\n|\n1|1\n# c\n2|1,5\n3|1", {1}, {":5: convert filed Rate from value 1,5 failed! col: 1 \n"}},
      {"ID\n\n4\n99999999999", {4}, {":4: convert filed ID from value 99999999999 failed!"}},
      {"ID|Rate\n|\n1|1\n\n3|1", {1}, {":4: the line has 1 cells for 2 columns"}},
      {"ID\n\n7\n7\n8", {7}, {":4: duplicate ID 7! text: 7 (the first is at line 3)"}},
      {"ID|Waves\n|ints&ParseFunc=ParseIntList\n1|1\n2|1*",
       {1},
       {":4: invoke ParseIntList failed! col: 1 (Waves) value: 1* \n"}},
      {"ID|Rate\n|&ParseFunc=ParseIntList\n1|1", {}, {":3: invoke ParseIntList failed!"}},
      {"ID|Params\n|map&ParseFunc=ParseMapVariables\n1|a=1,a=2",
       {},
       {":3: invoke ParseMapVariables failed!"}},
      {"ID|Waves\n|ParseFunc=ParseIntList\n1|1",
       {},
       {":2: the kind of Waves is \"ParseFunc=ParseIntList\", but must be ints or list",
        ":3: convert filed Waves from value 1 failed!"}},
      {"ID|Waves\n|ints&ParseFunc=Guess\n1|1", {}, {":3: struct SampleRow not find parser Guess"}},
      {"ID|rate\n|\n1|1", {}, {":1: config struct which not find property rate"}},
      {"ID\nint&a=1&a=2\n1", {}, {":2: ParseSpecialMap duplicate value: a"}},
      {"ID\nint|int\n1", {}, {":2: the kinds line has 2 cells"}},
      // A mistake in the header keeps every row out, but the lines below are still looked at.
      {"# c\nID|Rate|Rate\nint|intt|float\n1|x|1\n1|1|1\n1|2|2",
       {},
       {":2: the column Rate is given twice", ":3: the kind of Rate is \"intt\", but must be float",
        ":4: convert filed Rate from value x failed!", ":6: duplicate ID 1!"}},
  };
  for (const auto& [text, kept, errors] : cases) {
    // Adds the text to the message of a failed check, as the cases have no names.
    SCOPED_TRACE(text);
    Load(rows, text);
    EXPECT_EQ(IDs(), kept);
    EXPECT_TRUE(WasLogged("parse " + table + " failed! \nConfig/" + table + ".txt:"));
    for (const char* error : errors) EXPECT_TRUE(TakeError(table + ".txt" + error)) << error;
  }
}

// Count has no optional mark, so a table without that column is refused, while Remark may be
// absent.
struct StrictRow : Config {
  int Count = 0;
  std::string Remark = "none";
  FIELDS(Count, OPTIONAL_FIELD(Remark))
};

TEST_F(TableTest, RefusesATableThatLacksWhatTheGameNeeds) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"# c\nID|Remark\nint|text\n1|a", ":2: the column Count is missing"},
      {"ID|Count\nint|int\n# c\n", ":4: the table has no rows, and the game needs them"},
      {"ID|Count", ":2: the table has no kinds line"},
      {"# only a comment", ":2: the table has no names line"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(text);
    // A new parser for each case, as whether an empty table is refused is fixed at construction.
    ConfigParser<StrictRow> strict(EmptyTable::kRefused);
    Load(strict, text);
    EXPECT_TRUE(strict.GetDatas().empty());
    EXPECT_TRUE(TakeError(table + ".txt" + error)) << error;
  }

  // Built without kRefused, and given first a table with no rows, then one with a single row. The
  // size of 1 comes from the second text, which also has a byte order mark and CR LF endings.
  ConfigParser<StrictRow> strict;
  Load(strict, "ID|Count\nint|int");
  Load(strict, "\xEF\xBB\xBFID|Count\r\nint|int\r\n2|5");
  ASSERT_EQ(strict.GetDatas().size(), 1u);
  // The table has no such column, so the struct's default stays.
  EXPECT_EQ(strict.GetData(2)->Remark, "none");
}

TEST_F(TableTest, AMissingTableLeavesTheParserEmpty) {
  // Puts a row into the parser first; otherwise the check for emptiness would hold even if a
  // failed load left the old rows in place.
  Load(rows, "ID\n\n1");
  ConfigLoader::LoadConfig(rows, "Absent");
  EXPECT_TRUE(TakeError("load text asset failed by filename Config Absent"));
  EXPECT_TRUE(TakeError("parse Absent failed!"));
  EXPECT_TRUE(IDs().empty());

  // Now the same folder is read as plain files. The table written at the start is still there
  // under its name, and its row comes back.
  ConfigLoader::SetLoadFromFile(folder + "/content/Config");
  ConfigLoader::LoadConfig(rows, table);
  EXPECT_EQ(IDs(), std::vector{1});
}

TEST_F(TableTest, DecryptsWholeTablesAndRejectsDamagedOnes) {
  // Has to come before the loads, since from here the loader expects encrypted text.
  ConfigLoader::SetEncrypt(true, kBuildSettings.tableKey, kBuildSettings.tableIv);
  const std::string good =
      EncryptUtil::Encrypt("ID\nint\n1\n2\n", kBuildSettings.tableKey, kBuildSettings.tableIv);
  Load(rows, good);
  EXPECT_EQ(IDs(), (std::vector{1, 2}));
  // The first is plain text where encrypted text is due, the second has lost its first four
  // characters. Either way no row is kept, not even the 1 and 2 loaded before, unlike a bad line,
  // which spares the rows above it.
  for (const std::string& damaged : {std::string("ID\n#\n1"), good.substr(4)}) {
    Load(rows, damaged);
    EXPECT_TRUE(TakeError("parse " + table + " failed!"));
    EXPECT_TRUE(IDs().empty());
  }

  // A mistake is placed in the text that a person edits.
  Load(rows, EncryptUtil::Encrypt("# c\nID\nint\n1\n1x\n", kBuildSettings.tableKey, kBuildSettings.tableIv));
  EXPECT_EQ(IDs(), std::vector{1});
  EXPECT_TRUE(TakeError("Config/" + table + ".txt:5: convert filed ID from value 1x failed!"));
}

TEST_F(TableTest, TheBuildsEncryptedCopiesMatchTheShippedTables) {
  // Stands in for a parser to get hold of the text that the loader hands over, after decryption
  // and before any parsing.
  struct Capture : IConfigParser {
    void Clear() override { text.clear(); }
    void Load(const std::string&) override {}
    // Copies the characters, as a view does not own them and the comparison comes after the load
    // has returned.
    void LoadString(std::string_view loaded) override { text = loaded; }
    std::string text;
  } capture;

  ConfigLoader::SetEncrypt(true, kBuildSettings.tableKey, kBuildSettings.tableIv);
  for (const char* name : {"GlobalConfig", "TextChinese"}) {
    ConfigLoader::LoadConfig(capture, name);
    // The two must agree in each character, so a table changed without renewing its encrypted copy
    // fails here.
    EXPECT_EQ(capture.text, ResourceManager::instance().LoadTextAsset("Config", name)->text);
  }
}

// Mixes static fields with a plain member, as the parser has to fill both. The static ones outlive
// a test, and ABadSettingLosesOnlyItself expects LIMIT to be 3, so no test should leave another
// value in it.
struct Tuning {
  static inline int LIMIT = 3;
  static inline bool IS_ON = false;
  static inline std::vector<int> TYPES;
  float SPEED = 1;
  FIELDS(LIMIT, IS_ON, TYPES, SPEED)
};

// Adds what SampleRow lacks: a lower bound, where 0 for Count is refused and 1 is accepted, and a
// list of floats.
struct RangedRow : Config {
  int Count = 1;
  std::vector<float> Scales;
  FIELDS(AT_LEAST_FIELD(Count, 1), OPTIONAL_FIELD(Scales))
};

// The report tells a person what to write in the cell, without a type of an exception; the log keeps the
// parser's own words.
TEST_F(TableTest, ACellThatDoesNotReadIsToldAsAPersonWouldSayIt) {
  ConfigParser<RangedRow> ranged;
  const struct {
    // A reference, so that one list can hold cases for parsers of different row types.
    IConfigParser& parser;
    // The second text is what follows the file's name in the report, starting with the line; the
    // third is what follows the line in the log.
    const char *text, *told, *logged;
  } cases[] = {
      {rows, "ID|Kind\n|\n1|twenty", ":3: Kind must be a whole number, not \"twenty\"",
       "convert filed Kind from value twenty failed! col: 1"},
      {rows, "ID\n\n99999999999",
       ":3: ID must be a whole number from -2147483648 to 2147483647, not \"99999999999\"",
       "convert filed ID from value 99999999999 failed!"},
      {rows, "ID|Rate\n|\n1|1,5", ":3: Rate must be a number, not \"1,5\"", "convert filed Rate"},
      {ranged, "ID|Count\n|\n1|0", ":3: Count must be at least 1, not 0", "convert filed Count"},
      {rows, "ID|Waves\n|ints&ParseFunc=ParseIntList\n1|1*",
       ":3: Waves must be whole numbers separated by \"*\", not \"1*\"", "invoke ParseIntList failed!"},
      {ranged, "ID|Count|Scales\n||floats&ParseFunc=ParseFloatList-;\n1|1|1;x",
       ":3: Scales must be numbers separated by \";\", not \"1;x\"", "invoke ParseFloatList failed! col: 2"},
      {rows, "ID|Params\n|map&ParseFunc=ParseMapVariables\n1|a=1,a=2", ":3: Params gives the key a twice",
       "invoke ParseMapVariables failed!"},
      {rows, "ID|Params\n|map&ParseFunc=ParseMapVariables\n1|a=1e99",
       ":3: Params gives a the value 1e99, which is no finite number", "invoke ParseMapVariables failed!"},
      {rows, "ID|Rate\n|&ParseFunc=ParseIntList\n1|1",
       ":3: Rate is of the kind float, which its parse function does not give",
       "invoke ParseIntList failed!"},
      {rows, "ID|Waves\n|\n1|1", ":3: Waves is of the kind ints or list, which only a parse function reads",
       "convert filed Waves from value 1 failed!"},
      // What is wrong with the table's lines rather than a cell, the same
      {rows, "ID|Waves\n|ints&ParseFunc=Guess\n1|1",
       ":3: the kind of Waves names the parse function Guess, which there is not",
       "struct SampleRow not find parser Guess"},
      {rows, "ID\n\n7\n7", ":4: the ID 7 is given again; the first is at line 3", "duplicate ID 7!"},
  };
  for (const auto& [parser, text, told, logged] : cases) {
    SCOPED_TRACE(text);
    // The report gathers problems across loads, and the check for exactly one needs an empty
    // start.
    ContentReport::Clear();
    Load(parser, text);
    // An assertion that stops the test, since front on an empty list would be undefined.
    ASSERT_EQ(ContentReport::Problems().size(), 1u);
    EXPECT_EQ(ContentReport::Problems().front().Located(), "Config/" + table + ".txt" + told);
    // Takes two characters from the report's text, so :3: Kind gives 3: and the log is searched
    // for .txt:3: and the parser's words. This works only while the line has one digit.
    EXPECT_TRUE(TakeError(table + ".txt:" + std::string(told).substr(1, 2) + " " + logged)) << logged;
  }

  // A setting the same, whether read plainly or by a function.
  Tuning tuning;
  // With 0 the settings start at the first line; the next test passes 1 and has a line to skip
  // above its settings.
  VerticalConfigParser<Tuning> settings(tuning, 0, '\t');
  // Columns count from zero: key, parse function, first value. The line for LIMIT splits into an
  // empty cell, the key, two empty cells and many.
  settings.SetColumn(1, 3, 4);
  // Found by the name in column 3, and its result goes into the field that the key names.
  settings.AddFunction("ParseIntList", [](std::string_view cell) { return ConfigUtils::ParseIntList(cell); });
  // Found by its key instead: PairStruct leads to ParsePairStruct. It has two parameters, so the
  // line needs two value cells, and the single a is reported.
  settings.AddFunction("ParsePairStruct", [](const std::string&, const std::string&) {});
  ContentReport::Clear();
  Load(settings,
       "|LIMIT|||many\n|TYPES||ParseIntList|1**2\n|NOONE||ParseIntList|1\n|PairStruct|||a\n|IS_ON|||1\n"
       "|SPEED|||1\n|NOBODY|||1\n|GUESSED||Guess|1\n");
  // Drops the file and line and keeps the order of the list, so the expected texts follow the
  // lines of the table.
  const auto messages = [](const std::vector<ContentProblem>& problems) {
    std::vector<std::string> told;
    for (const ContentProblem& problem : problems) told.push_back(problem.message);
    return told;
  };
  // Four of the eight lines are problems. IS_ON and SPEED read well, and the two unknown keys are
  // warnings, checked further down.
  EXPECT_EQ(messages(ContentReport::Problems()),
            (std::vector<std::string>{"LIMIT must be a whole number, not \"many\"",
                                      "TYPES must be whole numbers separated by \"*\", not \"1**2\"",
                                      "PairStruct must have 2 values, not 1",
                                      "GUESSED names the parse function Guess, which there is not"}));
  for (const char* logged :
       {"converter filed LIMIT from value many failed! detail:\"many\" is not a whole number",
        "converter filed TYPES from func ParseIntList failed!", "invoke ParsePairStruct failed!",
        "ConvertWithFunc failed! not find parse function Guess with key GUESSED"})
    EXPECT_TRUE(TakeError(logged)) << logged;
  // A key that nothing reads is a warning: the log has the parser's words, the report a person's.
  EXPECT_EQ(
      messages(ContentReport::Warnings()),
      (std::vector<std::string>{"NOONE is no setting of the game", "NOBODY is no setting of the game"}));
  for (const char* logged :
       {"converter filed NOONE from func ParseIntList failed! detail:there is no such field",
        "config struct which not find property NOBODY"})
    EXPECT_TRUE(WasLogged(logged)) << logged;
}

TEST_F(TableTest, ABadSettingLosesOnlyItself) {
  Tuning tuning;
  // Receives what the pair function was given, to show which of the two PairStruct lines got
  // through.
  std::string pair;
  VerticalConfigParser<Tuning> parser(tuning, 1, '\t');
  parser.SetColumn(1, 3, 4);
  // Lets the kind be written between key and function, as in the lines for TYPES, IS_ON and SPEED;
  // the other lines leave it empty.
  parser.SetKindColumn(2);
  parser.AddFunction("ParseIntList", [](std::string_view cell) { return ConfigUtils::ParseIntList(cell); });
  parser.AddFunction("ParsePairStruct", [&](const std::string& a, const std::string& b) { pair = a + b; });
  ContentReport::Clear();
  Load(parser,
       "# comment\nignored\n\n|LIMIT|||many\n|NOBODY|||1\n|NOONE||ParseIntList|1\n|GUESSED||Guess|1\n"
       "|OtherList|||1\n|PairStruct|||a\n|PairStruct|||a|b\n|TYPES|ints|ParseIntList|1*2\n|IS_ON|bool||\n"
       "|SPEED|float||0.5\n|LIMIT|||7\n|SPEED\n|SPEED|||9\n");
  for (const char* error : {":4: converter filed LIMIT from value many failed! detail:",
                            ":7: ConvertWithFunc failed! not find parse function Guess with key GUESSED",
                            ":9: invoke ParsePairStruct failed! row:",
                            ":14: the key LIMIT is given again; the first is at line 4"}) {
    EXPECT_TRUE(TakeError(table + ".txt" + error)) << error;
  }
  // A key that nothing reads is logged and skipped, and leaves the content sound.
  std::vector<std::string> warnings;
  for (const ContentProblem& warning : ContentReport::Warnings()) warnings.push_back(warning.Located());
  EXPECT_EQ(warnings,
            (std::vector<std::string>{"Config/" + table + ".txt:5: NOBODY is no setting of the game",
                                      "Config/" + table + ".txt:6: NOONE is no setting of the game",
                                      "Config/" + table + ".txt:8: OtherList is no setting of the game"}));
  // Like PairStruct, this key is looked up as a parser, under the name ParseOtherList. None was
  // added, which counts as an unknown key and not as an error.
  EXPECT_TRUE(WasLogged(table + ".txt:8: struct which not find parser ParseOtherList"));
  EXPECT_TRUE(TakeError("parse " + table + " failed! \nConfig/" + table + ".txt:15: too few cells"));
  EXPECT_EQ(std::tie(Tuning::LIMIT, Tuning::IS_ON, tuning.SPEED, pair), std::tuple(3, true, 0.5f, "ab"));
  EXPECT_EQ(Tuning::TYPES, (std::vector{1, 2}));
}

TEST_F(TableTest, AParameterSetsOnlyOneOfTheTwoBonuses) {
  // The entry for percent has spaces around its value, which must not keep it from being read.
  const ParamMap map = ConfigUtils::ParseMapVariables("flat=20,percent= 50% ,bad=x");
  IntAttribute stat(100);
  ConfigUtils::FillIntAttrFromParamMap(map, "flat", stat);
  ConfigUtils::FillIntAttrFromParamMap(map, "percent", stat);
  // The percentage applies to the sum with the flat bonus: (100 + 20) * 1.5 = 180, not 100 * 1.5 +
  // 20 = 170.
  EXPECT_EQ(stat.value(), 180);
  EXPECT_ANY_THROW(ConfigUtils::FillIntAttrFromParamMap(map, "bad", stat));
  ConfigUtils::FillIntAttrFromParamMap(map, "absent", stat);
  // Back at the base value: after the bad key and the absent one, neither bonus is left.
  EXPECT_EQ(stat.value(), 100);

  // A value that is no number gives the caller's fallback and logs an error, where the attribute
  // function above throws.
  EXPECT_EQ(ConfigUtils::GetIntFromParmMap(map, "bad", 7), 7);
  EXPECT_TRUE(TakeError("parse params map key bad value x to int failed!"));
  EXPECT_TRUE(ConfigUtils::GetABAssetFromParmMap(map, "absent").IsEmpty());
  // An asset needs the separator *, so x alone gives an empty one, as an absent key does, but this
  // time with an error.
  EXPECT_TRUE(ConfigUtils::GetABAssetFromParmMap(map, "bad").IsEmpty());
  EXPECT_TRUE(TakeError("x can't parse to ABAsset with spliter *"));
}

TEST_F(TableTest, VectorsAndListItemsReportBadInput) {
  // Two parts are too few and give the zero vector. In 6,x,8 the 6 read before the fault is kept,
  // and neither x nor the 8 after it is stored.
  EXPECT_EQ(ConfigUtils::ParseVector3List("1,2,3;4,5;6,x,8", ';', ','),
            (std::vector<Vec3>{{1, 2, 3}, {0, 0, 0}, {6, 0, 0}}));
  EXPECT_TRUE(TakeError("parse vector3 from data \"6,x,8\" failed!"));

  std::vector<int> list;
  // Index 0 of an empty list gets a new item. Index 5 is not below the limit 5 and gives null.
  // Index 2 is within the limit but would leave a gap after the single item, so it throws.
  EXPECT_NE(ConfigUtils::GetOrNewListItem(list, 0, 5, true), nullptr);
  EXPECT_EQ(ConfigUtils::GetOrNewListItem(list, 5, 5, true), nullptr);
  EXPECT_THROW(ConfigUtils::GetOrNewListItem(list, 2, 5, true), std::out_of_range);
  EXPECT_TRUE(TakeError("index 2"));
}

}  // namespace
}  // namespace vantrobe
