/*
 * Covers how events are delivered by name or key, what a failing callback stops and how
 * subscriptions are undone. Callbacks of the fixture append to trace, whose final text shows who
 * was called and in what order. Subscribing on a bus returns a receipt for Unsubscribe, while a
 * register drops what was subscribed through it on Clear or when it dies. The last test shows that
 * Subject follows other rules than the buses during a delivery.
 */
#include "framework/core/events/game_eventor.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/events/subject.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

// The members are public because test bodies are subclasses that form &EventTest::A, which the
// language does not allow for a protected member of the base.
class EventTest : public engine::EngineTest {
 public:
  void A() { trace += 'A'; }
  void B() { trace += 'B'; }
  void Named(const std::string& name, const EventBase&) { trace += name; }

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
    // The throw ends the delivery of "inner" before B, but the outer delivery goes on to A. The
    // failing callback stays subscribed, so the second round reports it again.
    EXPECT_TRUE(TakeError("[Error]:SEventSystem.Publish event inner err: broken \n "));
  }
  EXPECT_EQ(trace, "AA");
}

TEST_F(EventTest, ANameKeepsOneCallbackTypeUntilItIsEmptied) {
  const auto plain = bus.Subscribe("e", this, &EventTest::A);
  const auto texts = [&](std::string_view text, int count) {
    trace += std::string(text) + std::to_string(count);
  };
  // The first callback fixed the type for this name, so this one is refused. Handing the resulting
  // receipt to Unsubscribe must not remove the callback that is there.
  bus.Unsubscribe(bus.Subscribe("e", texts));
  EXPECT_TRUE(TakeError("can't combine two deferent delegate!  source "));
  // Arguments that do not fit the callback type are reported, and A is not called.
  bus.Publish("e", "x", 1);
  EXPECT_TRUE(TakeError("SEventSystem.Publish event e err: "));
  bus.Publish("e");

  // With its last callback gone, the name is free to take another type.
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
  // Of A, B, A the last A goes, which leaves "AB"; removing the entry that the receipt came from
  // would leave "BA".
  bus.Unsubscribe(first);
  bus.Unsubscribe({});
  bus.Publish("");
  EXPECT_EQ(trace, "AB");
}

TEST_F(EventTest, AReceiptUndoesASubscriptionOnlyOnItsOwnBus) {
  // Every bus holds the same callback under the same name, so only where a receipt came from tells them apart.
  const GameEventor::Callback named(this, &EventTest::Named);
  SEventSystem first;
  SEventSystem second;
  SubscribeSystem<std::string> keyed;
  GameEventor eventor;
  struct Bus {
    std::function<EventBus::ReceiptInfo()> subscribe;
    std::function<void(const EventBus::ReceiptInfo&)> unsubscribe;
    std::function<void()> publish;
  };
  const auto plain = [&](SEventSystem& bus) {
    return Bus{[&] { return bus.Subscribe("e", named); }, [&](const auto& receipt) { bus.Unsubscribe(receipt); },
               [&] { bus.Publish("e", std::string("e"), EventBase()); }};
  };
  const std::vector<Bus> buses = {
      plain(first),
      plain(second),
      {[&] { return keyed.Subscribe("e", named); }, [&](const auto& receipt) { keyed.Unsubscribe(receipt); },
       [&] { keyed.Publish("e", std::string("e"), EventBase()); }},
      {[&] { return eventor.Subscribe("e", named); }, [&](const auto& receipt) { eventor.Unsubscribe(receipt); },
       [&] { eventor.Publish("e", EventBase()); }},
  };
  std::vector<EventBus::ReceiptInfo> receipts;
  for (const Bus& bus : buses) receipts.push_back(bus.subscribe());
  // Offers each bus the receipts of the other three, 12 attempts in all. None may remove anything,
  // so the four callbacks all still run.
  for (size_t from = 0; from < buses.size(); ++from) {
    for (size_t to = 0; to < buses.size(); ++to) {
      if (from != to) buses[to].unsubscribe(receipts[from]);
    }
  }
  for (const Bus& bus : buses) bus.publish();
  EXPECT_EQ(trace, "eeee");

  for (size_t own = 0; own < buses.size(); ++own) buses[own].unsubscribe(receipts[own]);
  for (const Bus& bus : buses) bus.publish();
  // Each bus has now taken back its own receipt, so the second round of publishing adds nothing.
  EXPECT_EQ(trace, "eeee");
}

TEST_F(EventTest, ADeliveryReachesThoseWhoWereThereWhenItBegan) {
  SEventRegister subscriptions(bus);
  // In the middle of a delivery this removes both subscriptions and adds B. A was there at the
  // start and is still called, while B has to wait for the next publish.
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
  // The temporary register dies at the end of this statement and takes its subscription along, so
  // the publish below reaches nobody.
  SEventRegister().Subscribe("e", this, &EventTest::B);
  SEventSystem::Instance().Publish("e");

  auto owned = std::make_unique<SEventSystem>();
  SEventRegister survivor(*owned);
  // Destroys the bus from inside its own delivery. A must still be reached, and Clear has to cope
  // with a bus that no longer exists.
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
  // Each key type has an instance of its own, so this 1 does not reach the subscriber of kOne,
  // although both have the same number.
  SubscribeSystem<int>::Instance().Publish(1);
  SubscribeSystem<Key>::Instance().Publish(Key::kOne);

  EventRegister named;
  named.Subscribe("hit", [&](const std::string& name, const EventBase& payload) {
    // Casting to a reference throws when the payload has another type, so EventInt below ends as a
    // reported error instead of being misread.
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
  // The dead observer is passed over. leaver then removes itself during the walk, the list closes
  // up, and skipped misses this code. The next call reaches it, hence sums of 1 and 10.
  subject.Notify(1);
  subject.Notify(10);
  EXPECT_EQ(leaver.sum, 1);
  EXPECT_EQ(skipped.sum, 10);
}

}  // namespace
}  // namespace vantrobe
