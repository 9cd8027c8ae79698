/*
 * Draws small scenes through a real display and compares single pixels or draw counts with what
 * they must be. The fixture puts a camera at z -10 looking along +z over black, and tests add
 * models, scenery or canvases in front of it. Nodes are changed between captures, and the next
 * capture has to show the change. Models marked glow give their plain colour, so exact comparison
 * works. Canvas tests step once before drawing.
 */
#include "engine/render/display.h"

#include <fmt/core.h>
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"
#include "tests/support/no_threads_to_spare.h"

namespace engine {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    camera = Spawn(
        R"(<Node pos="0 0 -10"><Camera clear="color" background="#000" layers="all -GunModel"/></Node>)");
  }

  NodeRef Model(const std::string& attributes, const std::string& mesh, NodeRef parent = {}) {
    return Spawn("<Node " + attributes + "><MeshRenderer><mesh>" + mesh + "</mesh></MeshRenderer></Node>",
                 parent);
  }
  // The colour at a virtual pixel.
  Rgba At(int x = 540, int y = 960) { return display.Capture(108, 192).At(x / 10, 191 - y / 10); }

  Display display;
  NodeRef camera;
};

TEST_F(DrawingTest, CamerasDrawTheirLayersByDepth) {
  Model("", "box 2 #f00 glow");
  Model(R"(pos="0 0 5")", "box 9 #00f glow at=0,0,5");
  // The first camera leaves this layer out, so the box stays unseen until a camera that includes
  // it appears.
  Model(R"(pos="0 0 50" layer="GunModel")", "box 4 #0f0 glow");
  EXPECT_EQ(At(), kRed);
  // It draws after the first camera and clears depth but not colour. So the green box covers the
  // nearer red one, and blue from the first camera remains where green does not reach.
  const NodeRef showcase = Spawn(R"(<Node><Camera depth="1" clear="depth" layers="GunModel"/></Node>)");
  EXPECT_EQ(At(), kGreen);
  EXPECT_EQ(At(540, 1250), kBlue);

  // With nothing to clear it, a frame must not show the one before.
  camera->SetActive(false);
  EXPECT_EQ(At(540, 1250), kBlack);
  showcase->SetActive(false);
  EXPECT_EQ(At(), kBlack);
}

TEST_F(DrawingTest, OnlyTheOutsideOfAMeshIsDrawnEvenWhenMirrored) {
  const NodeRef sheet = Model("", "plane 4,4 along=-z #f00 glow");
  EXPECT_EQ(At(), kRed);
  // A negative scale on one axis reverses the winding of the triangles. Culling must allow for
  // that, or the front of the sheet would vanish here.
  sheet->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(At(), kRed);
  sheet->SetLocalEuler({0, 180, 0});
  EXPECT_EQ(At(), kBlack);
}

TEST_F(DrawingTest, SceneryAndShadowsBatchAndWhatIsOutOfSightCostsNothing) {
  std::string props;
  for (int i = 0; i < 20; ++i) {
    // Odd i gives z 0 to 9, in front of the camera; even i gives z -40, behind it. So 10 of the 20
    // props and 10 of the 20 shadows are in sight.
    const std::string place = "<Node pos='0 0 " + std::to_string(i % 2 ? i / 2 : -40) + "'";
    props += place + "><MeshRenderer><mesh>box 1</mesh></MeshRenderer></Node>";
    Spawn(place + " use='Monsters/Shadow'/>");
  }
  Spawn("<Node><Scenery/>" + props + "</Node>");
  const DrawStats stats = display.Draw(108, 192);
  // One call for the merged props and one for the shadows.
  EXPECT_EQ(stats.drawCalls, 2);
  constexpr int kFrontsAndShadows = 10 * 2 + 10 * 2;
  EXPECT_GE(stats.triangles, kFrontsAndShadows);
  // Ten whole boxes alone would have 120 triangles. Staying below that, with the shadows counted
  // in, shows that sides turned away from the camera are left out as well.
  EXPECT_LT(stats.triangles, 10 * 12);
}

TEST_F(DrawingTest, SceneryShowsTheSideThatTheCameraHasMovedTo) {
  Spawn(R"(<Node><Scenery/><MeshRenderer><mesh>
    plane 4,4 along=-z #f00 glow; plane 4,4 along=z #0f0 glow</mesh></MeshRenderer></Node>)");
  EXPECT_EQ(At(), kRed);
  // The camera now looks back from the other side. A choice of visible sides kept from the first
  // capture would leave the green sheet out.
  camera->SetPosition({0, 0, 10});
  camera->SetLocalEuler({0, 180, 0});
  EXPECT_EQ(At(), kGreen);
}

TEST_F(DrawingTest, AStillShowsALargeSpriteSharpThoughItWasFirstDrawnAsADraft) {
  WriteContent("Halves.svg", R"(<svg width="1080" height="1920">
    <rect width="1080" height="1920" fill="#00f"/><rect width="543" height="1920" fill="#f00"/></svg>)");
  Spawn(R"(<Node><Canvas/><Node><Rect size="1080 1920"/><Image sprite="Halves"/></Node></Node>)");
  Step();
  // This first draw may use a draft of the sprite; the capture after it may not.
  display.Draw(1080, 1920);
  Bitmap still = display.Capture(1080, 1920);
  // The colours meet at x 543, so these two columns tell a sharp edge from a blurred or shifted
  // one.
  EXPECT_EQ(still.At(541, 900), kRed);
  EXPECT_EQ(still.At(544, 900), kBlue);
}

TEST_F(DrawingTest, AFrameThatCannotStartAThreadDrawsAllItsSprites) {
  WriteContent("Halves.svg", R"(<svg width="1080" height="1920">
    <rect width="1080" height="1920" fill="#00f"/><rect width="543" height="1920" fill="#f00"/></svg>)");
  WriteContent("Green.svg", R"(<svg width="8" height="8" fill="#0f0"><rect width="8" height="8"/></svg>)");
  // The large sprite would have its sharp picture made on a thread of its own, and the small one is drawn after it.
  Spawn(R"(<Node><Canvas/>
    <Node><Rect size="1080 1920"/><Image sprite="Halves"/></Node>
    <Node pos="0 400 0"><Rect size="200 200"/><Image sprite="Green"/></Node>
  </Node>)");
  Step();
  DrawStats stats;
  {
    // The guard covers the draw alone and ends before the capture below.
    const NoThreadsToSpare noThreads;
    stats = display.Draw(1080, 1920);
  }
  // Two triangles for each of the two sprites, so neither was skipped.
  EXPECT_EQ(stats.triangles, 4);
  const Bitmap still = display.Capture(1080, 1920);
  EXPECT_EQ(still.At(541, 900), kRed);
  EXPECT_EQ(still.At(544, 900), kBlue);
  // The small sprite sits 400 above the canvas centre, at 960 + 400 = 1360 from the bottom. It
  // reaches down to 1260, so row 900, which is 1020 from the bottom, still shows the large one.
  EXPECT_EQ(still.At(540, 1920 - 1360), kGreen);  // rows from the top
}

TEST_F(DrawingTest, SpritesFirstDrawnInOneFrameEachShowTheirOwnPictureAtOnce) {
  for (const auto& [name, colour] : {std::pair("Red", "#f00"), {"Green", "#0f0"}, {"Blue", "#00f"}}) {
    WriteContent(
        std::string(name) + ".svg",
        fmt::format(R"(<svg width="8" height="8" fill="{}"><rect width="8" height="8"/></svg>)", colour));
  }
  // The blue one takes a texture of its own, as its material needs.
  const NodeRef canvas = Spawn(R"(<Node><Canvas/>
    <Node pos="-360 0 0"><Rect size="360 1920"/><Image sprite="Red"/></Node>
    <Node><Rect size="360 1920"/><Image sprite="Green"/></Node>
    <Node name="Blue" pos="360 0 0"><Rect size="360 1920"/><Image sprite="Blue" material="Materials/Cracks"/></Node>
  </Node>)");
  Material::OwnCopy(canvas->Need<Image>("Blue")->material)->SetFloat("_lin", 0);
  Step();
  // No draw comes before this capture, so a picture that arrives a frame late would fail here. The
  // sprites are 360 wide and side by side; at a tenth of the size their middles are columns 18, 54
  // and 90.
  const Bitmap first = display.Capture(108, 192);
  EXPECT_EQ(first.At(18, 96), kRed);
  EXPECT_EQ(first.At(54, 96), kGreen);
  EXPECT_EQ(first.At(90, 96), kBlue);
}

TEST_F(DrawingTest, SceneryCastsShadowsFromTheMiddleQualityUp) {
  camera->Get<Camera>()->clear = Clear::Sky;
  // The light travels along (-1, 0, 1), so the shadow of the small box at (5, 0, -5) lands on the
  // wall at (0, 0, 0), the middle of the picture. The point higher up stays lit.
  Spawn(R"(<Node><Atmosphere toSun="1 0 -1"/><Scenery/>
    <MeshRenderer><mesh>box 20,20,1 at=0,0,.5; box 2 at=5,0,-5</mesh></MeshRenderer></Node>)");
  EXPECT_LT(At().r + 40, At(540, 1500).r);
  Renderer::Get().SetQuality(1);
  // At quality 1 no shadow falls, so both points of the wall look alike.
  EXPECT_EQ(At(), At(540, 1500));
}

TEST_F(DrawingTest, MaterialParametersChangeTheLookOfOneUserOnly) {
  const Handle<MeshRenderer> model = Model("", "box 4 #f00 glow")->Get<MeshRenderer>();
  model->materials = {Assets::Load<Material>("Materials/Ice")};
  EXPECT_EQ(At(), kRed);
  // The model's slot now holds a copy of its own; setting the value on the loaded asset would
  // change it for its other users too.
  Material::OwnCopy(model->materials.back())->SetFloat("_xiosan", 0);
  EXPECT_GT(At().b, At().r);
  EXPECT_EQ(Assets::Load<Material>("Materials/Ice")->GetFloat("_xiosan"), 1);

  model->materials = {Assets::Load<Material>("Materials/Blood")};
  Material::OwnCopy(model->materials.back())->SetFloat("_rate", 0.25f);
  // The change shows at the centre but not lower on the same face, so the effect covers part of
  // the model at this value.
  EXPECT_NE(At(), kRed);
  EXPECT_EQ(At(540, 620), kRed);
}

TEST_F(DrawingTest, ACanvasDrawsSpritesUprightAndModelsInTreeOrder) {
  WriteContent("Flag.svg", R"(<svg width="33" height="20" fill="#f00">
    <rect width="33" height="10"/><rect y="10" width="33" height="10" fill="#00f"/></svg>)");
  const NodeRef canvas = Spawn(R"(<Node><Canvas/>
    <Node name="Flag"><Rect size="1080 1920"/><Image sprite="Flag"/></Node></Node>)");
  // As the later sibling it is drawn over the flag, whatever its z. Moved to index 0 it is drawn
  // first and the flag covers it.
  const NodeRef model = Model(R"(pos="0 0 500")", "box 200 #0f0 glow", canvas);
  Step();
  EXPECT_EQ(At(1075, 1915), kRed);
  EXPECT_EQ(At(0, 0), kBlue);
  EXPECT_EQ(At(540, 1000), kGreen);
  model->SetSiblingIndex(0);
  EXPECT_EQ(At(540, 1050), kRed);

  // A reference, because the assignment and OwnCopy below must reach the field of the image
  // itself.
  Asset<Material>& material = canvas->Need<Image>("Flag")->material;
  material = Assets::Load<Material>("Materials/Spotlight");
  const auto spotlight = Material::OwnCopy(material);
  // Measured from the canvas centre: (540 - 300, 960 + 500) = (240, 1460). The second point
  // checked lies 140 higher, outside the 100 set below.
  spotlight->SetVector("_Center", {-300, 500, 0, 0});
  spotlight->SetFloat("_Slider", 100);
  EXPECT_EQ(At(240, 1460), kBlack);
  EXPECT_EQ(At(240, 1600), kRed);
}

}  // namespace
}  // namespace engine
