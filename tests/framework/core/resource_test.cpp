/*
 * Runs the resource code against two small XML assets that the fixture writes as content. Scene
 * loads, unloads and preloads take effect only as Step advances frames, so the tests check state
 * both before and after stepping. The fixture's callbacks record their order in a string and keep
 * a reference to the first root of the loaded scene, which shows when that copy is hidden or
 * destroyed. Pools, version strings and clip lengths are checked too.
 */
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/resources/resource_preloader.h"
#include "framework/core/resources/scene_assist.h"
#include "framework/core/util/korvel_utils.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

class ResourceTest : public EngineTest {
 protected:
  ResourceTest() {
    ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
    WriteContent("Scenes/Yard.xml",
                 R"(<Node><Node name="Wall"/><Node name="Secret" active="false"/></Node>)");
    WriteContent("Things/Crate.xml", R"(<Node pos="5 0 0" rot="0 90 0" scale="2"/>)");
  }

  // The mark is added when the callback runs, not when the request is made, so trace gives the
  // order of completion. The reference is fetched anew, since a reloaded scene has new nodes.
  void Request(char mark, bool hide) {
    scenes.LoadAsync("Yard", hide, [this, mark] {
      trace += mark;
      wall = scenes.GetScene("Yard")->Roots().front();
    });
  }

  SceneAssist scenes;
  std::string trace;
  NodeRef wall;
};

TEST_F(ResourceTest, ACopySitsOnItsParentWhateverTheTemplateSays) {
  const NodeRef parent = Spawn(R"(<Node pos="0 3 0"/>)");
  const NodeRef crate = ResourceManager::instance().Instantiate({"Things", "Crate"}, parent);
  // The template's position, rotation and scale are all dropped: the copy's matrix equals the
  // parent's, so its local transform is the identity.
  EXPECT_EQ(crate->WorldMatrix(), parent->WorldMatrix());
  EXPECT_FALSE(ResourceManager::instance().GetAudioClip("Things", "Crate"));
  EXPECT_TRUE(TakeError("load audio clip failed by name Crate"));
}

TEST_F(ResourceTest, ASceneIsSharedUntilItsLastUserLeaves) {
  Request('a', false);
  Request('b', true);
  EXPECT_EQ(trace, "");
  Step(2);
  EXPECT_EQ(trace, "ab");
  // Both requests share one load, and the later one asked to hide the scene.
  EXPECT_FALSE(wall->IsActiveSelf());

  scenes.SetVisible("Yard", true);
  Request('c', true);
  // The scene is already loaded, so the callback runs inside the call, with no step between.
  EXPECT_EQ(trace, "abc");
  EXPECT_TRUE(WasLogged("on scene Yard load ref=3"));
  // Secret is inactive in its own XML, and showing the scene does not switch it on.
  EXPECT_FALSE(scenes.GetScene("Yard")->Roots().back()->IsActiveSelf());

  // Three requests need three unloads. After two the wall is still active; the third hides it at
  // once, and stepping then destroys it.
  scenes.UnloadAsync("Yard");
  scenes.UnloadAsync("Yard");
  Step(2);
  EXPECT_TRUE(wall->IsActiveSelf());
  scenes.UnloadAsync("Yard");
  EXPECT_FALSE(wall->IsActiveSelf());
  Step(2);
  EXPECT_FALSE(wall);
  scenes.SetVisible("Yard", true);
}

TEST_F(ResourceTest, ARequestDuringAnUnloadGetsTheNewCopy) {
  // With 0 frames the unload arrives while the load is pending, with 2 after it has finished.
  for (const int frames_before_unload : {0, 2}) {
    trace.clear();
    scenes.LoadAsync("Yard", false);
    Step(frames_before_unload);
    scenes.UnloadAsync("Yard");
    Request('a', false);
    Request('b', false);
    EXPECT_EQ(trace, "");
    Step(4);
    EXPECT_EQ(trace, "ab");
    EXPECT_TRUE(wall && wall->IsActiveSelf());
    // One unload for each of the two requests, so that the next round starts without users.
    scenes.UnloadAsync("Yard");
    scenes.UnloadAsync("Yard");
    Step(2);
  }
}

TEST_F(ResourceTest, PoolsOutliveTheActiveScene) {
  Request('a', false);
  Step(2);
  scenes.SetActive("Yard");
  // Created while Yard is the active scene, this node goes away with it; the pooled one made next
  // does not.
  const NodeRef loose = Node::Create("Loose");
  const NodeRef pooled = PoolManager::GetOrCreate("Things", "Crate");
  scenes.UnloadAsync("Yard");
  Step(2);
  EXPECT_FALSE(loose);
  EXPECT_TRUE(pooled);
  PoolManager::Clear();
}

TEST_F(ResourceTest, EachPreloadRunsFromZeroToOne) {
  ResourcePreloader preloader(std::make_shared<ResourceLoader>());
  for (int round = 0; round < 2; ++round) {
    preloader.Preload({{"Things", "Crate"}, {"Scenes", "Yard"}});
    // Two assets give steps of one half. The second round starts over, as isDone is false again
    // right after Preload.
    for (const float expected : {0.5f, 1.0f}) {
      EXPECT_FALSE(preloader.isDone());
      Step(2);
      preloader.Tick();
      EXPECT_EQ(preloader.Progress(), expected);
    }
    EXPECT_TRUE(preloader.isDone());
  }
}

TEST_F(ResourceTest, VersionsCompareByNumbers) {
  // As text 1.2.10 would sort before 1.2.9. With equal leading parts, the longer version is the
  // greater.
  EXPECT_TRUE(VersionInfo::IsVersionGreaterThan("1.2.10", "1.2.9"));
  EXPECT_TRUE(VersionInfo::IsVersionGreaterThan("1.2.0", "1.2"));
  EXPECT_FALSE(VersionInfo::IsVersionGreaterThan("1.2", "1.2.0"));

  const VersionInfo written{7, "1.1", "2.0"};
  VersionInfo read;
  read.ParseFrom(written.ToString());
  // The number fails to parse, and the values read before must stay.
  read.ParseFrom("caption seven 3 4");
  EXPECT_TRUE(TakeError("seven"));
  EXPECT_TRUE(read.IsSameWith(written));
}

TEST_F(ResourceTest, AClipLengthComesFromTheFirstMatch) {
  const auto animator = Spawn(R"(<Node name="Arms"><Animator><clips>
      <Clip name="ReloadLong" length="2"/><Clip name="Reload" length="1"/></clips></Animator></Node>)")
                            ->Get<Animator>();
  // ReloadLong comes first and contains the name, so its length 2 wins; the other function wants
  // the exact name. The 9 is the fallback, returned for Fire.
  EXPECT_EQ(KorvelUtils::GetAnimLength(animator, "Reload", 9), 2);
  EXPECT_EQ(KorvelUtils::GetAnimationClipLength(animator, "Reload"), 1);
  EXPECT_EQ(KorvelUtils::GetAnimLength(animator, "Fire", 9), 9);
  EXPECT_TRUE(TakeError("GetAnimLength failed " + animator->node().name + " anim: Fire"));
}

}  // namespace
}  // namespace vantrobe
