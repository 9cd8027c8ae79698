#pragma once

#include "engine/host/analytics.h"
#include "engine/host/desktop/call_record.h"

namespace engine {

// Keeps the latest reports in memory and sends nothing anywhere.
class DesktopAnalytics final : public Analytics {
 public:
  void Start(std::string_view appKey, std::string_view channel) override;
  void Event(std::string_view key) override;
  void Event(std::string_view key, std::string_view label) override;
  void Event(std::string_view key, const std::map<std::string, std::string>& attributes) override;
  void StartLevel(std::string_view level) override;
  void FinishLevel(std::string_view level) override;
  void FailLevel(std::string_view level) override;
  void SetUserLevel(int level) override;
  void BuyItem(std::string_view item, int amount, double price) override;
  void UseItem(std::string_view item, int amount, double price) override;

  // Every call throws while this is set.
  bool fails = false;
  // As "Event(key, label)".
  CallRecord calls;

 private:
  void Take(std::string_view operation, std::string_view arguments);
};

}  // namespace engine
