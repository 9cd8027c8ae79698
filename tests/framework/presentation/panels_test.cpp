/*
 * Follows panels through opening and closing by a trace that their hooks write into. Opening a
 * panel first closes the one that is open at the same order, so the sequence of hooks across two
 * panels matters as much as that within one. Here `a` closes over a clip of one second, while `b`
 * and `c` have no animation to wait for.
 */
#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/panels/ui_base.h"
#include "framework/presentation/panels/ui_mananger.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

std::string trace;
std::string TakeTrace() { return std::exchange(trace, {}); }

class TracedPanel : public UIBase {
 public:
  // The letter is also the panel's number at the manager, which is why Open('c') reaches c and a
  // second 'a' is refused as 97.
  TracedPanel(char letter, const char* layout, int order) : letter_(letter) {
    Init(letter, "Panels", layout, order);
  }
  bool IsShown() const { return node()->IsActiveSelf(); }

 private:
  void Note(const char* hook) const { trace += std::string(1, letter_) + "." + hook + " "; }
  void OnCreate() override { Note("create"); }
  void OnOpen() override { Note("open"); }
  void OnOpenComplete() override { Note("opened"); }
  void OnClose() override { Note("close"); }
  void OnCloseComplete() override { Note("closed"); }
  void OnHide() override { Note("hide"); }

  char letter_;
};

class PanelsTest : public EngineTest {
 protected:
  PanelsTest() {
    WriteContent("Panels/Plain.xml", "<Node/>");
    WriteContent("Panels/Animated.xml",
                 R"(<Node><UIAnimPlayer openAnim="In" closeAnim="Out"/><ClipPlayer><clips>
      <Clip name="In" length=".5" loop="true">.: scale 0 1</Clip>
      <Clip name="Out" length="1">event .5 CloseComplete</Clip>
    </clips></ClipPlayer></Node>)");
    ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
    panels.Init(Spawn("<Node><Canvas/></Node>"));
    a.Open();
    Wait(2);
  }

  UIMananger& panels = UIMananger::instance();
  // Members are built before the constructor's body, so the panels register before the manager has
  // its root or their layouts are written. A layout is needed only when its panel is first opened.
  TracedPanel a{'a', "Animated", 5}, b{'b', "Plain", 5}, c{'c', "Plain", 1};
};

TEST_F(PanelsTest, APanelWaitsForItsOrdersPreviousOneToReportItsClose) {
  EXPECT_EQ(TakeTrace(), "a.create a.open a.opened ");
  b.Open();
  EXPECT_EQ(TakeTrace(), "b.create a.close ");
  EXPECT_TRUE(b.is_open() && !b.IsShown() && !a.is_open());
  // The clip of `a` reports CloseComplete halfway through its second. At 0.7 seconds `b` has
  // therefore been let in while `a` still shows, and at 1.2 the clip has ended and `a` is hidden.
  Wait(0.7f);
  EXPECT_EQ(TakeTrace(), "b.open b.opened a.closed ");
  EXPECT_TRUE(a.IsShown() && b.IsShown());
  Wait(0.5f);
  EXPECT_EQ(TakeTrace(), "a.hide ");
  EXPECT_FALSE(a.IsShown() || a.IsOpeningOrClosing() || b.IsOpeningOrClosing());
}

TEST_F(PanelsTest, ASecondCloseReplacesTheCallbackAndAnOpenCancelsTheClose) {
  TakeTrace();
  a.Close([] { trace += "first "; });
  a.Close([] { trace += "second "; });
  Wait(2);
  EXPECT_EQ(TakeTrace(), "a.close a.close second a.closed a.hide ");

  a.Open();
  a.Close([] { trace += "never "; });
  a.Open();
  Wait(2);
  EXPECT_EQ(TakeTrace(), "a.open a.close a.open a.opened ");
  EXPECT_TRUE(a.IsShown());
}

TEST_F(PanelsTest, AnOpenPanelReopensAndANewOneClosesWithoutANode) {
  TakeTrace();
  a.Open();
  Wait(2);
  EXPECT_EQ(TakeTrace(), "a.close a.closed a.hide a.open a.opened ");
  EXPECT_TRUE(a.is_open() && a.IsShown());

  // c was never opened and has no node, so no hook runs and the callback comes without a wait.
  c.Close([] { trace += "callback "; });
  EXPECT_EQ(TakeTrace(), "callback ");
}

TEST_F(PanelsTest, APanelClosedWhileItWaitsStaysHidden) {
  b.Open();
  b.Close();
  Wait(2);
  EXPECT_FALSE(b.is_open() || b.IsShown());
}

TEST_F(PanelsTest, OrdersAreStackedByNumberAndPopBringsAGroupBack) {
  panels.Open('c');
  EXPECT_EQ(c.node()->Parent()->name, "order_1_root");
  EXPECT_LT(c.node()->Parent()->SiblingIndex(), a.node()->Parent()->SiblingIndex());

  panels.StackAll();
  // This second call stacks an empty group, as everything is closed by then. The first Pop
  // therefore brings back nothing, and the second one brings back a and c.
  panels.StackAll();
  panels.Pop();
  EXPECT_FALSE(a.is_open() || c.is_open());
  panels.Pop();
  EXPECT_TRUE(a.is_open() && c.is_open() && !b.is_open());

  TracedPanel twin('a', "Plain", 2);
  EXPECT_TRUE(TakeError("ui register failed, 97 already exist!"));
  UIBase().Open();
  EXPECT_TRUE(TakeError("ui can't open, it's not inited!"));
}

}  // namespace
}  // namespace vantrobe
