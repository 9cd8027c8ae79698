/*
 * Sends usage reports to the host's Analytics service. The text events share one path: the short
 * form adds the saved level, the long form builds the label, and SendLabelled sends and logs it.
 * Where a report is logged, the service is called first, so a call that throws leaves no line in
 * the log.
 */
#include "game/store/analytics/analyse_sdk.h"

#include "engine/core/log.h"
#include "engine/host/analytics.h"
#include "engine/host/build_settings.h"
#include "framework/core/text/format_text.h"
#include "game/core/archive/archive.h"
#include "game/core/config/dynamic_config.h"

namespace tolvane {
namespace {

constexpr std::string_view kChannel = "oversea";

template <class... Args>
void Note(std::string_view pattern, const Args&... args) {
  Log::Message("AnalyseSDK: " + FormatText(pattern, args...));
}

void SendLabelled(std::string_view key, std::string_view label) {
  Analytics::Get().Event(key, label);
  Note("Event:{0} str: {1}", key, label);
}

}  // namespace

void AnalyseSDK::Init() {
  // Read once, here. Changing the setting later does not move a running session to the other key.
  const bool isTest = DynamicConfig::instance()->isDebugAnalyticsKey;
  Analytics::Get().Start(isTest ? kBuildSettings.analyticsTestKey : kBuildSettings.analyticsKey, kChannel);
  Note("sdk init!");
}

void AnalyseSDK::Event(std::string_view key) {
  Analytics::Get().Event(key);
  Note("Event {0}", key);
}

void AnalyseSDK::Event(std::string_view key, std::string_view text) {
  // The level is read at the moment of the call, so an event sent after the archive has moved on
  // carries the new level.
  Event(key, text, Archive::Instance().level);
}

void AnalyseSDK::Event(std::string_view key, std::string_view text, int playerLevel) {
  // For level 7 the text "win" gives "7_win". An empty text picks the pattern "{0}", which leaves
  // the second argument unused and gives "7", with no trailing underscore.
  SendLabelled(key, FormatText(text.empty() ? "{0}" : "{0}_{1}", playerLevel, text));
}

// No level is added: 12 goes out as "12", which looks the same as an empty text sent at level 12.
void AnalyseSDK::Event(std::string_view key, int number) { SendLabelled(key, std::to_string(number)); }

void AnalyseSDK::Event(std::string_view key, const std::map<std::string, std::string>& attributes) {
  Analytics::Get().Event(key, attributes);
}

void AnalyseSDK::StartLevel(std::string_view level) {
  Analytics::Get().StartLevel(level);
  Note("StartLevel {0}", level);
}

void AnalyseSDK::FinishLevel(std::string_view level) {
  Analytics::Get().FinishLevel(level);
  Note("FinishLevel {0}", level);
}

void AnalyseSDK::FailLevel(std::string_view level) {
  Analytics::Get().FailLevel(level);
  Note("FailLevel {0}", level);
}

void AnalyseSDK::SetUserLevel(int level) {
  Analytics::Get().SetUserLevel(level);
  Note("SetUserLevel {0}", level);
}

void AnalyseSDK::BuyItem(std::string_view item, int amount, double price) {
  Analytics::Get().BuyItem(item, amount, price);
}

void AnalyseSDK::UseItem(std::string_view item, int amount, double price) {
  Analytics::Get().UseItem(item, amount, price);
}

}  // namespace tolvane
