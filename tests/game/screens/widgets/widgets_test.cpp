/*
 * Drives the small interface widgets through real frames and simulated touches, then reads back
 * their texts, scroll positions and callback counts. OnScreen puts a widget on a canvas around the
 * middle of the screen, and Hold and Drag press at that same point, so the tests need no
 * coordinates of their own. Several tests set the time scale to zero to show that a widget does
 * not depend on game time.
 */
#include "engine/core/device_clock.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/widgets/count_down_text.h"
#include "framework/presentation/widgets/long_press_listener.h"
#include "framework/presentation/widgets/number_changer.h"
#include "game/screens/widgets/center_on_item.h"
#include "game/screens/widgets/change_number.h"
#include "game/screens/widgets/repeat_button.h"
#include "game/screens/widgets/scroll_page_tool.h"
#include "game/screens/widgets/ui_effect.h"
#include "tests/support/engine_test.h"

namespace tolvane {
namespace {

class WidgetTest : public EngineTest {
 protected:
  const Vec2 kMiddle{540, 960};

  // Returns the first node of the given XML, not the canvas around it, after one frame has passed.
  NodeRef OnScreen(const std::string& xml) {
    const NodeRef canvas = Spawn(R"(<Node pos="540 960 0" layer="UI"><Canvas/>)" + xml + "</Node>");
    Step();
    return canvas->Child(0);
  }

  void Hold(float seconds) {
    Input::Get().FingerDown(0, kMiddle);
    Wait(seconds);
    Input::Get().FingerUp(0, kMiddle);
    Step();
  }

  // The travel is spread evenly over the frames, so fewer frames mean a faster swipe: 250 pixels
  // in 6 frames move about 42 a frame, in 30 frames about 8. The last second lets the page come to
  // rest before the test reads it.
  void Drag(float pixels, int frames) {
    Input::Get().FingerDown(0, kMiddle);
    for (int frame = 1; frame <= frames; ++frame) {
      Input::Get().FingerMove(0, kMiddle + Vec2(pixels * frame / frames, 0));
      Step();
    }
    Input::Get().FingerUp(0, kMiddle + Vec2(pixels, 0));
    Wait(1);
  }
};

TEST_F(WidgetTest, ACountGoesInTenStepsAndTheLaterOneHasTheLastWord) {
  const NodeRef node = OnScreen(R"(<Node name="N"><Text/><ChangeNumber/></Node>)");
  const Handle<Text> text = node->Get<Text>();
  UIAnimManager::instance().TextAnim(text, 0, 25);
  // The first of the ten steps shows inside the call itself: a tenth of 25 is 2.5, shown as 2.
  // Below, 100 to 40 begins at 94 in the same way, while the first count is still at 20, and the
  // older count must not write over the newer one.
  EXPECT_EQ(text->text, "2");
  Step(14);
  EXPECT_EQ(text->text, "20");
  UIAnimManager::instance().TextAnim(text, 100, 40);
  EXPECT_EQ(text->text, "94");
  Step(16);
  EXPECT_EQ(text->text, "40");
}

TEST_F(WidgetTest, ANumberSlidesFromWhatItsTextShows) {
  const NodeRef node =
      OnScreen(R"(<Node name="N"><Text text="1,000"/><NumberChanger change_time="1" num_txt="."/></Node>)");
  const auto changer = node->Get<NumberChanger>();
  // The text holds a thousands separator, so the parser that understands commas must be set before
  // the first change. As the text already stands for 1000, changing to 1000 completes within the
  // call.
  changer->parser = NumberChanger::CommaNumStrParser;
  int completions = 0;
  changer->ChangeTo(1000, [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  changer->ChangeTo(1003, [&] { ++completions; });
  Step(15);
  EXPECT_EQ(node->Get<Text>()->text, "1001");
  Wait(2);
  EXPECT_EQ(node->Get<Text>()->text, "1003");
  EXPECT_EQ(completions, 2);
}

TEST_F(WidgetTest, ACountdownFollowsTheDeviceClockWhileTheGameIsPaused) {
  DeviceClock::Simulate(1'800'000'000);
  const NodeRef node = OnScreen(R"(<Node name="N"><Text/><CountDownText/></Node>)");
  const auto countdown = node->Get<CountDownText>();
  int completions = 0;
  countdown->onComplete = [&] { ++completions; };
  // With game time stopped only the device clock can move the countdown: 75 s less the 10 s shift
  // leaves 65 s, shown as 01:05.
  Time::SetScale(0);
  countdown->CountDown(75, false);
  DeviceClock::Shift(10);
  Step();
  EXPECT_EQ(node->Get<Text>()->text, "01:05");
  // The clock jumps far past the end and three frames follow, so a completion repeated on each
  // frame would be counted.
  DeviceClock::Shift(1000);
  Step(3);
  EXPECT_EQ(completions, 1);

  // A countdown of zero shows its text and completes inside the call, without waiting for a frame.
  countdown->CountDown(0, true);
  EXPECT_EQ(node->Get<Text>()->text, "0");
  EXPECT_EQ(completions, 2);
}

TEST_F(WidgetTest, AnEffectIsMadeOnceAndItsFirstTimerHolds) {
  ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
  WriteContent("Effects/UI/Blink.xml", "<Node/>");
  const NodeRef root = Node::Create("Root");
  const UIEffect& effects = UIEffect::instance();
  const NodeRef effect = effects.Show(root, "Blink", 1);
  Wait(0.6f);
  // The second call comes at 0.6 s and gets the same node back. Its 5 s do not extend the first
  // timer: at 1.2 s the effect is already hidden.
  EXPECT_EQ(effects.Show(root, "Blink", 5), effect);
  Wait(0.6f);
  EXPECT_FALSE(effect->IsActiveSelf());
  EXPECT_FALSE(effects.Show(root, "Missing"));
  EXPECT_TRUE(TakeError("Missing"));

  // The timer must not outlive the node.
  effects.Show(root, "Blink", 1);
  root->Destroy();
  Wait(2);
}

TEST_F(WidgetTest, ALongPressRepeatsAndIsNoClick) {
  const NodeRef node = OnScreen(R"(<Node name="N"><Rect size="200"/><LongPressRepeater/></Node>)");
  int clicks = 0, repeats = 0;
  node->Get<LongPressListener>()->onClick = [&] { ++clicks; };
  node->Get<LongPressRepeater>()->onRepeat = [&] { ++repeats; };
  Time::SetScale(0);
  Hold(0.7f);
  Hold(1.5f);
  // The two holds together give one click and three repeats. The extra second would reveal repeats
  // that went on after the finger was lifted.
  Wait(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(repeats, 3);
}

TEST_F(WidgetTest, AOnceOnlyRepeatButtonFiresOnceAHoldEvenIfItHidesItself) {
  const NodeRef node =
      OnScreen(R"(<Node name="N"><Rect size="200"/><RepeatButton invokeOnce="true"/></Node>)");
  int presses = 0;
  // The handler hides the button on the second press only. The 0.05 s hold is too short to fire,
  // the next hold makes 1, the one after makes 2 and hides the button while it is held, and after
  // reactivation the last makes 3.
  node->Get<RepeatButton>()->onPress.Add([&] { node->SetActive(++presses != 2); });
  Hold(0.05f);
  EXPECT_EQ(presses, 0);
  Hold(1);
  EXPECT_EQ(presses, 1);
  Hold(1);
  node->SetActive(true);
  Hold(1);
  EXPECT_EQ(presses, 3);
}

TEST_F(WidgetTest, PagesTurnByASwipeOrALongDragAndOtherwiseSpringBack) {
  const NodeRef node = OnScreen(R"(
    <Node name="Pager" use="UI/Kit/Pager" w="1000">
      <ScrollPageTool scrollRect="." itemConnect="Viewport/Content" pageNumText="Page" pageNextButton="Next"/>
      <Node name="Page"><Text/></Node>
      <Node name="Next"><Rect pos="0 800" size="100"/><Button/></Node>
    </Node>)");
  for (int page = 0; page < 5; ++page) Rect::Of(*Node::Create("Page", node->Need("Viewport/Content")));
  const auto pager = node->Get<ScrollPageTool>();
  // Page 7 does not exist among five pages, so the pager stops at the last one, where there is no
  // next page to offer.
  pager->Open(7);
  EXPECT_EQ(node->Need<Text>("Page")->text, "5/5");
  EXPECT_FALSE(node->Need("Next")->IsActiveSelf());

  // Pages count from 0 and each drag starts where the previous one ended, so the order of the rows
  // matters. From page 4 a quick 250 turns to 3, the same distance done slowly springs back, and a
  // slow 350 is long enough to turn to 2. The last row pulls beyond the final page and stays on 4.
  const struct {
    float pixels;
    int frames, page;
  } drags[] = {{250, 6, 3}, {250, 30, 3}, {350, 30, 2}, {-250, 1, 3}, {-400, 30, 4}, {-400, 6, 4}};
  for (const auto& drag : drags) {
    Drag(drag.pixels, drag.frames);
    EXPECT_EQ(pager->GetPageNum(), drag.page) << drag.pixels << " in " << drag.frames;
    // Five pages have four gaps between them, so page 3 rests at 3 / 4 = 0.75.
    EXPECT_NEAR(pager->scrollRect->Scroll().x, drag.page / 4.0f, 1e-3);
  }

  pager->InitManager(0, 3, false);
  EXPECT_EQ(pager->GetPageNum(), 0);
  EXPECT_EQ(pager->scrollRect->Scroll().x, 0);
}

TEST_F(WidgetTest, AListCentresAnItemAsFarAsItsEndsAllow) {
  const NodeRef node =
      OnScreen(R"(<Node name="List" use="UI/Kit/ScrollView" h="600"><CenterOnItem scrollRect="."/></Node>)");
  const NodeRef content = node->Need("Viewport/Content");
  for (int row = 0; row < 20; ++row) Spawn(R"(<Node><Rect size="800 100"/></Node>)", content);
  node->Get<CenterOnItem>()->Move(content->Child(12), true);
  EXPECT_NEAR(content->Child(12)->Position().y, kMiddle.y, 0.5);
  // The first row has nothing above it to scroll in, so it cannot reach the middle and the list
  // stops at its top, where the scroll value is 1. This move takes time, while the one before was
  // finished on return.
  node->Get<CenterOnItem>()->Move(content->Child(0), false);
  Wait(0.6f);
  EXPECT_NEAR(node->Get<ScrollView>()->Scroll().y, 1, 1e-3);
}

}  // namespace
}  // namespace tolvane
