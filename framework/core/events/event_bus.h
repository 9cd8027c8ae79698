#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/my_action.h"

namespace vantrobe {

// The subscriber table behind SEventSystem, SubscribeSystem and GameEventor.
class EventBus {
 public:
  // What is needed to undo one subscription on the bus that gave it. An empty receipt, or one that another
  // bus gave, undoes nothing.
  class ReceiptInfo {
   public:
    ReceiptInfo() = default;

   private:
    friend class EventBus;
    ReceiptInfo(uint64_t bus, std::string_view name, Delegate delegate)
        : bus_(bus), name_(name), delegate_(std::move(delegate)) {}

    uint64_t bus_ = kNoBus;
    std::string name_;
    Delegate delegate_;
  };

  // `label` starts the line that a failed delivery logs.
  explicit EventBus(const char* label);

  ReceiptInfo AddSubscriber(std::string_view evt, const Delegate& d);
  void Unsubscribe(const ReceiptInfo& receipt);
  int CountSubscriptions() const;

  template <class... Args>
  void Publish(std::string_view key, const Args&... args) {
    PublishExactly<EventArgument<Args>...>(key, AsArgument(args)...);
  }

 private:
  template <class T>
  static decltype(auto) AsArgument(const T& value) {
    if constexpr (std::is_same_v<T, EventArgument<T>>) {
      return (value);
    } else {
      return EventArgument<T>(value);
    }
  }

  template <class... Args>
  void PublishExactly(std::string_view key, const Args&... args) {
    const void* const arguments[] = {&args..., nullptr};
    Deliver(key, typeid(void(Args...)), arguments);
  }

  void Deliver(std::string_view key, const std::type_info& signature, Delegate::Arguments arguments);

  // Which bus gave a receipt. A serial rather than an address, which a later bus may reuse.
  static constexpr uint64_t kNoBus = 0;
  static uint64_t last_serial_;

  const uint64_t serial_;
  const char* label_;
  std::map<std::string, Delegate, std::less<>> subscribers_;
};

// Keeps receipts of one bus and undoes them on Clear() and on destruction. It may outlive the bus.
class ReceiptBag {
 public:
  ReceiptBag(const ReceiptBag&) = delete;
  ReceiptBag& operator=(const ReceiptBag&) = delete;

  void Add(EventBus::ReceiptInfo receipt) { receipts_.push_back(std::move(receipt)); }
  void Clear();

 protected:
  explicit ReceiptBag(const std::shared_ptr<EventBus>& bus) : system_(bus) {}
  ~ReceiptBag() { Clear(); }

  void AddSubscriber(std::string_view evt, const Delegate& d);

 private:
  std::weak_ptr<EventBus> system_;
  std::vector<EventBus::ReceiptInfo> receipts_;
};

}  // namespace vantrobe
