/*
 * Checks where rectangles, grids and stacks end up, in virtual pixels on a screen of 1080 by 1920
 * with y going up. The tests show a piece of markup, change a node or component and compare screen
 * areas or positions with values worked out by hand. Many of them read the area without a Step in
 * between, so the layout has to be brought up to date when it is asked for.
 */
#include "engine/ui/grid_layout.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsPlaceRectanglesEvenOnInactiveNodes) {
  // A stretched margin runs left, bottom, right, top: 10 20 30 40 leaves x from 10 to 1050 and y
  // from 20 to 1880. A negative size is taken off the anchored span, so -80 leaves 1000 of 1080.
  const struct {
    const char* rect;
    Vec2 min, max;
  } kCases[] = {
      {R"(size="200 100")", {440, 910}, {640, 1010}},
      {R"(anchor="top-left" pivot="top-left" pos="10 -20" size="200 100")", {10, 1800}, {210, 1900}},
      {R"(anchor="stretch" pivot="0 1" margin="10 20 30 40")", {10, 20}, {1050, 1880}},
      {R"(anchor="stretch-bottom" pivot="bottom" size="-80 100")", {40, 0}, {1040, 100}},
      {R"(anchor="0.5 0 1 0.25")", {540, 0}, {1080, 480}},
  };
  for (const auto& test : kCases) {
    Show(std::string(R"(<Node name="A" active="false"><Rect )") + test.rect + "/></Node>");
    EXPECT_TRUE(Covers(AreaOf("A"), test.min, test.max)) << test.rect;
    // A fresh clone of an inactive node must give the same area straight away.
    EXPECT_TRUE(Covers(canvas->Need("A")->Clone(canvas)->Get<Rect>()->ScreenArea(), test.min, test.max))
        << test.rect;
  }
}

TEST_F(LayoutTest, NodePositionAndAnchoredPositionFollowEachOther) {
  Show(
      R"(<Node name="Box"><Rect size="400 400"/><Node name="A"><Rect anchor="top" size="10"/></Node></Node>)");
  const Handle<Rect> rect = At<Rect>("Box/A");
  // The top anchor lies 200 above the middle of the box, so -50 from it is 150 in local terms.
  rect->SetPos({5, -50});
  EXPECT_EQ(rect->node().LocalPosition(), Vec3(5, 150, 0));

  rect->node().SetLocalPosition({0, 100, -3000});
  const NodeRef copy = rect->node().Clone(canvas->Need("Box"));
  EXPECT_EQ(rect->Pos(), Vec2(0, -100));

  // The anchor moves up to 300, and the offset of -100 is kept, which gives 200. The clone follows
  // as well, and the depth of -3000 stays.
  At<Rect>("Box")->SetHeight(600);
  EXPECT_EQ(rect->node().LocalPosition(), Vec3(0, 200, -3000));
  EXPECT_EQ(copy->LocalPosition(), Vec3(0, 200, -3000));
}

TEST_F(LayoutTest, ReparentingKeepsThePlaceOnScreenOrTheOffsetFromTheAnchor) {
  Show(R"(<Node name="Box"><Rect pos="100 0" size="400 400"/>
            <Node name="A"><Rect anchor="top" pos="0 -50" size="20"/></Node>
            <Node name="B"><Rect anchor="top" pos="0 -50" size="20"/></Node>
          </Node>)");
  // The middle of A is at (640, 1110) and stays there. B keeps its offset of -50, now from the top
  // of the canvas, so its middle moves to (540, 1870).
  canvas->Need("Box/A")->SetParent(canvas, Keep::World);
  canvas->Need("Box/B")->SetParent(canvas, Keep::Local);
  Step();
  EXPECT_TRUE(Covers(AreaOf("A"), {630, 1100}, {650, 1120}));
  EXPECT_TRUE(Covers(AreaOf("B"), {530, 1860}, {550, 1880}));
}

TEST_F(LayoutTest, ScreenPointsConvertThroughAMovedCanvasAndATurnedNode) {
  Show(R"(<Node name="A" rot="0 0 90" scale="2"><Rect size="100 40"/></Node>)");
  canvas->SetPosition({7, 8, 9});
  canvas->SetLocalScale(Vec3(0.01f));
  // Undoing the turn of 90 degrees brings 60 up to 60 along x, and the scale of 2 halves it to 30.
  // The canvas's own position and scale must not matter.
  EXPECT_LT(glm::distance(At<Rect>("A")->ScreenToLocal(middle + Vec2(0, 60)), Vec2(30, 0)), 0.01f);
}

TEST_F(LayoutTest, AGridClosesUpRoundHiddenItemsAndFreezesWhenDisabled) {
  Show(R"(<Node name="Grid">
            <Rect anchor="top-left" pivot="top-left" size="230 0"/>
            <GridLayout cell="100 50" spacing="10" padding="10" fit="height"/>
            <Node name="A"><Rect/></Node><Node name="B"><Rect/></Node><Node name="C"><Rect pivot="0 0"/></Node>
          </Node>)");
  // Two cells fill the width: 10 + 100 + 10 + 100 + 10 is 230. C starts the second row, whose top
  // is 1920 - 10 - 50 - 10 = 1850. Its different pivot must not shift it.
  EXPECT_TRUE(Covers(AreaOf("Grid/C"), {10, 1800}, {110, 1850}));
  EXPECT_EQ(At<Rect>("Grid")->Height(), 130);

  // C moves up beside B, and one row needs a height of 10 + 50 + 10 = 70.
  canvas->Need("Grid/A")->SetActive(false);
  EXPECT_TRUE(Covers(AreaOf("Grid/C"), {120, 1860}, {220, 1910}));
  EXPECT_EQ(At<Rect>("Grid")->Height(), 70);

  // A disabled grid leaves its items where they are, even when B goes.
  At<GridLayout>("Grid")->SetEnabled(false);
  canvas->Need("Grid/B")->SetActive(false);
  Step();
  EXPECT_TRUE(Covers(AreaOf("Grid/C"), {120, 1860}, {220, 1910}));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOnePass) {
  Show(R"(<Node name="List">
            <Rect anchor="top" pivot="top" size="300 0"/>
            <ColumnLayout spacing="10" stretch="true" fit="height"/>
            <Node name="Back"><Rect anchor="stretch"/><OutsideLayout/></Node>
            <Node name="Words"><Rect/><Text size="40" lineSpacing="1"/><FitText fit="height"/></Node>
            <Node name="Row"><Rect/><RowLayout spacing="20" fit="height"/>
              <Node name="A"><Rect size="50 30"/></Node><Node name="B"><Rect size="30 60"/></Node>
            </Node>
          </Node>)");
  // The words wrap to two lines of 40 in a width of 300. The row then starts at 1920 - 80 - 10 =
  // 1830 and is 60 high, as its tallest item, so the list ends at 1770.
  At<Text>("List/Words")->text = "Monsters everywhere";
  EXPECT_TRUE(Covers(AreaOf("List/Row/A"), {490, 1785}, {540, 1815}));
  // Back lies outside the column and covers the whole list, so it takes up no room of its own.
  EXPECT_TRUE(Covers(AreaOf("List/Back"), {390, 1770}, {690, 1920}));
}

}  // namespace
}  // namespace engine
