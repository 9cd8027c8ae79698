/*
 * Drives the desktop implementations of the Java bridge, the store and the address opener through
 * the interfaces that callers use, and checks what they answer and when. The host object sets up
 * the other side, such as stock, failures and Java methods, and the replies come back later
 * through Mailbox or the heard list. Tests therefore step or wait between a request and its
 * result, and some look before stepping to show that nothing came early.
 */
#include "engine/host/desktop/desktop_host.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class Mailbox final : public Component, public JavaMessageReceiver {
  COMPONENT(Mailbox)

 public:
  // The return value tells the sender whether the message was taken. Refusing other methods is
  // what makes 'onParcel' show up in the log.
  bool OnJavaMessage(std::string_view method, const std::string& text) override {
    if (method == "onPost") letters.push_back(text);
    return method == "onPost";
  }
  Lines letters;
};
DEFINE_COMPONENT(Mailbox, Component);

class DesktopHostTest : public EngineTest {
 protected:
  // Each callback appends to heard, so one comparison checks both the outcomes and their order.
  // The callbacks capture this and write to the fixture's list.
  void OpenStore() {
    Store::Get().Initialize(
        {{"gems", ProductKind::Consumable, {{"GooglePlay", "play.gems"}}}, {"sold out"}},
        {[this] { heard.push_back("open"); }, [this](StoreStartFailure) { heard.push_back("closed"); },
         [this](const StoreProduct& product) {
           heard.push_back(product.storeSpecificId + " " + product.transactionId);
         },
         [this](const StoreProduct&, PurchaseFailure reason) { heard.emplace_back(NameOf(reason)); }});
  }

  DesktopHost& host = DesktopHost::Get();
  Lines heard;
};

TEST_F(DesktopHostTest, JavaAnswersCallsAtOnceAndSendsMessagesLaterEvenInAPause) {
  const auto mailbox = Node::Create("Door")->Add<Mailbox>();
  host.java.Define("Postman", "ring", [](const JavaArguments& arguments) {
    // Sent first but delayed by 0.2 s, so it must arrive after the undelayed message below. The
    // order of arrival follows the delay, not the order of sending.
    DesktopJava::Send("Door", "onPost", "second", 0.2f);
    DesktopJava::Send("Door", "onPost", "first");
    DesktopJava::Send("Door", "onParcel");
    DesktopJava::Send("Nowhere", "onPost");
    return arguments.at(0);
  });
  // With game time stopped, the 0.2 s delay can only run out on real time.
  Time::SetScale(0);

  JavaBridge& java = JavaBridge::Get();
  const JavaObject postman = java.NewObject("Postman", {java.CurrentActivity()});
  EXPECT_EQ(JavaResult<int>(java.Call(postman, "ring", {2, "loudly", {}})), 2);
  // A method that was not defined yields the default value, while a call on an empty object
  // throws.
  EXPECT_FALSE(JavaResult<bool>(java.CallStatic("Postman", "undefined")));
  EXPECT_THROW(java.Call({}, "ring"), std::runtime_error);
  EXPECT_EQ(host.java.calls.Count("Postman.ring(2, loudly, null)"), 1);
  // The call has already returned its result, yet no letter has come: messages wait for a later
  // frame.
  EXPECT_EQ(mailbox->letters, Lines{});

  Wait(0.3f);
  EXPECT_EQ(mailbox->letters, (Lines{"first", "second"}));
  EXPECT_TRUE(WasLogged("'Door' takes the message 'onParcel'"));
  EXPECT_TRUE(WasLogged("'Nowhere' takes the message"));
}

TEST_F(DesktopHostTest, TheStoreOpensOnceHoweverItsEarlierTriesWent) {
  OpenStore();  // with nothing in stock
  Step();
  host.store.Stock("gems", 1905, "Gems");
  host.store.startFailure = StoreStartFailure::AppNotKnown;
  OpenStore();
  Step();
  host.store.startFailure.reset();
  // This try gets no reply at all, so it adds nothing to heard. The two "closed" entries come from
  // the empty stock and from AppNotKnown.
  host.store.answers = false;
  OpenStore();
  Step();
  EXPECT_FALSE(Store::Get().FindProduct("gems"));

  host.store.answers = true;
  OpenStore();
  // Two requests before the next step must still produce a single "open".
  OpenStore();
  EXPECT_EQ(heard, (Lines{"closed", "closed"}));
  Step();
  EXPECT_EQ(heard, (Lines{"closed", "closed", "open"}));
  EXPECT_EQ(Store::Get().FindProduct("gems")->priceText, "Demo $19.05");
}

TEST_F(DesktopHostTest, EachPurchaseGetsOneAnswerInALaterFrame) {
  host.store.Stock("gems", 99, "Gems");
  OpenStore();
  Step();
  // Drops the "open" entry so that only purchase answers are compared.
  heard.clear();

  for (const char* id : {"gems", "gems", "sold out", "unheard of"}) Store::Get().Purchase(id);
  // Set after four purchases are already waiting, yet only the fifth is cancelled. The outcome is
  // thus fixed when Purchase is called, and only its delivery is put off.
  host.store.purchaseFailure = PurchaseFailure::UserCancelled;
  Store::Get().Purchase("gems");
  EXPECT_EQ(heard, Lines{});
  Wait(1);
  EXPECT_EQ(heard, (Lines{"play.gems demo-1", "play.gems demo-2", "ProductUnavailable", "ProductUnavailable",
                          "UserCancelled"}));
}

TEST_F(DesktopHostTest, OnlyWebAddressesAreOpenedAndNoneIsLogged) {
  AddressOpener::Get().Open("https://example.com/secret");
  EXPECT_FALSE(WasLogged("Only web pages"));
  AddressOpener::Get().Open("--run=secret");
  EXPECT_TRUE(WasLogged("Only web pages"));
  // Covers both calls above, since the accepted and the refused address each contain this word.
  EXPECT_FALSE(WasLogged("secret"));
}

TEST(DeviceTest, LocalesMapToLanguageNumbers) {
  // An encoding after the dot or a modifier after the at sign does not change the result, and a
  // bare "zh" counts as "zh_CN". Names without a number of their own, the empty one included,
  // share 42; "fil" must not be taken for "fi".
  const std::pair<const char*, int> cases[] = {
      {"af_ZA", 0},  {"en_GB.UTF-8", 10}, {"de_DE@euro", 15},  {"nb_NO", 26},   {"hr", 31}, {"vi_VN", 39},
      {"zh_CN", 40}, {"zh", 40},          {"zh_TW.UTF-8", 41}, {"C.UTF-8", 42}, {"", 42},   {"fil_PH", 42}};
  for (const auto& [locale, number] : cases) EXPECT_EQ(LanguageOfLocale(locale), number) << locale;
}

}  // namespace
}  // namespace engine
