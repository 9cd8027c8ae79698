/*
 * Pins down how nodes live: the order of component hooks, deferred destruction, handles that
 * outlive their target, parenting, routines and scene loading. Probes write their hooks into one
 * shared trace, which tests empty before the part they want to compare. Much of the work is
 * queued, so the Step calls are part of what is tested: checks before a step show what has not
 * happened yet, and those after it what the frame did.
 */
#include "engine/scene/world.h"

#include "engine/render/mesh_renderer.h"
#include "tests/engine/scene/probe.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using NodeTest = EngineTest;

TEST_F(NodeTest, HooksComeInOrderAndStartWaitsForTheFirstActivation) {
  Probe::TakeTrace();
  const NodeRef root =
      Spawn(R"(<Node><Probe label="a"/><Node name="B" active="false"><Probe label="b"/></Node></Node>)");
  // Both probes are created, but the one under the inactive node is not enabled.
  EXPECT_EQ(Probe::TakeTrace(), "a.created b.created a.enabled ");
  Step();
  EXPECT_EQ(Probe::TakeTrace(), "a.start a.update a.after ");

  root->Find("B")->SetActive(true);
  root->SetActive(false);
  root->SetActive(false);
  // B was switched on and its root off again before any frame ran, so b has still not started. The
  // second deactivation adds no hooks.
  Step();
  EXPECT_EQ(Probe::TakeTrace(), "b.enabled a.disabled b.disabled ");

  root->SetActive(true);
  // Destruction waits until the frame has run, so start, update and after still come first. a does
  // not start a second time.
  root->Destroy();
  Step();
  EXPECT_EQ(Probe::TakeTrace(),
            "a.enabled b.enabled b.start a.update b.update a.after b.after "
            "a.disabled b.disabled a.destroyed b.destroyed ");
}

TEST_F(NodeTest, AStaleHandleTestsFalseAndThrowsEvenWhenItsSlotIsReused) {
  const NodeRef node = Node::Create("Doomed");
  const Handle<Probe> probe = node->Add<Probe>();
  node->Destroy();
  node->Destroy();
  // Destroy merely marks the node, and twice is harmless; the handle holds until the step carries
  // it out.
  EXPECT_TRUE(node);
  Step();
  // A new node and probe may take the freed slots, and the old handles must not resolve to them.
  Node::Create("Next")->Add<Probe>();

  EXPECT_FALSE(node);
  EXPECT_EQ(node, NodeRef());
  EXPECT_THROW(node->Position(), StaleHandle);
  EXPECT_THROW(probe->IsRunning(), StaleHandle);
  EXPECT_THROW(NodeRef()->Position(), StaleHandle);
}

TEST_F(NodeTest, ATreeCanBeDestroyedFromInsideAnyOfItsHooks) {
  const int before = World::Get().CountNodes();
  for (const std::string_view fatal : {"enabled", "start", "update", "after", "disabled", "destroyed"}) {
    SCOPED_TRACE(fatal);
    // Starts inactive so that react can be set before the enabled hook comes.
    const NodeRef root =
        Spawn(R"(<Node active="false"><Node name="A"><Probe/><Probe label="late"/></Node></Node>)");
    const NodeRef child = root->Find("A");
    child->Get<Probe>()->react = [=](std::string_view hook) {
      // Destroying the tree sets off more hooks, disabled and destroyed among them, which come
      // back here. The test of root stops a second call once the handle is stale.
      if (hook == fatal && root) root->DestroyNow();
    };
    Probe::TakeTrace();
    root->SetActive(true);
    Step();
    // In the disabled and destroyed rounds nothing has fallen yet, since those hooks need a
    // destruction to set them off.
    if (child) child->Destroy();
    Step(2);
    EXPECT_FALSE(root);
    EXPECT_NE(Probe::trace.find("late.destroyed"), std::string::npos);
    // The first and the last match are the same, so the hook came exactly once.
    EXPECT_EQ(Probe::trace.find("late.destroyed"), Probe::trace.rfind("late.destroyed"));
    EXPECT_EQ(World::Get().CountNodes(), before);
  }
}

TEST_F(NodeTest, AFailingHookIsLoggedAndTheOthersStillRun) {
  const NodeRef root = Spawn(R"(<Node><Probe label="a"/><Probe label="b"/></Node>)");
  root->Get<Probe>()->react = [](std::string_view hook) {
    // Using an empty handle throws, which makes this hook fail.
    if (hook == "update") NodeRef()->Destroy();
  };
  Step();
  EXPECT_TRUE(TakeError("Probe on Spawned1(Clone) failed: use of a missing engine::Node"));
  EXPECT_NE(Probe::TakeTrace().find("b.update"), std::string::npos);
}

TEST_F(NodeTest, ReparentingKeepsEitherTheWorldOrTheLocalPlacement) {
  const NodeRef parent = Spawn(R"(<Node pos="10 0 0" rot="0 90 0" scale="2"/>)");
  const NodeRef node = Spawn(R"(<Node pos="0 0 1"/>)");
  node->SetParent(parent, Keep::Local);
  // Local z 1 is doubled by the parent's scale and turned onto x: 10 + 2 = 12.
  EXPECT_LT(glm::distance(node->Position(), Vec3(12, 0, 0)), 1e-4);

  // Without a second argument the world placement is kept, so the parent's turn and scale pass
  // into the node's local values.
  node->SetParent({});
  EXPECT_LT(glm::distance(node->LocalPosition(), Vec3(12, 0, 0)), 1e-4);
  EXPECT_LT(glm::distance(node->Forward(), kRight), 1e-4);
  EXPECT_EQ(node->LocalScale(), Vec3(2));

  node->SetParent(parent);
  // A node cannot go under its own descendant, which would close a loop.
  EXPECT_THROW(parent->SetParent(node), std::logic_error);
  parent->SetPosition({});
  // The node was at world x 12, 2 away from its parent, and keeps that offset as the parent moves
  // to the origin.
  EXPECT_LT(glm::distance(node->Position(), Vec3(2, 0, 0)), 1e-4);
}

TEST_F(NodeTest, ARoutineStepsOnceAFrameAndEndsWithADeactivation) {
  const NodeRef node = Node::Create("Host");
  int steps = 0;
  node->Add<Probe>()->StartRoutine([&] { return ++steps > 0; });
  // The first step runs inside StartRoutine itself; the two frames below add the other two.
  EXPECT_EQ(steps, 1);
  Step(2);
  EXPECT_EQ(steps, 3);
  node->SetActive(false);
  // Both calls come within one frame, yet the routine is gone: reactivation does not bring it
  // back.
  node->SetActive(true);
  Step(2);
  EXPECT_EQ(steps, 3);
}

TEST_F(NodeTest, AScenesUnloadTakesTheLooseNodesThatJoinedItAndAReloadIsANewCopy) {
  WriteContent("Scenes/Yard.xml", R"(<Node><Node name="Gate"/><Node name="Shed" active="false"/></Node>)");
  World& world = World::Get();
  const NodeRef early = Node::Create("Early");
  int loads = 0;
  world.LoadSceneAsync("Yard", [&] { ++loads; });
  EXPECT_FALSE(world.FindScene("Yard"));
  Step();
  const Handle<Scene> first = world.FindScene("Yard");
  // The roots are the children of the file's outer node, Gate and Shed. Find below passes over the
  // inactive Shed.
  EXPECT_EQ(first->Roots().size(), 2u);
  EXPECT_TRUE(world.Find("Gate"));
  EXPECT_FALSE(world.Find("Shed"));

  world.SetActiveScene(first);
  // Made while Yard is the active scene, so it belongs to Yard and goes with it. Early was made
  // before that and stays.
  const NodeRef loose = Node::Create("Loose");
  world.UnloadSceneAsync("Yard");
  // Queued behind the unload, so one step removes the old copy and brings the new one. The old
  // scene handle must not come to mean the new scene.
  world.LoadSceneAsync("Yard", [&] { ++loads; });
  Step();
  EXPECT_EQ(loads, 2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(loose);
  EXPECT_TRUE(early);
  EXPECT_TRUE(world.FindScene("Yard"));
}

TEST_F(NodeTest, ABackgroundLoadHasItsMeshesMadeAheadAndComesAFrameLaterInItsTurn) {
  WriteContent("Scenes/Yard.xml",
               R"(<Node><Node name="Gate"><MeshRenderer><mesh>box 1</mesh></MeshRenderer></Node></Node>)");
  WriteContent("Scenes/Lawn.xml", R"(<Node><Node name="Grass"/></Node>)");
  WriteContent("Scenes/Pit.xml", R"(<Node><MeshRenderer><mesh>
      box 1
      blob 1</mesh></MeshRenderer></Node>)");
  World& world = World::Get();
  std::string loaded;
  // The last argument asks for a background load, which takes an extra frame here while its mesh
  // is made.
  world.LoadSceneAsync(
      "Yard", [&] { loaded += "Y"; }, true);
  world.LoadSceneAsync("Lawn", [&] { loaded += "L"; });
  Step();
  // Lawn would be ready by now, but it was requested after Yard and waits for it.
  EXPECT_EQ(loaded, "");
  Step();
  EXPECT_EQ(loaded, "YL");
  EXPECT_EQ(world.Find("Gate")->Need<MeshRenderer>()->mesh->indices.size(), 36u);

  // A template in the cache needs nothing made.
  world.UnloadSceneAsync("Yard");
  world.LoadSceneAsync(
      "Yard", [&] { loaded += "Y"; }, true);
  // One step is enough this time, as the template and its mesh already exist.
  Step();
  EXPECT_EQ(loaded, "YLY");

  // A mistake found on the other thread is reported as any other.
  world.LoadSceneAsync(
      "Pit", [&] { loaded += "P"; }, true);
  Step(2);
  // The callback runs even though the scene could not be loaded, so a caller waiting on it is not
  // left hanging.
  EXPECT_EQ(loaded, "YLYP");
  EXPECT_TRUE(TakeError("Scenes/Pit.xml:3: "));
  EXPECT_TRUE(TakeError("cannot load the scene Scenes/Pit"));
}

}  // namespace
}  // namespace engine
