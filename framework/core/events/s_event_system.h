#pragma once

#include <memory>
#include <string_view>

#include "framework/core/events/event_bus.h"

namespace vantrobe {

// The synchronous event bus: the global one, or a private one that any object may own.
//
//   SEventSystem::Instance().Subscribe("on_grenade_change", [this](int delta) { ... });
//   SEventSystem::Instance().Subscribe("refresh_gold_coin", this, &CoinBar::Refresh);
//   SEventSystem::Instance().Publish("on_grenade_change", -1);
//
// All subscribers of a name take the same argument types, and a publish must pass exactly those (an enum
// or a size_t is not an int); anything else is logged and dropped. A publish reaches the subscribers that
// were there when it began, in order; one that throws is logged and ends that delivery.
// Only an object that is never destroyed may subscribe `this` here: all others use an SEventRegister.
class SEventSystem {
 public:
  using ReceiptInfo = EventBus::ReceiptInfo;

  static SEventSystem& Instance();

  SEventSystem();
  SEventSystem(const SEventSystem&) = delete;
  SEventSystem& operator=(const SEventSystem&) = delete;

  // `subscriber` is a lambda, a function, a MyAction, or an object and its method.
  template <class... Subscriber>
  ReceiptInfo Subscribe(std::string_view ev_name, Subscriber... subscriber) {
    return AddSubscriber(ev_name, MakeAction(std::move(subscriber)...).delegate());
  }
  ReceiptInfo AddSubscriber(std::string_view evt, const Delegate& d) { return bus_->AddSubscriber(evt, d); }
  void Unsubscribe(const ReceiptInfo& receipt) { bus_->Unsubscribe(receipt); }
  int CountSubscriptions() const { return bus_->CountSubscriptions(); }

  template <class... Args>
  void Publish(std::string_view key, const Args&... args) {
    bus_->Publish(key, args...);
  }

 private:
  friend class SEventRegister;
  std::shared_ptr<EventBus> bus_;
};

// An owner's subscriptions on one bus, dropped together by Clear() or when the register is destroyed.
// A delivery that is already under way still reaches them, so an owner that an earlier subscriber of the
// same event might free captures a Handle or a weak_ptr rather than `this`.
class SEventRegister : public ReceiptBag {
 public:
  SEventRegister() : SEventRegister(SEventSystem::Instance()) {}
  explicit SEventRegister(SEventSystem& system) : ReceiptBag(system.bus_) {}

  template <class... Subscriber>
  void Subscribe(std::string_view ev_name, Subscriber... subscriber) {
    AddSubscriber(ev_name, MakeAction(std::move(subscriber)...).delegate());
  }
};

}  // namespace vantrobe
