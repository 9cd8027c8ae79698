/*
 * Plays fingers on a screen with a full-size pad and a button above it, and checks which node
 * hears what. PointerSpy collects the notices as text in the order they arrive, and the button
 * counts its clicks. Input passes through touches and the dispatcher to the topmost node that is
 * hit. The tests on late, faded, hidden and covered nodes check when a press may become a click.
 */
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_test.h"

namespace engine {
namespace {

// Writes down what it hears, each notice with the finger's id.
class PointerSpy final : public Component, public PressListener, public HoverListener, public DragListener {
  COMPONENT(PointerSpy)

 public:
  // Empties the record as well, so that the next check sees only later notices.
  std::string Take() { return std::exchange(heard_, {}); }
  Vec2 travelled;

  void OnPointerDown(const Pointer& p) override { Note("down", p); }
  void OnPointerUp(const Pointer& p) override { Note("up", p); }
  void OnPointerClick(const Pointer& p) override { Note("click", p); }
  void OnPointerEnter(const Pointer& p) override { Note("enter", p); }
  void OnPointerExit(const Pointer& p) override { Note("exit", p); }
  void OnBeginDrag(const Pointer& p) override { Note("begin", p); }
  // Drag notices are summed and not written down, so the expected texts do not depend on how many
  // moves a drag took.
  void OnDrag(const Pointer& p) override { travelled += p.delta; }
  void OnEndDrag(const Pointer& p) override { Note("end", p); }
  void OnDrop(const Pointer& p) override { Note("drop", p); }

 private:
  // Finger 3 going down adds "down3 ", with a space to part it from the next.
  void Note(const char* notice, const Pointer& p) { heard_ += notice + std::to_string(p.id) + ' '; }

  std::string heard_;
};

DEFINE_COMPONENT(PointerSpy, Component);

class PointerTest : public UiTest {
 protected:
  void SetUp() override {
    Show(R"(<Node name="Pad"><Rect anchor="stretch"/><PointerSpy/></Node>
            <Node name="Fire"><Rect size="200"/><Button/></Node>
            <Node name="Decoration"><Image sprite="UI/Kit/white"/></Node>)");
    pad = At<PointerSpy>("Pad");
    At<Button>("Fire")->onClick.Add([this] { ++clicks; });
  }

  // Lies on the pad and well outside the button, which covers 100 to each side of the middle.
  const Vec2 corner{100, 100};
  Handle<PointerSpy> pad;
  int clicks = 0;
};

TEST_F(PointerTest, AShakyTapClicksAndADragDoesNot) {
  Down(corner);
  // A shift of 5 each way is still a tap, yet the pad is told of the movement.
  Up(corner + 5.0f);
  EXPECT_EQ(pad->Take(), "enter0 down0 up0 click0 exit0 ");
  EXPECT_EQ(std::exchange(pad->travelled, {}), Vec2(5)) << "a pad follows the finger from its first pixel";

  Down(corner);
  // The drag begins once on the way and takes the place of the click. The last 10 along x and 3
  // along y come with the release and count too.
  for (float x : {8, 16, 40}) Move(corner + Vec2(x, 0));
  Up(corner + Vec2(50, 3));
  EXPECT_EQ(pad->Take(), "enter0 down0 begin0 up0 drop0 end0 exit0 ");
  EXPECT_EQ(pad->travelled, Vec2(50, 3));
}

TEST_F(PointerTest, FingersAreIndependentAndTheUpGoesToThePressedNode) {
  Down(corner, 3);
  Tap("Fire");
  EXPECT_EQ(clicks, 1);
  // The finger lifts over the button, but the pad took the press, so the pad hears the end. It
  // gets no drop, as it is not the node under the finger.
  Up(middle, 3);
  EXPECT_EQ(pad->Take(), "enter3 down3 exit3 begin3 up3 end3 ");

  // The reverse: a press on the button that ends on the pad is no click.
  Down(middle);
  Up(corner);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ATapWithinOneFrameIsHeldForAFrame) {
  Input& input = Input::Get();
  // Both events arrive before the same Step. The touch must show as begun in one frame and end in
  // the next, or code that looks once a frame would miss it.
  input.FingerDown(0, middle);
  input.FingerUp(0, middle);
  Step();
  EXPECT_TRUE(input.Touches().at(0).began && !input.Touches().at(0).ended);
  Step();
  EXPECT_TRUE(PointerDispatcher::Get().IsOverUi(0));
  EXPECT_EQ(clicks, 1);
  Step();
  EXPECT_TRUE(input.Touches().empty());
}

// A thumb that a page opens under, and a press made in the moment that the page opens or while it fades in,
// were meant for what showed before: the page's button takes none of them.
TEST_F(PointerTest, AButtonTakesOnlyAPressMadeOnceItCouldBeSeen) {
  const NodeRef fire = canvas->Need("Fire");
  const Handle<UiGroup> fade = fire->Add<UiGroup>();
  fire->SetActive(false);
  // The button is hidden, so the pad takes the press; showing the button under the finger must not
  // hand it over.
  Down(middle, 1);
  fire->SetActive(true);
  Look();
  Up(middle, 1);
  EXPECT_EQ(clicks, 0) << "the press began on the pad";

  fire->SetActive(false);
  Step();
  fire->SetActive(true);
  Tap(middle);
  EXPECT_EQ(clicks, 0) << "it has only just appeared";
  Look();
  // Just below the alpha from which a control counts as seen.
  fade->alpha = Control::kSightAlpha - 0.05f;
  Tap(middle);
  EXPECT_EQ(clicks, 0) << "it is still fading in";
  Down(middle);
  // The fade is over before the finger lifts, but what counts is how the button looked when the
  // press began.
  fade->alpha = 1;
  Look();
  Up(middle);
  EXPECT_EQ(clicks, 0) << "it was fading in when the press began";
  Tap(middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, LosingTheFocusLetsGoWithoutClicking) {
  Down(middle, 0);
  Down(corner, 1);
  // The button's press is dropped and the pad's ends with an up but no click. The later Up of
  // finger 0 finds no press to finish.
  Engine::Get().SetFocus(false);
  Engine::Get().SetFocus(true);
  Up(middle, 0);
  EXPECT_EQ(pad->Take(), "enter1 down1 up1 exit1 ");
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Input::Get().Touches().size() == 2 && Input::Get().Touches()[1].ended);
}

TEST_F(PointerTest, HiddenAndDestroyedNodesHearNothingMore) {
  Down(corner);
  // Once hidden, the pad hears neither the up nor the exit.
  pad->node().SetActive(false);
  Up(corner);
  EXPECT_EQ(pad->Take(), "enter0 down0 ");

  // The handler destroys the canvas with its own button during the click. The fixture's handler
  // has counted by then, and the second tap finds no button.
  At<Button>("Fire")->onClick.Add([this] { canvas->DestroyNow(); });
  Tap(middle);
  Tap(middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, NothingIsHitBesideTheScreen) {
  // The pad now reaches from -540 to 540, so the point at -10 lies on it but beside the screen,
  // and must miss.
  At<Rect>("Pad")->SetPos({-middle.x, 0});
  EXPECT_TRUE(UiSystem::Get().Hit({10, middle.y}));
  EXPECT_FALSE(UiSystem::Get().Hit({-10, middle.y}));
}

TEST_F(PointerTest, HitsAreListedTopmostFirstAndCanBePassedOn) {
  // Of the new nodes only the hotspot is hit at the middle: it blocks touches though it is
  // transparent. The others are in a group that lets touches pass, clipped away from the middle,
  // or scaled to nothing.
  const NodeRef cover = Spawn(R"(<Node><Canvas sortingOrder="20"/>
      <Node name="Hotspot" pos="0 0 -3000"><Image color="#0000" blocksTouches="true"/></Node>
      <Node><Rect/><UiGroup blocksTouches="false"/><Node><Rect size="500"/><Button/></Node></Node>
      <Node><Rect pos="300 0" size="100"/><Clipper/><Node><Rect size="900"/><Button/></Node></Node>
      <Node scale="0"><Button/></Node>
    </Node>)");
  const std::vector<NodeRef> hits = UiSystem::Get().HitAll(middle);
  EXPECT_EQ(hits, (std::vector{cover->Need("Hotspot"), canvas->Need("Fire"), canvas->Need("Pad")}));

  Tap(middle);
  EXPECT_EQ(clicks, 0);
  // As a guide's hotspot passes a tap on: the press too, without which a click is not meant.
  PointerDispatcher::Send(hits.at(1), PressNotice::Click, {});
  EXPECT_EQ(clicks, 0);
  PointerDispatcher::Send(hits.at(1), PressNotice::Down, {});
  PointerDispatcher::Send(hits.at(1), PressNotice::Click, {});
  EXPECT_EQ(clicks, 1);

  // Puts the cover below the other canvas, so the button is topmost again.
  cover->Get<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(UiSystem::Get().Hit(middle), canvas->Need("Fire"));
}

}  // namespace
}  // namespace engine
