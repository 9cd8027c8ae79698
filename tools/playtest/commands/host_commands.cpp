// Scripting the phone's side, and looking at what the game has asked of it.

#include "engine/host/desktop/desktop_host.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

using HostSettings = Vocabulary<Action, struct HostSettingKind>;

// From choice 2 on, the words map to StoreStartFailure by position: `unavailable` gives value 0
// and `unknown-app` gives 2. They must therefore keep the order of that enum.
Action ScriptStore(Arguments& arguments) {
  constexpr int kOk = 0, kSilent = 1, kFirstFailure = 2;
  return [choice = arguments.Choice("ok silent unavailable no-products unknown-app")](Session&) {
    DesktopStore& store = DesktopHost::Get().store;
    store.answers = choice != kSilent;
    // Cleared on each run, or the failure set by an earlier `host store` line would outlast an
    // `ok`.
    store.startFailure.reset();
    if (choice != kOk && choice != kSilent) store.startFailure = StoreStartFailure(choice - kFirstFailure);
  };
}

Action ScriptPurchases(Arguments& arguments) {
  // Indexed by the position of the word chosen below, so both lists must keep the same order; the
  // empty entry stands for `ok`.
  constexpr std::optional<PurchaseFailure> kOutcomes[] = {std::nullopt, PurchaseFailure::UserCancelled,
                                                          PurchaseFailure::PaymentDeclined};
  return [failure = kOutcomes[arguments.Choice("ok cancelled declined")]](Session&) {
    DesktopHost::Get().store.purchaseFailure = failure;
  };
}

Action ScriptVideos(Arguments& arguments) {
  // Cast by position as well: the words must follow the order of DesktopAdSdk::Outcome.
  const auto outcome = DesktopAdSdk::Outcome(arguments.Choice("completed closed-early failed"));
  return [outcome](Session&) { DesktopAdSdk::Get().videoOutcome = outcome; };
}

Action ScriptAds(Arguments& arguments) {
  // `off` is listed first, so index 1 means on.
  return [hasAds = arguments.Choice("off on") == 1](Session&) { DesktopAdSdk::Get().SetHasAds(hasAds); };
}

Action ScriptAnalytics(Arguments& arguments) {
  return
      [fails = arguments.Choice("ok failing") == 1](Session&) { DesktopHost::Get().analytics.fails = fails; };
}

Action SetLanguage(Arguments& arguments) {
  // Looked up while the line is read; the action carries only the resulting number.
  const int language = LanguageOfLocale(arguments.Word("a locale"));
  return [language](Session&) { Device::Get().systemLanguage = language; };
}

Action SetSafeArea(Arguments& arguments) {
  // The first point on the line is the position and the second the size; reading takes them off in
  // that order.
  const Vec2 position = arguments.Point();
  return [position, size = arguments.Point()](Session&) {
    Device::Get().safeAreaPosition = position;
    Device::Get().safeAreaSize = size;
  };
}

Action SendMessage(Arguments& arguments) {
  const std::string node = arguments.Word("a node");
  const std::string method = arguments.Word("a method");
  const std::string text = arguments.IsEmpty() ? "" : arguments.Text("a text");
  // Copies the three strings, because `arguments` is only borrowed while the line is read.
  return [=](Session&) { DesktopJava::Send(node, method, text); };
}

Condition Called(Arguments& arguments) {
  return [text = arguments.Text("a text")](Session&) {
    const DesktopHost& host = DesktopHost::Get();
    // The three logs are added up, so a call in one of them is enough. Nothing is cleared here, so
    // asking twice gives the same answer if no call came in between.
    const int count =
        host.java.calls.Count(text) + host.analytics.calls.Count(text) + host.addressOpener.calls.Count(text);
    return Verdict{count > 0, fmt::format("{} calls hold that", count)};
  };
}

// `host` passes the rest of its line to a second vocabulary: in `host video completed`,
// HostSettings::Read finds ScriptVideos by `video`, and that reads `completed`.
const bool kHostCommandsAdded = Commands::Add({{"host", HostSettings::Read}}) &&
                                Conditions::Add({{"called", Called}}) &&
                                HostSettings::Add({{"store", ScriptStore},
                                                   {"purchase", ScriptPurchases},
                                                   {"video", ScriptVideos},
                                                   {"ads", ScriptAds},
                                                   {"analytics", ScriptAnalytics},
                                                   {"language", SetLanguage},
                                                   {"safe-area", SetSafeArea},
                                                   {"message", SendMessage}});

}  // namespace
}  // namespace playtest
