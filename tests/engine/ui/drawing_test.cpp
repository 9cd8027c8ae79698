/*
 * Draws UI nodes into a small bitmap and reads the red of single pixels to check fills, group
 * alpha and clipping; the last test reads the draw statistics instead. SetUp spawns a camera with
 * a black background, so red above zero comes from something drawn. A test shows its nodes, calls
 * Draw and only then asks RedAt, which reads the last picture.
 */
#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_test.h"

namespace engine {
namespace {

class UiDrawingTest : public UiTest {
 protected:
  static constexpr int kShrink = 4;

  void SetUp() override { Spawn(R"(<Node><Camera layers="UI" clear="color" background="#000"/></Node>)"); }

  void Draw() { picture = display.Capture(kScreenWidth / kShrink, kScreenHeight / kShrink); }
  // `offset` is in virtual pixels from the middle of the screen.
  int RedAt(Vec2 offset) const {
    // Turns y round, because offsets go up and bitmap rows go down. With the middle at (540, 960),
    // the offset (190, 170) becomes (182.5, 197.5) in the shrunken picture.
    const Vec2 pixel = (middle + offset * Vec2(1, -1)) / float{kShrink};
    return picture.At(ToInt(pixel.x), ToInt(pixel.y)).r;
  }

  Display display;
  Bitmap picture;
};

TEST_F(UiDrawingTest, FillsShowTheirShareAndAreClamped) {
  Show(R"(<Node name="A"><Rect size="400"/><Image sprite="UI/Kit/white"/></Node>)");
  const struct {
    FillMode mode;
    float fill, start;
    const char* lit;  // the quarters, clockwise from the top right
  } kCases[] = {
      {FillMode::Right, 0.5f, 0, "..##"},           {FillMode::Down, 0.5f, 0, "#..#"},
      {FillMode::Clockwise, 0.75f, 0, "###."},      {FillMode::Clockwise, 0.5f, 270, "#..#"},
      {FillMode::Anticlockwise, 0.25f, 0, "...#"},  {FillMode::Clockwise, -1, 0, "...."},
      {FillMode::Anticlockwise, 1e30f, 45, "####"},
  };
  Image& image = *At<Image>("A");
  for (const auto& test : kCases) {
    image.fillMode = test.mode;
    image.fill = test.fill;
    image.fillStart = test.start;
    Draw();
    std::string lit;
    // Points just inside the corners of the 400 wide square, one to each quarter, in the order of
    // lit.
    for (Vec2 corner : {Vec2(190, 170), Vec2(190, -170), Vec2(-190, -170), Vec2(-190, 170)}) {
      lit += RedAt(corner) > 128 ? '#' : '.';
    }
    EXPECT_EQ(lit, test.lit);
  }
}

TEST_F(UiDrawingTest, GroupsFadeImagesOnlyWhileClippersCutEverything) {
  Show(R"(<Node pos="0 0 -3000"><Rect size="400"/><Clipper/><UiGroup alpha="0.5"/>
            <Node><Rect pos="-200 0" size="300"/><UiGroup alpha="0.5"/><Image sprite="UI/Kit/white"/></Node>
            <Node pos="200 0 0"><UiGroup alpha="0"/><SpriteRenderer sprite="UI/Kit/white" size="300"/></Node>
          </Node>
          <Node><Rect pos="0 400" size="100"/><Image sprite="UI/Kit/white"/></Node>)");
  Draw();
  // The two groups multiply: 255 * 0.5 * 0.5 is about 64.
  EXPECT_NEAR(RedAt({-150, 0}), 64, 2);
  // The sprite renderer is no Image, so the group's alpha of 0 leaves it at full red.
  EXPECT_EQ(RedAt({150, 0}), 255);
  // Both shapes reach past 200 from the middle, where the clipper ends.
  EXPECT_EQ(RedAt({-250, 0}) + RedAt({250, 0}), 0);
  EXPECT_EQ(RedAt({0, 400}), 255);
}

TEST_F(UiDrawingTest, AWholeScreenOfWidgetsTakesAFewDrawCalls) {
  Spawn(R"(<Node use="UI/Gallery"/>)");
  Step();
  const DrawStats stats = display.Draw(540, 960);
  // Without this, an almost empty gallery would pass the limit on draw calls.
  EXPECT_GT(stats.triangles, 1000);
  EXPECT_LE(stats.drawCalls, 4);
}

}  // namespace
}  // namespace engine
