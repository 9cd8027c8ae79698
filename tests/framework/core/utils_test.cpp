/*
 * Checks the core helpers by their results: text formatting, bounds and tolerances, number
 * padding, keyed blocks, and the moving and hashing of folders. The cases with files write them
 * through WriteContent and then address them below folder + "/content".
 */
#include "framework/core/util/utils.h"

#include <filesystem>

#include "framework/core/text/format_maper.h"
#include "framework/core/text/format_text.h"
#include "framework/core/text/format_util.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

using UtilsTest = EngineTest;

TEST_F(UtilsTest, FormatsPlaceholdersAndLeavesBrokenOnesAlone) {
  // Text that was put in is not scanned again: the "{1}" given for {0} stays as it is, while the
  // template's own {1} becomes 7.
  EXPECT_EQ(FormatText("{1}级 {0} {1}", "{1}", 7), "7级 {1} 7");
  EXPECT_EQ(FormatText("{0:d2}:{1:D2}:{2:d2}", 5, -5, 123), "05:-05:123");
  EXPECT_EQ(FormatText("{0} {1} {0:f2} {2:f1}", 0.1f, 2.0, 3), "0.1 2 0.10 3.0");
  EXPECT_EQ(FormatText("{{{0}}}", INT64_MIN), "{-9223372036854775808}");
  EXPECT_EQ(FormatText("{1} {x} {} } {0} {", 1), "{1} {x} {} } 1 {");
}

TEST_F(UtilsTest, BoundsMayComeInEitherOrder) {
  EXPECT_EQ(Utils::Clamp(-1, 10, 0), 0);
  EXPECT_EQ(Utils::Clamp(11.5f, 10.0f, 0.0f), 10);
  EXPECT_TRUE(Utils::IsInRange(3, 3, 1));
  EXPECT_FALSE(Utils::IsInRange(0, 3, 1));
  EXPECT_TRUE(Utils::FloatEqual(1, 1.000009f));
  EXPECT_FALSE(Utils::FloatEqual(1, 1.00002f));
}

TEST_F(UtilsTest, WritesSizesAndPaddedNumbers) {
  for (const auto& [size, text] :
       {std::pair{1023, "1023B"}, {1280, "1.2K"}, {1536, "1.5K"}, {2 << 20, "2M"}}) {
    EXPECT_EQ(FormatUtil::FormatSize(size), text);
  }
  EXPECT_EQ(FormatUtil::FormatSize(2 << 20, "K"), "2048K");
  EXPECT_EQ(Utils::FixLenNum(0, 3), "000");
  EXPECT_EQ(Utils::FixLenNum(1234, 2), "1234");
}

TEST_F(UtilsTest, ReadsKeyedBlocks) {
  // A block runs from behind its key to the next place with the same key. Another key inside it is
  // plain text, so the second block keeps its @one, and the carriage return is dropped.
  WriteContent("blocks", "noise\n@one first@one\nx@two a\r\nb @one\nc@two\n@open never closed");
  FormatMaper maper;
  for (const char* key : {"@one", "@two", "@open"}) maper.AddKey(key);
  maper.ReadFormator(folder + "/content/blocks");
  EXPECT_EQ(maper.mapper(), (ParamMap{{"@one", " first"}, {"@two", " a\nb @one\nc"}, {"@open", ""}}));
}

TEST_F(UtilsTest, MovingAFolderNeverLosesFiles) {
  const std::string from = folder + "/content/from", to = folder + "/content/to";
  WriteContent("from/deep/file", "abc");
  WriteContent("to/deep/file", "old");
  EXPECT_ANY_THROW(Utils::MoveDirFile(from, to, false));
  EXPECT_ANY_THROW(Utils::MoveDirFile(from, from + "/inside", true));
  // Both refused moves must have left the source whole, since this one still has to carry it over
  // "old": the hash is that of "abc".
  Utils::MoveDirFile(from, to, true);
  EXPECT_EQ(Utils::MD5file(to + "/deep/file"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(std::filesystem::is_empty(from));
  EXPECT_ANY_THROW(Utils::MD5file(from + "/deep/file"));
}

}  // namespace
}  // namespace vantrobe
