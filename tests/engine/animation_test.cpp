/*
 * Tests Animator and ClipPlayer on clips written as text: events, rules and triggers, fades,
 * sampled tracks and error reports. The fixture writes the shared Gun set, and Model spawns a node
 * that carries the driver next to a ClipRecorder. The recorder joins what it hears into one
 * string, which tests compare whole, so a missing, doubled or misplaced event shows. Through react
 * a test can also act on the driver from inside an event.
 */
#include <functional>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class ClipRecorder : public Component, public ClipListener {
  COMPONENT(ClipRecorder)

 public:
  void OnClipEvent(const ClipEvent& event) override {
    // A named event adds its text and another kind its id, so "sound .3 $shot" with shot at 7 adds
    // "7 ".
    heard += (event.kind == ClipEvent::Kind::Named ? event.text : std::to_string(event.id)) + " ";
    // Runs after the event is written down, so a reaction that reads heard finds its own event
    // there.
    if (react) react(event.text);
  }

  Color tint;
  std::string heard;
  std::function<void(const std::string&)> react;
};
// Lists tint so that a track can write to it by name.
DEFINE_COMPONENT(ClipRecorder, Component, tint);

// Event times are fractions of the clip: .3 in Fire, which lasts .1 seconds, is 0.03 seconds at
// rate 1. Fire lists its last event first, so the expected order comes from the times and not from
// the text. Spin takes over Fire's events and speed and loops them.
constexpr char kGun[] = R"(<Animations triggers="Fire Reload TakeOut" bools="Spin" ints="Kind" floats="Rate">
  <Param name="shot" value="7"/>
  <Clip name="Idle" length="1" loop="true"/>
  <Clip name="Fire" length=".1" speed="Rate">
    event 1 done
    event 0 begin
    event .3 hit
    sound .3 $shot
  </Clip>
  <Clip name="Spin" from="Fire" loop="true"/>
  <Clip name="Reload" length="1">
    Arm: position.y 0 -2 ~linear
    event 1 loaded
  </Clip>
  <Clip name="TakeOut" length=".2">event 1 ready</Clip>
  <Go from="any" to="TakeOut" if="TakeOut Kind!=9" drop="Fire"/>
  <Go from="Idle" to="Reload" if="Reload" fade="0"/>
  <Go from="Idle" to="Fire" if="Fire"/>
  <Go from="Fire" to="Fire" if="Fire" at=".3"/>
  <Go from="any" to="Spin" if="Spin"/>
  <Go from="Spin" to="Idle" if="!Spin" at="1"/>
  <Go from="Fire Reload TakeOut" to="Idle" at="1" fade=".2"/>
</Animations>)";

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() { WriteContent("Gun.anim", kGun); }

  template <class Driver>
  Handle<Driver> Model(const std::string& clips) {
    // The driver's type name serves as its tag, so the same model can carry an Animator or a
    // ClipPlayer.
    const std::string type(Driver::kTypeName);
    model = Spawn("<Node><ClipRecorder/><" + type + ">" + clips + "</" + type + R"(>
      <Node name="Arm" pos="0 5 0"><Node name="Hand L"/><Node name="Hand R"/></Node></Node>)");
    recorder = model->Get<ClipRecorder>();
    return model->Get<Driver>();
  }
  Handle<Animator> Gun() { return Model<Animator>(R"(<clips use="Gun"/>)"); }
  float ArmHeight() const { return model->Need("Arm")->LocalPosition().y; }

  NodeRef model;
  Handle<ClipRecorder> recorder;
};

// At rate 0.05 a pass takes 60 frames, and at rate 6 one frame holds two passes; the events must
// come out the same.
TEST_F(AnimationTest, EveryPassRaisesEachEventOnceAndInOrderAtAnySpeed) {
  for (float rate : {0.05f, 0.5f, 1.0f, 3.0f, 6.0f}) {
    const auto gun = Gun();
    gun->SetFloat("Rate", rate);
    gun->SetBool("Spin", true);
    int passes = 0;
    recorder->react = [&](const std::string& event) {
      // Spin is switched off at the third hit, but its rule waits for the end of the clip, so the
      // third "done" is still heard.
      if (event == "hit" && ++passes == 3) gun->SetBool("Spin", false);
    };
    // Three passes of 0.1 seconds are 9 frames at rate 1, hence 9 / rate. The 0.01 keeps a
    // rounding error in the division from adding a frame.
    Step(static_cast<int>(std::ceil(9 / rate - 0.01f)));
    EXPECT_EQ(recorder->heard, "begin hit 7 done begin hit 7 done begin hit 7 done ") << rate;
    EXPECT_EQ(gun->CurrentClip(), "Idle") << rate;
  }
}

// At rate 0.2 Fire lasts half a second. The second Fire trigger waits until .3, where hit and 7
// are raised before the restart cuts off the first "done". Reload has no rule out of Fire, so it
// stays set until Idle is reached and then plays to "loaded".
TEST_F(AnimationTest, ALatchedTriggerWaitsForItsRuleAndLosesNoEvent) {
  const auto gun = Gun();
  gun->SetFloat("Rate", 0.2f);
  gun->SetTrigger("Fire");
  Step();
  gun->SetTrigger("Fire");
  gun->SetTrigger("Reload");
  Wait(3);
  EXPECT_EQ(recorder->heard, "begin hit 7 begin hit 7 done loaded ");
}

// A trigger takes effect after the events of the same moment, so 7 still follows hit, and the
// TakeOut rule drops the Fire trigger, so no second shot follows. Play, deactivation and
// destruction cut in at once, and 7 is lost.
TEST_F(AnimationTest, AClipInterruptedFromItsOwnEventRaisesNoMore) {
  const std::pair<std::function<void(Animator&)>, std::string> cases[] = {
      {[](Animator& gun) { gun.SetTrigger("TakeOut"), gun.SetTrigger("Fire"); }, "begin hit 7 ready "},
      {[](Animator& gun) { gun.Play("TakeOut"); }, "begin hit ready "},
      {[](Animator& gun) { gun.node().SetActive(false); }, "begin hit "},
      {[](Animator& gun) { gun.node().DestroyNow(); }, "begin hit "},
  };
  for (const auto& [interrupt, expected] : cases) {
    const auto gun = Gun();
    std::string heard;
    // A lambda cannot capture a structured binding directly in C++17, so interrupt is captured
    // under a name of its own.
    recorder->react = [&, &interrupt = interrupt](const std::string& event) {
      // Copied before the interruption, since the last case destroys the recorder with its node.
      heard = recorder->heard;
      if (event == "hit") interrupt(*gun);
    };
    gun->SetFloat("Rate", 20);  // the whole clip within one frame
    gun->SetTrigger("Fire");
    Wait(1);
    EXPECT_EQ(heard, expected);
  }
}

// Track positions add to the rest pose: the arm rests at 5, and half way through Reload the offset
// is -1, which gives 4. The rule into Reload has no fade that could blur this value.
TEST_F(AnimationTest, HoldsAtSpeedZeroThenFadesBackToRest) {
  const auto gun = Gun();
  gun->SetTrigger("Reload");
  Step(15);
  gun->speed = 0;
  Wait(2);
  EXPECT_NEAR(ArmHeight(), 4, 1e-3);
  EXPECT_EQ(recorder->heard, "");

  gun->speed = 1;
  // With the 15 frames before, this makes 32: Reload ends after 30, and two of the fade's six
  // frames have run. The arm is on its way from 3 back to 5, so the check is loose.
  Step(17);
  EXPECT_EQ(gun->CurrentClip(), "Idle");
  EXPECT_NEAR(ArmHeight(), 4, 0.5f);
  Wait(0.3f);
  EXPECT_EQ(ArmHeight(), 5);
}

// The Fire trigger is still waiting when the node goes off, as Reload has no rule for it. The arm
// is back at rest before the next step, and neither "loaded" nor "begin" comes later.
TEST_F(AnimationTest, ReactivationForgetsTheClipAndTriggers) {
  const auto gun = Gun();
  gun->SetTrigger("Reload");
  Step(10);
  gun->SetTrigger("Fire");
  model->SetActive(false);
  model->SetActive(true);
  EXPECT_EQ(ArmHeight(), 5);
  Wait(2);
  EXPECT_EQ(recorder->heard, "");
}

// The new Fire takes the place of the old one, so the set still has five clips with Fire second.
// Its own event falls in between the inherited ones, and shot="42" replaces the default 7. The
// last check loads the set again to show that the shared Fire kept its length.
TEST_F(AnimationTest, AModelReplacesOneClipOfASharedSet) {
  const auto gun = Model<Animator>(R"(<clips use="Gun" shot="42">
    <Clip name="Fire" from="Fire" length=".5">event .5 extra</Clip></clips>)");
  ASSERT_EQ(gun->Clips().size(), 5u);
  EXPECT_EQ(gun->Clips()[1]->length, 0.5f);
  gun->SetTrigger("Fire");
  Wait(1);
  EXPECT_EQ(recorder->heard, "begin hit 42 extra done ");
  EXPECT_EQ(Gun()->FindClip("Fire")->length, 0.1f);
}

// In a loop, keys without times leave room for the way back: two keys lie at 0 and .5, and the
// first returns at 1. At .625 the tint's alpha is a quarter of the way back from 1, so 0.75. The
// right hand runs half a loop ahead and so starts on the second key, with x mirrored to -3. The
// question mark lets Tail be absent.
TEST_F(AnimationTest, TracksMirrorShiftLoopAndWriteFields) {
  const auto player = Model<ClipPlayer>(R"(<clips><Clip name="Wave" length="1" loop="true">
    Hand [L|R]: position 1,2,0 3,4,0 shift .5
    Arm: position.y .25=0 .5=1 .75=1
    Arm: active 0=on .5=off
    .: ClipRecorder.tint.a 0 1 ~linear
    Tail?: scale 2
  </Clip></clips>)");
  player->ShowFrame("Wave", 0);
  EXPECT_EQ(model->Need("Arm/Hand L")->LocalPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(model->Need("Arm/Hand R")->LocalPosition(), Vec3(-3, 4, 0));
  EXPECT_NEAR(ArmHeight(), 5.5f, 1e-4);  // half way from the last key round to the first

  player->ShowFrame("Wave", 0.625f);
  EXPECT_FLOAT_EQ(ArmHeight(), 6);  // no overshoot between equal keys
  EXPECT_FALSE(model->Need("Arm")->IsActiveSelf());
  EXPECT_EQ(recorder->tint, (Color{1, 1, 1, 0.75f}));
}

// The clone shows that AddEvent changes the clips of one player only. The reaction checks that the
// last pose, 5 - 2 = 3, is already in place when the end events are raised. At time scale 0 the
// clip stands still until the player changes to the real clock, and it keeps its last pose after
// the end.
TEST_F(AnimationTest, AnAddedEndEventFiresOnceOnTheLastFrameOfThatPlayerOnly) {
  const auto player = Model<ClipPlayer>(R"(<clips use="Gun"/>)");
  const auto other = model->Clone()->Get<ClipPlayer>();
  player->AddEvent("Reload", 1, "Hide");
  EXPECT_FALSE(other->FindClip("Reload")->HasEvent("Hide"));
  recorder->react = [&](const std::string&) { EXPECT_EQ(ArmHeight(), 3); };

  Time::SetScale(0);
  player->Play("Reload");
  Wait(2);
  EXPECT_TRUE(player->IsPlaying());
  player->clock = Clock::Real;
  Step(30);
  EXPECT_FALSE(player->IsPlaying());
  Wait(1);
  EXPECT_EQ(recorder->heard, "loaded Hide ");
  EXPECT_EQ(ArmHeight(), 3);
}

// The top of a holder 100 high is at 50, and half way through the slide 150 is left, which makes
// 200. With the height at 400 the top is at 200 and the finished slide adds 0, so the same number
// shows that the offset follows the new layout.
TEST_F(AnimationTest, AUiNodeSlidesRelativeToWhereItsLayoutPutsIt) {
  const NodeRef screen = Spawn(R"(<Node><Canvas/>
    <ClipPlayer autoPlay="true"><clips><Clip name="In" length="1">Panel: pos.y 300 0 ~linear</Clip></clips></ClipPlayer>
    <Node name="Holder"><Rect size="100 100"/><Node name="Panel"><Rect anchor="top" size="10 10"/></Node></Node>
  </Node>)");
  Step(15);
  EXPECT_NEAR(screen->Need("Holder/Panel")->LocalPosition().y, 200, 0.01f);
  screen->Need<Rect>("Holder")->SetHeight(400);
  Wait(1);
  EXPECT_NEAR(screen->Need("Holder/Panel")->LocalPosition().y, 200, 0.01f);
}

TEST_F(AnimationTest, MistakesAreReportedWithTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"Arm: rotate 1 2", "Bad.anim:3: "},
      {"Arm: scale .5=1 .2=2", "Bad.anim:3: "},
      {"event 2 late", "Bad.anim:3: "},
      {"Leg: scale 1 2", "no node 'Leg'"},
      {".: ClipRecorder.size 1", "no field ClipRecorder.size"},
      {R"(</Clip><Go from="A" to="B" if="X"/><Clip name="B" length="1">)",
       "Bad.anim:3: <Go>: the parameter 'X'"},
  };
  for (const auto& [line, message] : cases) {
    WriteContent("Bad.anim", "<Animations>\n<Clip name='A' length='1'>\n" + line + "\n</Clip></Animations>");
    Restart();
    Spawn(R"(<Node><ClipRecorder/><Animator><clips use="Bad"/></Animator><Node name="Arm"/></Node>)");
    EXPECT_TRUE(TakeError(message)) << line;
  }
}

}  // namespace
}  // namespace engine
