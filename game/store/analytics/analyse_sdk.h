#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/store/analytics/analyze_id.h"

namespace tolvane {

// Every usage report goes through here, and into the log. A failure of the service reaches the caller.
struct AnalyseSDK {
  static void Init();

  static void Event(std::string_view key);
  // Labelled with the player's level, then "_" and the text unless that is empty.
  static void Event(std::string_view key, std::string_view text);
  // The same, labelled with `playerLevel`: what a result page reports belongs to the level it shows, which
  // the page may have counted as passed already, so that the saved level is the next one.
  static void Event(std::string_view key, std::string_view text, int playerLevel);
  // Labelled with the number alone.
  static void Event(std::string_view key, int number);
  static void Event(std::string_view key, const std::map<std::string, std::string>& attributes);

  static void StartLevel(std::string_view level);
  static void FinishLevel(std::string_view level);
  static void FailLevel(std::string_view level);
  static void StartLevel(int level) { StartLevel(std::to_string(level)); }
  static void FinishLevel(int level) { FinishLevel(std::to_string(level)); }
  static void FailLevel(int level) { FailLevel(std::to_string(level)); }
  static void SetUserLevel(int level);

  static void BuyItem(std::string_view item, int amount, double price);
  static void UseItem(std::string_view item, int amount, double price);
};

}  // namespace tolvane
