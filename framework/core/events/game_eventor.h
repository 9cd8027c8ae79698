/*
 * Carries events whose payload is a record derived from one polymorphic base, on a bus keyed by
 * text. The register reaches the eventor's private bus as a friend and drops its subscriptions
 * when it is destroyed.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/subscribe_system.h"

namespace vantrobe {

// Payloads of GameEventor. A subscriber tells them apart with dynamic_cast.
struct EventBase {
  // A virtual member is what makes dynamic_cast from this base possible.
  virtual ~EventBase() = default;
};

template <class T>
struct EventValue : EventBase {
  // The braces zero the plain types, so a new EventInt holds 0.
  T value{};
};
using EventBool = EventValue<bool>;
using EventString = EventValue<std::string>;
using EventInt = EventValue<int>;
using EventUlong = EventValue<uint64_t>;
using EventFloat = EventValue<float>;

struct EventBoolInt : EventBase {
  bool bool_value = false;
  int int_value = 0;
};

struct EventStringFloat : EventBase {
  std::string text;
  float value = 0;
};

// A bus whose subscribers all take the event's name and one payload record.
class GameEventor {
 public:
  using ReceiptInfo = EventBus::ReceiptInfo;
  using Callback = MyAction<std::string, EventBase>;

  static GameEventor& Instance() {
    static GameEventor* const instance = new GameEventor();
    return *instance;
  }

  ReceiptInfo Subscribe(const std::string& evt, const Callback& d) { return system_.Subscribe(evt, d); }
  void Unsubscribe(const ReceiptInfo& receipt) { system_.Unsubscribe(receipt); }
  // The key is passed twice, first to find the subscribers and then as their first argument. The
  // record travels by reference under its static type EventBase, so every payload fits the one
  // signature and an EventInt arrives unsliced.
  void Publish(const std::string& key, const EventBase& ev) { system_.Publish(key, key, ev); }

 private:
  friend class EventRegister;
  SubscribeSystem<std::string> system_;
};

// The SEventRegister of a GameEventor.
class EventRegister : private Subscriber<std::string> {
 public:
  EventRegister() : EventRegister(GameEventor::Instance()) {}
  explicit EventRegister(GameEventor& eventor) : Subscriber(eventor.system_) {}

  // Accepts just the eventor's callback type; the private base hides its template, which would
  // take any signature.
  void Subscribe(const std::string& id, const GameEventor::Callback& act) { Subscriber::Subscribe(id, act); }
  using Subscriber::Add;
  using Subscriber::Clear;
};

}  // namespace vantrobe
