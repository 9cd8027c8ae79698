#include "framework/core/events/game_eventor.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/events/subject.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

class EventTest : public engine::EngineTest {
 public:
  void A() { trace += 'A'; }
  void B() { trace += 'B'; }

  SEventSystem bus;
  std::string trace;
};

TEST_F(EventTest, AFailureEndsOnlyItsOwnDelivery) {
  bus.Subscribe("inner", [] { throw std::runtime_error("broken"); });
  bus.Subscribe("inner", this, &EventTest::B);
  bus.Subscribe("outer", [&] { bus.Publish("inner"); });
  bus.Subscribe("outer", this, &EventTest::A);
  for (int round = 0; round < 2; ++round) {
    bus.Publish("outer");
    EXPECT_TRUE(TakeError("[Error]:SEventSystem.Publish event inner err: broken \n "));
  }
  EXPECT_EQ(trace, "AA");
}

TEST_F(EventTest, ANameKeepsOneCallbackTypeUntilItIsEmptied) {
  const auto plain = bus.Subscribe("e", this, &EventTest::A);
  const auto texts = [&](std::string_view text, int count) {
    trace += std::string(text) + std::to_string(count);
  };
  bus.Unsubscribe(bus.Subscribe("e", texts));
  EXPECT_TRUE(TakeError("can't combine two deferent delegate!  source "));
  bus.Publish("e", "x", 1);
  EXPECT_TRUE(TakeError("SEventSystem.Publish event e err: "));
  bus.Publish("e");

  bus.Unsubscribe(plain);
  bus.Subscribe("e", texts);
  bus.Publish("e", "x", 1);
  bus.Publish("e", std::string("y"), 2);
  EXPECT_EQ(trace, "Ax1y2");
}

TEST_F(EventTest, AReceiptRemovesTheLastEqualCallback) {
  const auto first = bus.Subscribe("", this, &EventTest::A);
  bus.Subscribe("", this, &EventTest::B);
  bus.Subscribe("", this, &EventTest::A);
  bus.Unsubscribe(first);
  bus.Unsubscribe({});
  bus.Publish("");
  EXPECT_EQ(trace, "AB");
}

TEST_F(EventTest, ADeliveryReachesThoseWhoWereThereWhenItBegan) {
  SEventRegister subscriptions(bus);
  subscriptions.Subscribe("e", [&] {
    subscriptions.Clear();
    bus.Subscribe("e", this, &EventTest::B);
  });
  subscriptions.Subscribe("e", this, &EventTest::A);
  bus.Publish("e");
  EXPECT_EQ(trace, "A");
  bus.Publish("e");
  EXPECT_EQ(trace, "AB");
}

TEST_F(EventTest, RegistersAndBusesMayDieInEitherOrder) {
  SEventRegister().Subscribe("e", this, &EventTest::B);
  SEventSystem::Instance().Publish("e");

  auto owned = std::make_unique<SEventSystem>();
  SEventRegister survivor(*owned);
  survivor.Subscribe("e", [&] { owned.reset(); });
  survivor.Subscribe("e", this, &EventTest::A);
  owned->Publish("e");
  survivor.Clear();
  EXPECT_EQ(trace, "A");
}

TEST_F(EventTest, OlderBusesAreSeparateAndKeepTheirPayloads) {
  enum class Key { kOne = 1 };
  Subscriber<Key> keyed;
  keyed.Subscribe(Key::kOne, this, &EventTest::A);
  SubscribeSystem<int>::Instance().Publish(1);
  SubscribeSystem<Key>::Instance().Publish(Key::kOne);

  EventRegister named;
  named.Subscribe("hit", [&](const std::string& name, const EventBase& payload) {
    trace += name + dynamic_cast<const EventString&>(payload).value;
  });
  EventString text;
  text.value = "!";
  GameEventor::Instance().Publish("hit", text);
  GameEventor::Instance().Publish("hit", EventInt());
  EXPECT_TRUE(TakeError("SubscribeSystem.Publish event hit err: "));
  EXPECT_EQ(trace, "Ahit!");
}

TEST(SubjectTest, WalksTheLiveListAndForgetsTheDead) {
  struct Observer : IObserver {
    void Receive(ISubject& subject, int code) override {
      sum += code;
      if (leaves) subject.RemoveObserver(this);
    }
    int sum = 0;
    bool leaves = false;
  } leaver, skipped;
  leaver.leaves = true;
  auto dead = std::make_unique<Observer>();

  Subject subject;
  for (Observer* observer : {dead.get(), &leaver, &skipped}) subject.AddObserver(observer);
  dead.reset();
  subject.Notify(1);
  subject.Notify(10);
  EXPECT_EQ(leaver.sum, 1);
  EXPECT_EQ(skipped.sum, 10);
}

}  // namespace
}  // namespace vantrobe
