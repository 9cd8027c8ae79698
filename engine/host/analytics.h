/*
 * An interface for reporting events, level progress and item trade, which callers reach as a
 * service without knowing who carries the reports.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

// Where usage reports go. Any call may throw std::runtime_error.
class Analytics : public Service<Analytics> {
 public:
  virtual void Start(std::string_view appKey, std::string_view channel) = 0;

  virtual void Event(std::string_view key) = 0;
  virtual void Event(std::string_view key, std::string_view label) = 0;
  virtual void Event(std::string_view key, const std::map<std::string, std::string>& attributes) = 0;

  virtual void StartLevel(std::string_view level) = 0;
  virtual void FinishLevel(std::string_view level) = 0;
  virtual void FailLevel(std::string_view level) = 0;
  virtual void SetUserLevel(int level) = 0;

  virtual void BuyItem(std::string_view item, int amount, double price) = 0;
  virtual void UseItem(std::string_view item, int amount, double price) = 0;

 protected:
  // Protected and not virtual, so nobody can delete an implementation through this interface: its
  // owner must hold it by its concrete type.
  ~Analytics() = default;
};

}  // namespace engine
