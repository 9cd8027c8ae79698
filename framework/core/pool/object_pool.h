#pragma once

#include "framework/core/pool/pool.h"

namespace vantrobe {

// What an ObjectPool manages.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void Tick() = 0;
  virtual void OnRecycle() = 0;
  virtual void OnDestroy() = 0;

  // Set when the item is handed out. An item ends its use by clearing it in Tick.
  bool isUsing = false;
};

class PoolObject : public IPoolObject {
 public:
  void Tick() override {}
  void OnRecycle() override {}
  void OnDestroy() override {}
};

// A pool that also tracks and ticks the items in use; Clear destroys those too. A reused item keeps what
// its OnRecycle left. An item that gives itself back holds a shared_ptr to itself for the rest of that
// call (std::enable_shared_from_this), as a full or cleared pool lets go of it.
template <class T>
class ObjectPool : public Pool<T> {
 public:
  using Item = std::shared_ptr<T>;
  using Pool<T>::Pool;

  // In the order they were handed out. Copy it before a walk that may take or give back items.
  const std::vector<Item>& activeList() const { return active_list_; }

  // Ticks the items in use, newest first, and gives back those whose use has ended. A tick may take or
  // give back any item, or clear the pool.
  void Tick() {
    for (size_t index = active_list_.size(); index > 0;) {
      const Item item = active_list_[--index];
      AsPoolObject(item).Tick();
      index = FindAtOrBelow(item, index);
      if (!item->isUsing && index < active_list_.size() && active_list_[index] == item) this->Recycle(item);
      index = std::min(index, active_list_.size());
    }
  }

 protected:
  Item OnCreate() override {
    Item item = std::make_shared<T>();
    Activate(item);
    return item;
  }

  void OnGet(const Item& t) override { Activate(t); }

  void OnRecycle(const Item& t) override {
    AsPoolObject(t).OnRecycle();
    std::erase(active_list_, t);
  }

  void OnDestroy(const Item& t) override {
    AsPoolObject(t).OnDestroy();
    std::erase(active_list_, t);
  }

  void OnClear() override {
    while (!active_list_.empty()) this->Destroy(this->TakeLast(active_list_));
  }

 private:
  static IPoolObject& AsPoolObject(const Item& item) { return *item; }

  void Activate(const Item& item) {
    item->isUsing = true;
    active_list_.push_back(item);
  }

  // Where `item` is now that older items may have left; `index` when it has left itself.
  size_t FindAtOrBelow(const Item& item, size_t index) const {
    for (size_t at = std::min(index + 1, active_list_.size()); at > 0; --at) {
      if (active_list_[at - 1] == item) return at - 1;
    }
    return index;
  }

  std::vector<Item> active_list_;
};

}  // namespace vantrobe
