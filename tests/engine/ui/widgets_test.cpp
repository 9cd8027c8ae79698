/*
 * Drives the widgets of the UI/Gallery layout with simulated fingers and keys, then checks their
 * state, their screen areas and the callbacks they raised. SetUp shows the gallery and makes it
 * the root for paths, so "../" reaches its siblings under the real canvas. The finger helpers run
 * a frame after each event, so a check that follows sees its effect. Steps within a test build on
 * the state that earlier steps left behind.
 */
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_test.h"

namespace engine {
namespace {

class WidgetsTest : public UiTest {
 protected:
  void SetUp() override {
    Show(R"(<Node name="G" use="UI/Gallery"/>)");
    // From here on canvas is the gallery node, so deactivating it or adding a group to it leaves
    // the outer canvas node as it was.
    canvas = canvas->Need("G");
    list = At<ScrollView>("List");
  }

  Handle<ScrollView> list;
};

TEST_F(WidgetsTest, EveryTextOfTheGalleryFitsAndHasItsGlyphs) {
  for (const Handle<Text>& text : canvas->GetAllInTree<Text>()) {
    EXPECT_FALSE(text->Overflows() || text->LacksGlyph()) << text->node().Path();
  }
}

TEST_F(WidgetsTest, AButtonHasAnIconBesideItsTextOnlyWhenGivenOne) {
  EXPECT_FALSE(canvas->Find("Buttons/Play/Icon"));
  EXPECT_NEAR(AreaOf("Buttons/Play/Text").Centre().x, AreaOf("Buttons/Play").Centre().x, 0.01);
  EXPECT_GT(AreaOf("Buttons/Buy/Text").min.x, AreaOf("Buttons/Buy/Icon").max.x);
}

TEST_F(WidgetsTest, ButtonsDipAndIgnoreTapsWhenLockedOrBehindAPopup) {
  const Handle<Button> play = At<Button>("Buttons/Play");
  int clicks = 0;
  play->onClick.Add([&] { ++clicks; });
  // Game time stands still, yet the dip must rise and fall, so it cannot depend on scaled time.
  Time::SetScale(0);
  const Vec2 point = AreaOf("Buttons/Play").Centre();
  Down(point);
  EXPECT_EQ(play->Dip(), 1);
  Up(point);
  Step(10);
  EXPECT_EQ(play->Dip(), 0);

  // Three taps are blocked in three ways: by the button's own flag, by a group above it and by a
  // popup. The first two blocks are lifted before the next is tried, so each is tested alone. The
  // one click counted comes from the press above.
  play->interactable = false;
  Tap(point);
  play->interactable = true;
  canvas->Add<UiGroup>()->interactable = false;
  Tap(point);
  canvas->Get<UiGroup>()->interactable = true;
  canvas->Need("Popup")->SetActive(true);
  Tap(point);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TabsExcludeEachOtherWhileALoneToggleFlips) {
  std::string changes;
  At<Toggle>("Tabs/Tasks")->onChanged.Add([&](bool on) { changes += on ? "+tasks" : "-tasks"; });
  At<Toggle>("Tabs/Shop")->onChanged.Add([&](bool on) { changes += on ? "+shop" : "-shop"; });
  Tap("Tabs/Shop");
  Tap("Tabs/Shop");
  At<Toggle>("Tabs/Tasks")->SetOn(true);
  // The tab that goes off reports before the one that comes on. The second tap on Shop adds
  // nothing, because tapping the selected tab leaves it on.
  EXPECT_EQ(changes, "-tasks+shop-shop+tasks");
  EXPECT_FALSE(canvas->Need("Tabs/Shop/On")->IsActiveSelf());

  Tap("Options/Switch");
  // The switch starts on, and without a group a tap may turn it off.
  EXPECT_FALSE(At<Toggle>("Options/Switch")->IsOn());
}

TEST_F(WidgetsTest, ASliderClampsAndItsKnobFollowsTheFinger) {
  const Handle<Slider> slider = At<Slider>("Options/Slider");
  std::vector<float> values;
  slider->onChanged.Add([&](float value) { values.push_back(value); });
  slider->SetRange(20, 60);
  for (float value : {99.0f, 61.0f, NAN}) slider->SetValue(value);
  // Four calls give three reports: the new range lifts the value to 20, 99 is clamped to 60, 61 is
  // clamped to the same 60 and stays silent, and NAN falls to the minimum.
  EXPECT_EQ(values, (std::vector<float>{20, 60, 20}));

  const Vec2 quarter = AreaOf("Options/Slider/Travel").At({0.25f, 0.5f});
  Down(AreaOf("Options/Slider").Centre());
  Move(quarter + Vec2(0, 300));
  // A quarter of the way through the range is 20 + 0.25 × 40 = 30. The finger being 300 off to the
  // side of the track does not matter.
  EXPECT_NEAR(slider->Value(), 30, 0.01);
  EXPECT_NEAR(AreaOf("Options/Slider/Travel/Knob").Centre().x, quarter.x, 0.01);
  // The progress bar takes no touches itself, so the hit lands on the node behind it.
  EXPECT_EQ(UiSystem::Get().Hit(AreaOf("Options/Progress").Centre()), canvas->Need("Options"));
  Up(quarter);

  // A press made as the slider appears was meant for what showed before: nor does its drag move it.
  const NodeRef options = canvas->Need("Options");
  options->SetActive(false);
  Step();
  options->SetActive(true);
  // There is no Look() before this press, so the slider has not been in sight long enough. Had the
  // drag counted, the value would be 20 + 0.75 × 40 = 50.
  Down(AreaOf("Options/Slider").Centre());
  Move(AreaOf("Options/Slider/Travel").At({0.75f, 0.5f}));
  EXPECT_NEAR(slider->Value(), 30, 0.01);
}

TEST_F(WidgetsTest, ADropdownListsItsOptionsOverEverythingUntilOneIsChosen) {
  const Handle<Dropdown> dropdown = At<Dropdown>("Options/Language");
  std::vector<int> values;
  dropdown->onChanged.Add([&](int value) { values.push_back(value); });
  Tap("Options/Language");
  Look();
  EXPECT_NEAR(AreaOf("../DropdownOverlay/List").Size().x, AreaOf("Options/Language").Size().x, 0.01);
  Tap("../DropdownOverlay/List/Item1");
  EXPECT_EQ(At<Text>("Options/Language/Label")->text, "简体中文");

  Tap("Options/Language");
  Look();
  // The tap lands on the switch's place while the list is open. It closes the list and goes no
  // further, so the switch stays on.
  Tap("Options/Switch");
  EXPECT_TRUE(At<Toggle>("Options/Switch")->IsOn());
  EXPECT_FALSE(canvas->Find("../DropdownOverlay"));

  Tap("Options/Language");
  // The overlay lies outside the gallery node and would stay on screen unless the dropdown closed
  // it when deactivated.
  canvas->SetActive(false);
  Step();
  EXPECT_FALSE(canvas->Find("../DropdownOverlay"));
  dropdown->SetValue(7);
  // The 1 comes from tapping Item1 and the 2 from SetValue(7), clamped to the last option. Closing
  // the list without a choice reports nothing.
  EXPECT_EQ(values, (std::vector{1, 2}));
}

TEST_F(WidgetsTest, AnInputFieldEditsWholeCharactersWhileSelected) {
  const Handle<InputField> field = At<InputField>("Options/Name");
  field->maxLength = 4;
  Input& input = Input::Get();
  Tap("Options/Name");
  input.Type("12关卡5");
  input.PressKey(Key::Backspace);
  input.PressKey(Key::Enter);
  input.Type("x");
  Step();
  // The limit of 4 drops the 5, Backspace removes the whole of 卡 rather than one of its bytes, and
  // Enter ends the editing, so x is ignored. All of this arrives before a single Step, so the
  // order of text and keys within a frame has to be kept.
  EXPECT_EQ(At<Text>("Options/Name/Text")->text, "12关");
}

TEST_F(WidgetsTest, ADragFromAButtonScrollsTheListAndAFlickGlidesToItsEnd) {
  bool wasClicked = false;
  At<Button>("List/Viewport/Content/Third/Go")->onClick.Add([&] { wasClicked = true; });
  const Vec2 start = AreaOf("List/Viewport/Content/Third/Go").Centre();
  Down(start);
  for (float y : {40, 80, 120}) Move(start + Vec2(y / 2, y));
  // The content follows the finger by the full 120, with nothing lost to telling a drag from a
  // tap, and the sideways 60 is dropped.
  EXPECT_EQ(list->content->Pos(), Vec2(0, 120));
  Up(start + Vec2(60, 120));
  Wait(3);
  EXPECT_FALSE(wasClicked);
  // The list is let go while moving and glides on to its end, where the vertical scroll is 0.
  EXPECT_NEAR(list->Scroll().y, 0, 1e-4);
}

TEST_F(WidgetsTest, AListPulledPastItsEndResistsAndSpringsBack) {
  const Vec2 start = AreaOf("List").At({0.5f, 0.9f});
  Down(start);
  Move(start - Vec2(0, 400));
  Wait(0.5f);
  // While the finger holds a pull of 400, the content gives way by more than 50 but by less than
  // half the pull.
  EXPECT_LT(list->content->Pos().y, -50);
  EXPECT_GT(list->content->Pos().y, -200);
  Up(start - Vec2(0, 400));
  Wait(1);
  // The comparison is exact: the spring has to settle on 0, not merely come near it.
  EXPECT_EQ(list->content->Pos().y, 0);
}

TEST_F(WidgetsTest, ScrollingFromCodeIsClampedAndCountsNewRows) {
  list->content->SetPos({0, 3000});
  Step();
  EXPECT_NEAR(AreaOf("List/Viewport/Content").min.y, AreaOf("List").min.y, 0.01);

  // With the gallery inactive and no Step after the clone, SetScroll has to take the new row into
  // account by itself. The -2 is clamped to the end, which must now be the end of that row.
  canvas->SetActive(false);
  Node& content = list->content->node();
  const NodeRef row = content.Child(0)->Clone(&content);
  list->SetScroll({0, -2});
  EXPECT_NEAR(row->Get<Rect>()->ScreenArea().min.y, AreaOf("List").min.y + 16, 0.01);
}

}  // namespace
}  // namespace engine
