/*
 * Wraps an event bus so that events can be named by values of one key type. Subscribing and
 * publishing both turn the key into text with ToText, so keys that give the same text share their
 * subscribers. The register shares no ownership of the bus and undoes its subscriptions when
 * destroyed.
 */
#pragma once

#include <memory>

#include "framework/core/events/event_bus.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

// SEventSystem keyed by an enumeration, a number or a text. Each key type has its own global bus.
template <class EventT>
class SubscribeSystem {
 public:
  using ReceiptInfo = EventBus::ReceiptInfo;

  static SubscribeSystem& Instance() {
    // Never deleted, so it stays usable for objects destroyed at program exit.
    static SubscribeSystem* const instance = new SubscribeSystem();
    return *instance;
  }

  SubscribeSystem() = default;
  SubscribeSystem(const SubscribeSystem&) = delete;
  SubscribeSystem& operator=(const SubscribeSystem&) = delete;

  template <class... Callback>
  ReceiptInfo Subscribe(const EventT& ev_name, Callback... subscriber) {
    // The callable's parameters fix the signature: a lambda taking const std::string& and int is
    // stored as (std::string, int), which a publish must match.
    return AddSubscriber(ev_name, MakeAction(std::move(subscriber)...).delegate());
  }
  ReceiptInfo AddSubscriber(const EventT& evt, const Delegate& d) {
    return bus_->AddSubscriber(ToText(evt), d);
  }
  void Unsubscribe(const ReceiptInfo& receipt) { bus_->Unsubscribe(receipt); }

  template <class... Args>
  void Publish(const EventT& key, const Args&... args) {
    // The key just selects the subscribers; a callback that wants it must get it among the
    // arguments too.
    bus_->Publish(ToText(key), args...);
  }

 private:
  template <class>
  friend class Subscriber;
  std::shared_ptr<EventBus> bus_ = std::make_shared<EventBus>("SubscribeSystem");
};

// The SEventRegister of a SubscribeSystem.
template <class EventT>
class Subscriber : public ReceiptBag {
 public:
  Subscriber() : Subscriber(SubscribeSystem<EventT>::Instance()) {}
  explicit Subscriber(SubscribeSystem<EventT>& system) : ReceiptBag(system.bus_) {}

  template <class... Callback>
  void Subscribe(const EventT& ev_name, Callback... subscriber) {
    AddSubscriber(ToText(ev_name), MakeAction(std::move(subscriber)...).delegate());
  }
};

}  // namespace vantrobe
