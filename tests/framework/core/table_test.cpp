#include "engine/host/build_settings.h"
#include "framework/core/config/config_loader.h"
#include "framework/core/config/config_parser.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/config/vertical_config_parser.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/storage/encrypt_util.h"
#include "tests/support/engine_test.h"

namespace vantrobe {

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
  FIELDS(Name, IsOn, Rate, Kind, Waves, Tags, Params, Model)
};

namespace {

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
    table += 'T';
    WriteContent("Config/" + table + ".txt", text);
    ConfigLoader::LoadConfig(parser, table);
  }

  std::vector<int> IDs() const {
    std::vector<int> ids;
    for (const SampleRow& row : rows.GetDatas()) ids.push_back(row.ID);
    return ids;
  }

  ConfigParser<SampleRow> rows;
  std::string table;
};

TEST_F(TableTest, ReadsEveryKindOfColumn) {
  Load(rows,
       "\xEF\xBB\xBF# about\r\nID|Name|IsOn|Rate|Kind|Waves|Tags|Params|Model\r# between\n"
       "|||||x&ParseFunc=ParseIntList-;|x&ParseFunc=ParseStringList|x&y&ParseFunc=ParseMapVariables-;:|"
       "x&ParseFunc=ParseABAsset\n"
       "9| Cave |0|2.5|4|3;1|a**b|z:1:9;bare;a:15%|Guns*Rifle|a remark\n"
       "2||false||||||*");
  ASSERT_EQ(IDs(), (std::vector{9, 2}));

  const SampleRow& full = *rows.GetData(9);
  EXPECT_EQ(std::tie(full.Name, full.IsOn, full.Rate, full.Kind),
            std::tuple(" Cave ", false, 2.5f, SampleKind::kBoss));
  EXPECT_EQ(full.Waves, (std::vector{3, 1}));
  EXPECT_EQ(full.Tags, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(full.Params, (ParamMap{{"z", "1"}, {"a", "15%"}}));
  EXPECT_EQ(full.Model, (ABAsset{"Guns", "Rifle"}));

  const SampleRow& blank = *rows.GetData(2);
  EXPECT_EQ(std::tie(blank.Name, blank.IsOn, blank.Rate), std::tuple("unnamed", true, 1.0f));
  EXPECT_TRUE(blank.Waves.empty() && blank.Params.empty() && blank.Model.IsEmpty());
  EXPECT_EQ(blank.Tags, std::vector<std::string>{""});

  EXPECT_EQ(rows.GetData(5), nullptr);
  EXPECT_TRUE(TakeError("not find config vantrobe::SampleRow id:5"));
}

TEST_F(TableTest, ABadLineEndsTheTableAndKeepsTheRowsAbove) {
  const struct {
    const char* text;
    std::vector<int> kept;
    const char* error;
  } cases[] = {
      {"ID|Rate\n|\n1|1\n# c\n2|1,5\n3|1", {1}, "convert filed Rate from value 1,5 failed! row:3 col: 1 \n"},
      {"ID\n\n4\n99999999999", {4}, "convert filed ID from value 99999999999 failed!"},
      {"ID|Rate\n|\n1|1\n\n3|1", {1}, "row:3 has 1 cells for 2 columns"},
      {"ID\n\n7\n7\n8", {7}, "duplicate ID 7! row:3"},
      {"ID|Waves\n|x&ParseFunc=ParseIntList\n1|1\n2|1*",
       {1},
       "invoke ParseIntList failed! row:3 col: 1 value: 1* \n"},
      {"ID|Rate\n|x&ParseFunc=ParseIntList\n1|1", {}, "invoke ParseIntList failed! row:2"},
      {"ID|Params\n|x&ParseFunc=ParseMapVariables\n1|a=1,a=2", {}, "invoke ParseMapVariables failed!"},
      {"ID|Waves\n|ParseFunc=ParseIntList\n1|1", {}, "convert filed Waves from value 1 failed!"},
      {"ID|Waves\n|x&ParseFunc=Guess\n1|1", {}, "struct SampleRow not find parser Guess"},
      {"ID|rate\n|\n1|1", {}, "config struct which not find property rate"},
      {"ID\nx&a=1&a=2\n1", {}, "ParseSpecialMap duplicate value: a"},
      {"ID\nint|int\n1", {}, "the options line has 2 cells"},
  };
  for (const auto& [text, kept, error] : cases) {
    SCOPED_TRACE(text);
    Load(rows, text);
    EXPECT_EQ(IDs(), kept);
    EXPECT_TRUE(WasLogged("parse " + table + " failed! \n"));
    EXPECT_TRUE(TakeError(error));
  }
}

TEST_F(TableTest, AMissingTableLeavesTheParserEmpty) {
  Load(rows, "ID\n\n1");
  ConfigLoader::LoadConfig(rows, "Absent");
  EXPECT_TRUE(TakeError("load text asset failed by filename Config Absent"));
  EXPECT_TRUE(TakeError("parse Absent failed!"));
  EXPECT_TRUE(IDs().empty());

  ConfigLoader::SetLoadFromFile(folder + "/content/Config");
  ConfigLoader::LoadConfig(rows, table);
  EXPECT_EQ(IDs(), std::vector{1});
}

TEST_F(TableTest, DecryptsWholeTablesAndRejectsDamagedOnes) {
  ConfigLoader::SetEncrypt(true, kBuildSettings.tableKey, kBuildSettings.tableIv);
  const std::string good =
      EncryptUtil::Encrypt("ID\nint\n1\n2\n", kBuildSettings.tableKey, kBuildSettings.tableIv);
  Load(rows, good);
  EXPECT_EQ(IDs(), (std::vector{1, 2}));
  for (const std::string& damaged : {std::string("ID\n#\n1"), good.substr(4)}) {
    Load(rows, damaged);
    EXPECT_TRUE(TakeError("parse " + table + " failed!"));
    EXPECT_TRUE(IDs().empty());
  }
}

TEST_F(TableTest, TheBuildsEncryptedCopiesMatchTheShippedTables) {
  struct Capture : IConfigParser {
    void Clear() override { text.clear(); }
    void Load(const std::string&) override {}
    void LoadString(std::string_view loaded) override { text = loaded; }
    std::string text;
  } capture;

  ConfigLoader::SetEncrypt(true, kBuildSettings.tableKey, kBuildSettings.tableIv);
  for (const char* name : {"GlobalConfig", "TextChinese"}) {
    ConfigLoader::LoadConfig(capture, name);
    EXPECT_EQ(capture.text, ResourceManager::instance().LoadTextAsset("Config", name)->text);
  }
}

struct Tuning {
  static inline int LIMIT = 3;
  static inline bool IS_ON = false;
  static inline std::vector<int> TYPES;
  float SPEED = 1;
  FIELDS(LIMIT, IS_ON, TYPES, SPEED)
};

TEST_F(TableTest, ABadSettingLosesOnlyItself) {
  Tuning tuning;
  std::string pair;
  VerticalConfigParser<Tuning> parser(tuning, 1, '\t');
  parser.SetColumn(1, 3, 4);
  parser.AddFunction("ParseIntList", [](std::string_view cell) { return ConfigUtils::ParseIntList(cell); });
  parser.AddFunction("ParsePairStruct", [&](const std::string& a, const std::string& b) { pair = a + b; });
  Load(
      parser,
      "# comment\nignored\n\n|LIMIT|||many\n|LIMIT||\n|NOBODY|||1\n|NOBODY||ParseIntList|1\n|TYPES||Guess|1\n"
      "|OtherList|||1\n|PairStruct|||a\n|PairStruct|||a|b\n|TYPES||ParseIntList|1*2\n|IS_ON|||\n|SPEED|||0."
      "5\n"
      "|SPEED\n|SPEED|||9\n");
  for (const char* error : {"converter filed LIMIT from value many failed! detail:",
                            "config struct which not find property NOBODY",
                            "converter filed NOBODY from func ParseIntList failed! detail:",
                            "ConvertWithFunc failed! not find parse function Guess with key TYPES",
                            "struct which not find parser ParseOtherList",
                            "invoke ParsePairStruct failed! row:", "parse T failed!"}) {
    EXPECT_TRUE(TakeError(error)) << error;
  }
  EXPECT_EQ(std::tie(Tuning::LIMIT, Tuning::IS_ON, tuning.SPEED, pair), std::tuple(3, true, 0.5f, "ab"));
  EXPECT_EQ(Tuning::TYPES, (std::vector{1, 2}));
}

TEST_F(TableTest, AParameterSetsOnlyOneOfTheTwoBonuses) {
  const ParamMap map = ConfigUtils::ParseMapVariables("flat=20,percent= 50% ,bad=x");
  IntAttribute stat(100);
  ConfigUtils::FillIntAttrFromParamMap(map, "flat", stat);
  ConfigUtils::FillIntAttrFromParamMap(map, "percent", stat);
  EXPECT_EQ(stat.value(), 180);
  EXPECT_ANY_THROW(ConfigUtils::FillIntAttrFromParamMap(map, "bad", stat));
  ConfigUtils::FillIntAttrFromParamMap(map, "absent", stat);
  EXPECT_EQ(stat.value(), 100);

  EXPECT_EQ(ConfigUtils::GetIntFromParmMap(map, "bad", 7), 7);
  EXPECT_TRUE(TakeError("parse params map key bad value x to int failed!"));
  EXPECT_TRUE(ConfigUtils::GetABAssetFromParmMap(map, "absent").IsEmpty());
  EXPECT_TRUE(ConfigUtils::GetABAssetFromParmMap(map, "bad").IsEmpty());
  EXPECT_TRUE(TakeError("x can't parse to ABAsset with spliter *"));
}

TEST_F(TableTest, VectorsAndListItemsReportBadInput) {
  EXPECT_EQ(ConfigUtils::ParseVector3List("1,2,3;4,5;6,x,8", ';', ','),
            (std::vector<Vec3>{{1, 2, 3}, {0, 0, 0}, {6, 0, 0}}));
  EXPECT_TRUE(TakeError("parse vector3 from data \"6,x,8\" failed!"));

  std::vector<int> list;
  EXPECT_NE(ConfigUtils::GetOrNewListItem(list, 0, 5, true), nullptr);
  EXPECT_EQ(ConfigUtils::GetOrNewListItem(list, 5, 5, true), nullptr);
  EXPECT_THROW(ConfigUtils::GetOrNewListItem(list, 2, 5, true), std::out_of_range);
  EXPECT_TRUE(TakeError("index 2"));
}

}  // namespace
}  // namespace vantrobe
