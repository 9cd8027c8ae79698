/*
 * Keeps one combined delegate per event name and answers each subscription with a receipt of the
 * bus serial, the name and the delegate. Unsubscribing subtracts the receipt's delegate from the
 * entry, and a delivery invokes the entry and logs a standard exception. A bag collects receipts
 * and hands them back through a weak pointer to the bus.
 */
#include "framework/core/events/event_bus.h"

#include <utility>

#include "engine/core/handle.h"
#include "framework/core/log/log_system.h"

namespace vantrobe {

uint64_t EventBus::last_serial_ = kNoBus;

// Incrementing first gives the first bus serial 1, so no bus matches the kNoBus of an empty
// receipt.
EventBus::EventBus(const char* label) : serial_(++last_serial_), label_(label) {}

EventBus::ReceiptInfo EventBus::AddSubscriber(std::string_view evt, const Delegate& d) {
  Delegate& stored = subscribers_[std::string(evt)];
  // The first subscriber fixes the signature of a name. Once all have gone the stored delegate is
  // empty, and a different signature may take the name.
  if (stored && d && stored.signature() != d.signature()) {
    LogSystem::Error("can't combine two deferent delegate!  source {0} target {1} evt {2}",
                     engine::ReadableName(stored.signature()), engine::ReadableName(d.signature()), evt);
  } else {
    stored = stored.Combine(d);
  }
  return {serial_, evt, d};
}

void EventBus::Unsubscribe(const ReceiptInfo& receipt) {
  if (receipt.bus_ != serial_) return;
  const auto entry = subscribers_.find(receipt.name_);
  // An emptied entry stays in the map until the next delivery of its name erases it.
  if (entry != subscribers_.end()) entry->second = entry->second.Remove(receipt.delegate_);
}

int EventBus::CountSubscriptions() const {
  int count = 0;
  for (const auto& [name, subscribers] : subscribers_) count += subscribers.CountCalls();
  return count;
}

void EventBus::Deliver(std::string_view key, const std::type_info& signature, Delegate::Arguments arguments) {
  const auto entry = subscribers_.find(key);
  if (entry == subscribers_.end()) return;
  if (!entry->second) {
    subscribers_.erase(entry);
    return;
  }

  // A subscriber may destroy the owner of a private bus, so no member is read after the calls.
  const char* const label = label_;
  try {
    // A signature mismatch also throws from here, so a publish with wrong argument types ends in
    // the log.
    entry->second.Invoke(signature, arguments);
  } catch (const std::exception& failure) {
    LogSystem::Error("{3}.Publish event {0} err: {1} \n {2}", key, failure.what(),
                     engine::ReadableName(typeid(failure)), label);
  }
}

void ReceiptBag::AddSubscriber(std::string_view evt, const Delegate& d) {
  if (const auto bus = system_.lock()) Add(bus->AddSubscriber(evt, d));
}

void ReceiptBag::Clear() {
  // Dropping a callback may free the object that owns this bag.
  const auto receipts = std::exchange(receipts_, {});
  // If the bus has gone, its table went with it and the receipts are just dropped.
  if (const auto bus = system_.lock()) {
    for (const auto& receipt : receipts) bus->Unsubscribe(receipt);
  }
}

}  // namespace vantrobe
