#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/handle.h"

namespace engine {

// Handlers that layouts can bind by name: <Button onClick="GrowUI.OnTalentDown"/>.
class NamedHandlers {
 public:
  static void Set(std::string name, std::function<void()> handler);
  // Logs an error for a name that nobody has set.
  static void Call(const std::string& name);
};

// A list of listeners. Each runs in a guard, and may add or remove listeners or destroy the signal's
// owner: a raise calls the listeners that were there when it began.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Callback callback) { return Append({++last_id_, false, {}, std::move(callback)}); }
  // The listener ends with `owner`, so the callback may capture the owner's `this`.
  int Add(Handle<Object> owner, Callback callback) {
    return Append({++last_id_, true, owner, std::move(callback)});
  }
  void Remove(int id) {
    Rewrite([id](const Listener& listener) { return listener.id != id; });
  }
  // Drops the listeners added by code; handlers bound in the template stay.
  void Clear() { listeners_.reset(); }
  bool HasListeners() const { return listeners_ && !listeners_->empty(); }

  void Raise(Args... args) const {
    const auto listeners = listeners_;
    for (const std::string& name : std::vector(bound)) NamedHandlers::Call(name);
    if (!listeners) return;
    for (const Listener& listener : *listeners) {
      if (listener.IsLive()) Guard("listener", [&] { listener.callback(args...); });
    }
  }

  // Names of the NamedHandlers that the template binds.
  std::vector<std::string> bound;

 private:
  struct Listener {
    int id;
    bool isOwned;
    Handle<Object> owner;
    Callback callback;

    bool IsLive() const { return callback && (!isOwned || owner); }
  };

  // The list is replaced rather than changed, which makes a raise's snapshot free.
  template <class Keep>
  void Rewrite(Keep keep) {
    auto next = std::make_shared<std::vector<Listener>>();
    if (listeners_) {
      for (const Listener& listener : *listeners_) {
        if (listener.IsLive() && keep(listener)) next->push_back(listener);
      }
    }
    listeners_ = std::move(next);
  }
  int Append(Listener listener) {
    Rewrite([](const Listener&) { return true; });
    listeners_->push_back(std::move(listener));
    return last_id_;
  }

  std::shared_ptr<std::vector<Listener>> listeners_;
  int last_id_ = 0;
};

}  // namespace engine
