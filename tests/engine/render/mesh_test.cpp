/*
 * Builds meshes from short texts in the mesh language and checks their volume, triangle count,
 * bounds, colours and error messages. Most tests hand a text straight to the parser under a
 * made-up file name and look at the resulting vertices and bones. Others spawn nodes, because
 * bones, hiding and line numbers within a scene file need a renderer in a tree. Sizes are picked
 * so that the expected result can be worked out by hand.
 */
#include "engine/render/mesh.h"

#include "engine/assets/element.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class MeshTest : public EngineTest {
 protected:
  static Asset<Mesh> Make(std::string text) { return Mesh::FromFile({"Test", "Test.mesh", std::move(text)}); }

  // Right only for a closed surface whose every triangle faces outward.
  static float Volume(const Mesh& mesh) {
    // Off the origin on purpose: for a closed surface the apex makes no difference, but a missing
    // face in a plane through the apex would add nothing and go unnoticed.
    const Vec3 apex(3, 5, 7);
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position - apex; };
      volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
  }

  static void ExpectBounds(const Bounds& bounds, Vec3 min, Vec3 max) {
    EXPECT_LT(glm::distance(bounds.min, min) + glm::distance(bounds.max, max), 1e-3f);
  }
};

TEST_F(MeshTest, AReadTakesTheMeshPreparedForItsElementWhileThePreparationLives) {
  const Element gate = Element::Parse("<mesh>box 1</mesh>", "Scenes/Yard.xml");
  const Element wall = Element::Parse("<mesh>box 2</mesh>", "Scenes/Yard.xml");
  // Each composition makes a mesh of its own, so one mesh for two reads shows that it was prepared.
  EXPECT_NE(Mesh::FromElement(gate), Mesh::FromElement(gate));
  {
    // Held in a variable because the prepared mesh is handed out just as long as this lives. After
    // the closing brace, reads make new meshes again.
    const auto prepared = Mesh::Prepare(gate);
    const Asset<Mesh> first = Mesh::FromElement(gate);
    EXPECT_EQ(first, Mesh::FromElement(gate));
    EXPECT_EQ(first->indices.size(), 36u);
    // Both elements name the same file, so this shows that the prepared mesh is matched to its
    // element and not to the file.
    EXPECT_NE(Mesh::FromElement(wall), Mesh::FromElement(wall));
  }
  EXPECT_NE(Mesh::FromElement(gate), Mesh::FromElement(gate));
}

TEST_F(MeshTest, EveryPieceIsClosedAndFacesOutward) {
  // Worked volumes: taper=0 makes a pyramid, 2*3*2 / 3 = 4; mirror=xz makes four unit boxes; the
  // limb is 5 long, as its ends differ by (0, 3, 4). The bevel takes 12 * .125 off the edges and 8
  // * .104 off the corners of 8, leaving 5.667. The two extrudes give one outline in opposite
  // directions, and both must face outward.
  const std::pair<const char*, float> kVolumes[] = {
      {"box 1,2,3", 6},
      {"box 2 bevel=.5", 5.667f},
      {"box 2,3,2 taper=0", 4},
      {"box 1,2,3 along=-x lean=1,1 scale=-1,1,1", 6},
      {"box 1 at=2,0,0 mirror=xz", 4},
      {"sphere 1 sides=64", 4 * kPi / 3},
      {"sphere 1 sides=64 half along=z", 2 * kPi / 3},
      {"cylinder 1,2 sides=64 along=x", 2 * kPi},
      {"cylinder 1,2 sides=64 arc=90", kPi / 2},
      {"cone 1,3 sides=64", kPi},
      {"torus 2,.5 sides=64 rings=48", kPi * kPi},
      {"torus 2,.5 sides=64 rings=48 arc=180", kPi * kPi / 2},
      {"limb 1,1,1 1,4,5 r=1 sides=64 blunt", 5 * kPi},
      {"extrude 0,0 2,0 2,1 1,1 1,2 0,2 depth=2", 6},
      {"extrude 0,2 1,2 1,1 2,1 2,0 0,0 depth=2 along=y", 6},
  };
  for (const auto& [text, volume] : kVolumes)
    EXPECT_NEAR(Volume(*Make(text)), volume, volume * 0.01f) << text;
}

TEST_F(MeshTest, DropsOnlyTheFacesThatNoPoseCanShow) {
  // A box has 12 triangles. The box at x 1 has one face inside the larger box and loses 2. Nothing
  // goes when two boxes coincide, when the outer one is translucent or open at its ends, or when
  // the bones differ, since those can move apart.
  const std::pair<const char*, std::size_t> kTriangles[] = {
      {"group bone=A { box 2; box 1 }", 12},
      {"group bone=A { box 2; box 1 at=1,0,0 }", 22},
      {"group bone=A { box 2; box 2 }", 24},
      {"group bone=A { box 2 #ffffff80; box 1 }", 24},
      {"group bone=A { lathe 2,-2 2,2 sides=4; box 1 }", 20},
      {"box 2 bone=A; box 1 bone=B", 24},
  };
  for (const auto& [text, triangles] : kTriangles)
    EXPECT_EQ(Make(text)->indices.size() / 3, triangles) << text;
}

TEST_F(MeshTest, PlacesPieces) {
  // Group case: the box spans z 1.5 to 2.5, scaling makes it 3 to 5, and the turn about y carries
  // z onto x. Repeat case: i=0 is skipped, i=1 stands at x 2 with height 4, i=2 at x 4 with height
  // 6, so x runs from 1.5 to 4.5 and y from 0 to 6.
  const std::tuple<const char*, Vec3, Vec3> kCases[] = {
      {"box 2,4,6 base at=1,0,0", {0, 0, -3}, {2, 4, 3}},
      {"box 2,4,6 base along=z", {-1, -2, 0}, {1, 2, 6}},
      {"plane 2,4 along=x", {0, -2, -1}, {0, 2, 1}},
      {"extrude 0,0 3,0 0,1 depth=2 along=x", {-1, 0, 0}, {1, 1, 3}},
      {"group rot=0,90,0 scale=2 { box 1 at=0,0,2 }", {3, -1, -1}, {5, 1, 1}},
      {"let h=2\nbox 1,h*(i+1),1 base repeat=3 step=2,0,0 if=i>0", {1.5f, 0, -0.5f}, {4.5f, 6, 0.5f}},
      {"box 2 at=0,0,3 repeat=2 turn=0,90,0", {-1, -1, -1}, {4, 1, 4}},
  };
  for (const auto& [text, min, max] : kCases) {
    SCOPED_TRACE(text);
    ExpectBounds(Make(text)->bones[0].bounds, min, max);
  }
}

TEST_F(MeshTest, UsePassesParametersAndGradientsRunUpward) {
  WriteContent("Post.mesh", "let paint=#f00 height=1\nlet top=paint*.2\nbox 1,height,1 base paint..top");
  const Asset<Mesh> mesh = Make("use Post paint=#0f0 height=3");
  ASSERT_FALSE(mesh->vertices.empty());
  for (const MeshVertex& vertex : mesh->vertices) {
    // The top colour is worked out from the paint passed in, not from the default red: 255 * .2 =
    // 51 in green, with alpha left at 255.
    EXPECT_EQ(vertex.color, (vertex.position.y == 3 ? Rgba{0, 51, 0, 255} : Rgba{0, 255, 0, 255}));
  }
}

TEST_F(MeshTest, AScatterStaysPutUntilItsSeedChanges) {
  const auto reach = [](const std::string& text) { return Make(text)->bones[0].bounds.max; };
  const std::string rocks = "box 1 repeat=9 scatter=50,0,50";
  // Neither another piece ahead of it nor a new colour may move the scattered boxes, or editing
  // one line would shift rocks elsewhere.
  EXPECT_EQ(reach(rocks), reach("box .1\n" + rocks + " #123"));
  EXPECT_NE(reach(rocks), reach(rocks + " seed=2"));
}

TEST_F(MeshTest, MistakesNameTheirFileAndLine) {
  WriteContent("Loop.mesh", "\nuse Loop");
  WriteContent("Post.mesh", "let height=1");
  // The nested groups are empty, yet their 25 million repeats must still be refused. Messages
  // without a file name here are matched by a fragment alone.
  const std::pair<const char*, const char*> kMistakes[] = {
      {"box 1\n// note\nblob 1", "Test.mesh:3: unknown statement 'blob'"},
      {"group {\n  box 1 bevle=2\n}", "Test.mesh:2: box takes no 'bevle'"},
      {"box 1,2", "should be 3"},
      {"box 1 skin", "unknown name \"skin\""},
      {"box 1/0", "not a number"},
      {"box 1 #12345", "a colour has"},
      {"\ngroup {\nbox 1", "Test.mesh:2: this '{' is never closed"},
      {"limb 0,0,0 0,0,0 r=1", "at least 2 different points"},
      {"use Post hieght=2", "no parameter 'hieght'"},
      {"use Nothing", "neither a define nor a mesh file"},
      {"use Loop", "Loop.mesh:2: 'Loop' uses itself"},
      {"group repeat=5000 { group repeat=5000 { } }", "too many pieces"},
  };
  for (const auto& [text, message] : kMistakes) {
    try {
      Make(text);
      // Reached when no error was thrown, which is a failure too.
      ADD_FAILURE() << text;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string_view(error.what()).find(message), std::string_view::npos) << error.what();
    }
  }
  EXPECT_FALSE(Spawn("<Node>\n<MeshRenderer><mesh>\nbox 1\nblob\n</mesh></MeshRenderer></Node>"));
  EXPECT_TRUE(TakeError(".xml:4: "));
}

TEST_F(MeshTest, PiecesFollowTheirBonesAndHideWithThem) {
  const NodeRef model = Spawn(R"(<Node>
    <MeshRenderer><mesh>box 2 at=-1,0,0 bone=ArmL mirror=x</mesh></MeshRenderer>
    <Node name="Chest" pos="0 5 0"><Node name="ArmL" pos="-3 0 0"/><Node name="ArmR" pos="3 0 0"/></Node>
  </Node>)");
  const Handle<MeshRenderer> renderer = model->Get<MeshRenderer>();
  // Pieces are placed relative to their bone, and the mirrored copy goes to ArmR. ArmL at x -3
  // carries a box centred at -4, ArmR at 3 one centred at 4, so x runs from -5 to 5.
  ExpectBounds(renderer->WorldBounds(), {-5, 4, -1}, {5, 6, 1});
  model->Need("Chest/ArmL")->SetActive(false);
  model->Need("Chest/ArmR")->SetLocalEuler({0, 0, 90});
  // The hidden arm no longer counts. The turn swings the other box from beside its bone to above
  // it, centred at (3, 6, 0).
  ExpectBounds(renderer->WorldBounds(), {2, 5, -1}, {4, 7, 1});

  Spawn("<Node><MeshRenderer><mesh>box 1 bone=Tail</mesh></MeshRenderer></Node>");
  EXPECT_TRUE(TakeError("Tail"));
}

}  // namespace
}  // namespace engine
