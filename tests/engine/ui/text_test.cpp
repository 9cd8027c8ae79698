/*
 * Typesets short strings with the default font and checks the resulting block: line breaks,
 * shrinking, the colour of each glyph and what is reported as wrong. Set holds the other settings
 * fixed, so a test varies the text, the box and the smallest size. The boxes for breaking and
 * shrinking are measured with WidthOf, so they follow the font instead of fixed numbers.
 */
#include "engine/ui/text/typesetter.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
 protected:
  static TextBlock Set(const std::string& text, Vec2 box, float minSize = 40) {
    return Typeset({text, Font::Default(), {{}, box}, {{0, 1}}, 40, minSize, 1.2f, true, true});
  }
  static float WidthOf(const std::string& text) { return Set(text, {}).extent.x; }
  // How many glyphs each line has.
  static std::vector<int> Lines(const TextBlock& block) {
    std::vector<int> counts;
    for (std::size_t i = 0; i < block.glyphs.size(); ++i) {
      // A change of pen height starts a new count, so a line without glyphs leaves no entry.
      if (i == 0 || block.glyphs[i].pen.y != block.glyphs[i - 1].pen.y) counts.push_back(0);
      ++counts.back();
    }
    return counts;
  }
};

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
  const struct {
    std::string text, widest;
    std::vector<int> lines;
  } kCases[] = {
      {"Hold the line now", "Hold the li", {7, 7}},
      {"Hold the line", "Hold the", {7, 4}},
      {"one\r\ntwo", "one two three", {3, 3}},
      {"rapid-fire", "rapid-fi", {6, 4}},
      {"击败所有怪物", "击败所有", {4, 2}},
      {"击败怪物，领奖", "击败怪物", {3, 4}},
      {"击败120只", "击败12", {2, 4}},
      {"0000000", "0000", {4, 3}},
  };
  for (const auto& test : kCases) {
    // For "rapid-fire" the box is as wide as "rapid-fi", so the break falls back to the hyphen: 6
    // glyphs, then 4. Spaces yield no glyphs, which is why "Hold the" counts as 7.
    const float width = WidthOf(test.widest);
    const TextBlock block = Set(test.text, {width, 0});
    EXPECT_EQ(Lines(block), test.lines) << test.text;
    EXPECT_LE(block.extent.x, width + 0.5f) << test.text;
  }
}

TEST_F(TextTest, ShrinksBeforeSplittingAWordAndSaysWhenEvenThatFails) {
  const float width = WidthOf("Invincible");
  // A box exactly as wide as the word must not cause shrinking.
  EXPECT_EQ(Set("Invincible", {width, 40}, 20).size, 40);

  const TextBlock shrunk = Set("Invincible", {width * 0.7f, 200}, 20);
  EXPECT_EQ(shrunk.lineCount, 1);
  // 0.7 of the width calls for about 0.7 × 40 = 28, and 26 to 28 is accepted.
  EXPECT_NEAR(shrunk.size, 27, 1);
  EXPECT_FALSE(shrunk.overflows);

  const TextBlock tooLong = Set("Invincible", {width * 0.3f, 30}, 20);
  // 0.3 of the width would need size 12, below the minimum of 20; the glyphs are kept all the
  // same.
  EXPECT_TRUE(tooLong.overflows);
  EXPECT_EQ(tooLong.glyphs.size(), 10u);
}

TEST_F(TextTest, ColourTagsNestAndAnythingElseIsText) {
  const TextBlock block = Set("a<color=#FF0000>b<color=#00ff0000>c</color>d</color>e", {});
  std::vector<std::optional<Color>> colors;
  for (const PlacedGlyph& glyph : block.glyphs) colors.push_back(glyph.color);
  const Color red{1, 0, 0};
  // A closing tag returns to the enclosing colour, so d is red again. The last two of eight digits
  // are alpha, here 0.
  EXPECT_EQ(colors, (decltype(colors){std::nullopt, red, Color{0, 1, 0, 0}, red, std::nullopt}));

  for (const std::string text : {"1<2", "<color=#12>", "<color=#123456", "</color>"}) {
    // The strings are ASCII without spaces, so one glyph per byte means nothing was swallowed as a
    // tag.
    EXPECT_EQ(Set(text, {}).glyphs.size(), text.size()) << text;
  }
}

TEST_F(TextTest, ReportsMissingGlyphsAndBrokenFonts) {
  EXPECT_FALSE(Set("Level 3\n第三关 ×∞", {}).lacksGlyph);
  EXPECT_TRUE(Set("\U0001F47E", {}).lacksGlyph);
  // The two bytes start a three-byte UTF-8 character that is cut short; together they give one
  // glyph after the a.
  EXPECT_EQ(Set("a\xE4\xB8", {}).glyphs.size(), 2u);

  WriteContent("Fonts/Lost.font", "<Font>\n<Face file='Fonts/lost.otf'/></Font>");
  EXPECT_FALSE(Assets::Load<Font>("Fonts/Lost"));
  EXPECT_TRUE(TakeError("Fonts/Lost.font:2"));
}

}  // namespace
}  // namespace engine
