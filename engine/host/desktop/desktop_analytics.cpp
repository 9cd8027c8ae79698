/*
 * Turns each report into one line of text, such as "FinishLevel(7)", and keeps it in the call
 * record. The public methods only join their arguments with commas; all of them end in Take, which
 * alone decides between failing and recording.
 */
#include "engine/host/desktop/desktop_analytics.h"

#include <fmt/core.h>

namespace engine {

void DesktopAnalytics::Start(std::string_view appKey, std::string_view channel) {
  Take("Start", fmt::format("{}, {}", appKey, channel));
}

void DesktopAnalytics::Event(std::string_view key) { Take("Event", key); }

void DesktopAnalytics::Event(std::string_view key, std::string_view label) {
  Take("Event", fmt::format("{}, {}", key, label));
}

void DesktopAnalytics::Event(std::string_view key, const std::map<std::string, std::string>& attributes) {
  std::string arguments(key);
  // The map is sorted by name, so the text does not depend on the order of insertion: key "win"
  // with b=2 and a=1 gives "win, a=1, b=2".
  for (const auto& [name, value] : attributes) arguments += fmt::format(", {}={}", name, value);
  Take("Event", arguments);
}

void DesktopAnalytics::StartLevel(std::string_view level) { Take("StartLevel", level); }
void DesktopAnalytics::FinishLevel(std::string_view level) { Take("FinishLevel", level); }
void DesktopAnalytics::FailLevel(std::string_view level) { Take("FailLevel", level); }
void DesktopAnalytics::SetUserLevel(int level) { Take("SetUserLevel", std::to_string(level)); }

void DesktopAnalytics::BuyItem(std::string_view item, int amount, double price) {
  Take("BuyItem", fmt::format("{}, {}, {}", item, amount, price));
}

void DesktopAnalytics::UseItem(std::string_view item, int amount, double price) {
  Take("UseItem", fmt::format("{}, {}, {}", item, amount, price));
}

void DesktopAnalytics::Take(std::string_view operation, std::string_view arguments) {
  // Throws before anything is recorded, so a failed report leaves no entry in `calls`.
  if (fails) throw std::runtime_error("analytics are out of order");
  calls.Add(fmt::format("{}({})", operation, arguments));
}

}  // namespace engine
