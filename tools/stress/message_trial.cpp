// Mutated messages from the Java side, at any moment of a game that the monkey plays.

#include "engine/host/desktop/desktop_java.h"
#include "tools/playtest/bot/bot.h"
#include "tools/stress/mutator.h"
#include "tools/stress/workbench.h"

namespace stress {
namespace {

struct Message {
  std::string_view method, text;
};
// Well-formed samples that Mutate starts from. The views point into string literals, which last as
// long as the program.
constexpr Message kMessages[] = {
    {"restoreResult", R"([{"orderId":"17","purchaseTime":"1803891600","productId":"gems"}])"},
    {"restoreResult", R"([{"orderId":"1","purchaseTime":1803891600,"productId":"a"},{"orderId":"2"}])"},
    {"hasRewardedVideo", R"({"unit":"video","ready":true,"count":2})"},
    {"Purchase", R"({"productId":"gems","state":0})"},
    {"SkuDetail", R"([{"productId":"gems","price":"$0.99"}])"},
    {"onRewardedVideoLoadSuccess", "unit 1"},
    {"onRewardedVideoLoadFailure", "no fill {0}, code 3"},
    {"onRewardedVideoStarted", "unit 1"},
    {"onRewardedVideoCompleted", "coins 10"},
    {"onRewardedVideoClosed", "unit 1"},
    {"EmitRewardedVideoLoadedCacheEvent", "unit 1"},
    {"EmitRewardedVideoExpiredEvent", "unit 1"},
    {"EmitRewardedVideoFailedToPlayEvent", "error 5"},
    {"onInterstitialLoaded", "unit 2"},
    {"onInterstitialFailed", "no fill {0}, code 3"},
    {"onInterstitialShown", "unit 2"},
    {"onInterstitialDismissed", "unit 2"},
    {"bannerDidFailToLoadWithMsg", "error 7"},
};

// One game serves all runs of a trial, so a message meets whatever state the earlier ones left.
class MessageTrial : public Trial {
 public:
  bool Run(RandomStream& random) override {
    // The game starts with the first run because it needs the random stream. That run therefore
    // draws more numbers than later ones.
    if (!session_) Start(random);
    const Message& message = Pick(kMessages, random);
    std::string method(message.method);
    // About 15 in 100 messages get a mutated method name too. The others keep theirs, so that the
    // mutated text reaches a real handler.
    if (random.Range(0, 100) < kWrongMethodPercent) method = Mutate(method, random);
    DesktopJava::Send("FeltricMobile", method, Mutate(std::string(message.text), random));
    // Gives the game a moment to act on the message before the errors are read.
    Perform(*session_, "monkey 0.1");
    return errors_->TakeSprung();
  }

 private:
  static constexpr int kWrongMethodPercent = 15;

  void Start(RandomStream& random) {
    Options options = SeasonedGame(random);
    // Has to precede the session, which is made from these options.
    options.Set("--set", "isDebugAD=false", "");
    session_.emplace(options);
    Bot(*session_).GoHome();
    // The trap is set once the bot is home, so errors from starting up are not blamed on a
    // message.
    errors_.emplace();
  }

  std::optional<Session> session_;
  // Declared after the session and so destroyed before it.
  std::optional<ErrorTrap> errors_;
};

}  // namespace

std::unique_ptr<Trial> MakeMessageTrial(const std::string&) { return std::make_unique<MessageTrial>(); }

}  // namespace stress
