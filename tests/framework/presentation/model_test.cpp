/*
 * Drives a model that carries effect players, mount points and a clip, and checks mainly what
 * becomes visible at its Arm/Tip node. Effects are started by number, either through the manager
 * or by a line of the clip, and run out as Wait lets time pass.
 */
#include <algorithm>

#include "engine/animation/clip_player.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/model/action_eventor.h"
#include "framework/presentation/model/attach_point_map.h"
#include "framework/presentation/model/effect_player.h"
#include "framework/presentation/model/effect_player_copy_helper.h"
#include "framework/presentation/model/effect_player_manager.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

// The values are the ids of the EffectPlayers in the layout below.
enum Effect { kTimed = 1, kReused, kReusedAndTimed };

class ModelTest : public EngineTest {
 protected:
  ModelTest() {
    ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
    WriteContent("Fx/Spark.xml", "<Node/>");
    model = Spawn(R"(<Node><EffectPlayerManager/><ActionEventor/>
      <EffectPlayer id="1" playPos="Arm/Tip" effectPath="Fx" effectPreferb="Spark" lifeTime="1" mutexIDs="2"/>
      <EffectPlayer id="2" playPos="Arm/Tip" effectPath="Fx" effectPreferb="Spark" isReuse="true"/>
      <EffectPlayer id="3" playPos="Arm/Tip" effectPath="Fx" effectPreferb="Spark" isReuse="true" enableReplay="true" lifeTime="1"/>
      <AttachPointMap><attach_points key="tip" point="Arm/Tip"/><attach_points key="Arm" point="Arm"/></AttachPointMap>
      <ClipPlayer><clips><Clip name="Wave" length=".2">effect .2 1
        event 1 Done</Clip></clips></ClipPlayer>
      <Node name="Arm"><Node name="Tip"/></Node></Node>)");
    effects = model->Get<EffectPlayerManager>();
  }

  // Counts active children only, so an instance that is kept but hidden does not count.
  int Shown() const { return std::ranges::count_if(model->Find("Arm/Tip")->Children(), &Node::IsActiveSelf); }

  NodeRef model;
  Handle<EffectPlayerManager> effects;
};

TEST_F(ModelTest, EffectsAreReusedOrSpawnedAndStopTheirExclusives) {
  effects->PlayEffect(kReused);
  effects->PlayEffect(kReused);
  EXPECT_EQ(Shown(), 1);
  // Effect 1 names 2 in its mutexIDs, so its start hides the reused instance: three plays show
  // three, not four. StopEffect leaves these to run out their lifetime of one second.
  for (int i = 0; i < 3; ++i) effects->PlayEffect(kTimed);
  effects->StopEffect(kTimed);
  EXPECT_EQ(Shown(), 3);
  Wait(1);
  EXPECT_EQ(Shown(), 0);

  effects->PlayEffect(kReused);
  EXPECT_EQ(model->Find("Arm/Tip")->ChildCount(), 1);
  effects->StopEffectForever(kReused);
  effects->PlayEffect(kReused);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(ModelTest, AReusedEffectForgetsAnInstanceThatWentBackAndATimerSurvivesTheModel) {
  effects->PlayEffect(kReusedAndTimed);
  Wait(1);
  // Effect 3 has lost its instance to its lifetime by now, and effect 1 may be given the same one.
  // Had effect 3 kept hold of it, the two plays could share one node and only one would show.
  effects->PlayEffect(kTimed);
  effects->PlayEffect(kReusedAndTimed);
  EXPECT_EQ(Shown(), 2);
  model->Destroy();
  Wait(2);
}

TEST_F(ModelTest, ClipEventsAreRelayedOnlyWhileEnabled) {
  const Handle<ActionEventor> relay = model->Get<ActionEventor>();
  std::string heard;
  relay->onAnimEvent = [&](const std::string& name) {
    // The callback clears the member it is called from and then still uses its captures, so the
    // relay has to keep the called function alive until it returns.
    relay->onAnimEvent = nullptr;
    heard += name;
  };
  for (const bool isEnabled : {false, true}) {
    relay->enableAnimEvent = isEnabled;
    model->Get<ClipPlayer>()->Play("Wave");
    Wait(0.5f);
    EXPECT_EQ(heard, isEnabled ? "Done" : "");
    EXPECT_EQ(Shown(), isEnabled ? 1 : 0);
  }
}

TEST_F(ModelTest, TheAuthorsToolsCopyEffectsByPathAndConvertMountPoints) {
  const NodeRef other =
      Spawn(R"(<Node><EffectPlayer id="9"/><Node name="Arm"><Node name="Tip"/></Node></Node>)");
  const auto helper = other->Add<EffectPlayerCopyHelper>();
  helper->copyFrom = model;
  helper->Copy();
  EXPECT_TRUE(WasLogged("copy complete, total copied 3"));
  EXPECT_EQ(other->Get<EffectPlayer>()->playPos, other->Find("Arm/Tip"));

  const auto points = model->Get<AttachPointMap>();
  points->AttachesToStringMaps();
  points->StringMapsToAttaches();
  // The round trip sorts the points by key: "Arm" comes before "tip", though the layout lists it
  // second.
  EXPECT_EQ(points->attach_points.front().key, "Arm");
  EXPECT_EQ(points->Get("tip"), model->Find("Arm/Tip"));
  EXPECT_FALSE(points->Get("Tip"));
}

}  // namespace
}  // namespace vantrobe
