#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/events/subject.h"
#include "framework/core/log/log_system.h"

namespace vantrobe {

// A free list: items are reused first in, first out, and once warm neither taking nor giving back
// allocates. Items are held by shared_ptr, so one that is destroyed by the pool lives on for whoever
// still holds it; NodePool holds handles instead.
template <class T, class Ref = std::shared_ptr<T>>
class Pool : public Subject {
 public:
  // `cap` is the most free items kept; 0 keeps all.
  explicit Pool(int cap = 0) : cap_(cap) {}
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  int cap() const { return cap_; }
  int pool_size() const { return static_cast<int>(pool_.size()); }
  // Items made and not destroyed, and those of them that are handed out.
  int exist_count() const { return exist_count_; }
  int not_recycle_count() const { return not_recycle_count_; }

  // None when no item is free and none can be made.
  virtual Ref GetOrCreate() {
    Ref item = GetFromPool();
    if (item) {
      ++not_recycle_count_;
      OnGet(item);
    } else if ((item = OnCreate())) {
      ++exist_count_;
      ++not_recycle_count_;
    }
    return item;
  }

  // An item that is already free is a warning; one that has been destroyed changes nothing.
  virtual void Recycle(Ref t) {
    if (!t || IsDestroyed(t)) return;
    if (std::find(pool_.begin(), pool_.end(), t) != pool_.end())
      return LogSystem::Warn("recycle same obj!!!!");
    --not_recycle_count_;
    if (IsFull()) {
      --exist_count_;
      Destroy(t);
    } else {
      pool_.push_back(t);
      OnRecycle(t);
    }
  }

  // Last to first, leaving the list empty.
  virtual void Recycle(std::vector<Ref>& list) {
    while (!list.empty()) Recycle(TakeLast(list));
  }

  // Destroys the free items.
  virtual void Clear() {
    while (const Ref item = GetFromPool()) {
      --exist_count_;
      Destroy(item);
    }
    OnClear();
  }

 protected:
  virtual Ref OnCreate() {
    if constexpr (kIsShared && std::is_default_constructible_v<T>) return std::make_shared<T>();
    return {};
  }
  virtual void OnGet(const Ref&) {}
  virtual void OnRecycle(const Ref&) {}
  virtual void OnDestroy(const Ref&) {}
  virtual void OnClear() {}

  // Runs OnDestroy and refuses the item from then on.
  void Destroy(const Ref& item) {
    if constexpr (kIsShared) {
      std::erase_if(destroyed_, [](const auto& gone) { return gone.expired(); });
    } else {
      std::erase(destroyed_, Ref());
    }
    destroyed_.push_back(item);
    OnDestroy(item);
  }

  static Ref TakeLast(std::vector<Ref>& list) {
    Ref item = std::move(list.back());
    list.pop_back();
    return item;
  }

 private:
  static constexpr bool kIsShared = std::is_same_v<Ref, std::shared_ptr<T>>;

  Ref GetFromPool() {
    while (!pool_.empty()) {
      Ref item = std::move(pool_.front());
      pool_.erase(pool_.begin());
      if (item) return item;
      --exist_count_;  // a node that someone destroyed while it waited
    }
    return {};
  }

  bool IsFull() const { return cap_ != 0 && pool_size() >= cap_; }

  bool IsDestroyed(const Ref& item) const {
    return std::any_of(destroyed_.begin(), destroyed_.end(), [&item](const auto& gone) {
      if constexpr (kIsShared) {
        return gone.lock() == item;
      } else {
        return gone == item;
      }
    });
  }

  int exist_count_ = 0;
  int not_recycle_count_ = 0;
  int cap_;
  std::vector<Ref> pool_;
  // Destroyed items that somebody may still hold.
  std::vector<std::conditional_t<kIsShared, std::weak_ptr<T>, Ref>> destroyed_;
};

}  // namespace vantrobe
