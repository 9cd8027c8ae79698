#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The running components of one kind, in the order in which they started running. A component adds
// itself in OnEnabled and never has to leave: its entry dies when it stops and is swept later.
template <class T>
class RunningList {
 public:
  void Add(T* component) {
    // A list that is seldom walked (nothing is drawn in a headless run) must not grow for ever.
    if (entries_.size() == entries_.capacity()) Sweep();
    entries_.push_back({component, static_cast<Component*>(component)->run_});
  }

  // `visit` may start, stop and destroy components. Those that it starts wait for the next walk.
  template <class Visit>
  void ForEach(Visit&& visit) {
    Sweep();
    const Walk walk(walks_);
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* component = entries_[i].Live()) visit(*component);
    }
  }

  // Drops the entries that `isDone` picks, though their components run on.
  template <class Predicate>
  void RemoveIf(Predicate isDone) {
    if (walks_ > 0) return;
    std::erase_if(entries_, [&](const Entry& entry) { return !entry.Live() || isDone(*entry.Live()); });
  }

 private:
  struct Entry {
    Handle<T> handle;
    std::uint32_t run;

    T* Live() const {
      const Component* component = handle.Get();
      return component && component->running_ && component->run_ == run ? handle.Get() : nullptr;
    }
  };
  struct Walk {
    explicit Walk(int& count) : walks(++count) {}
    ~Walk() { --walks; }
    int& walks;
  };

  void Sweep() {
    RemoveIf([](const T&) { return false; });
  }

  std::vector<Entry> entries_;
  int walks_ = 0;
};

}  // namespace engine
