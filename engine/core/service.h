#pragma once

#include <stdexcept>

namespace engine {

// Base of the engine's systems. `Engine` owns one of each and steps them in a fixed order; this base
// only lets components and game code find the running one.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Get() {
    if (!running_) throw std::logic_error("the engine is not running");
    return static_cast<T&>(*running_);
  }
  // Null when no engine runs, for destructors that may outlast it.
  static T* TryGet() { return static_cast<T*>(running_); }

 protected:
  Service() { running_ = this; }
  ~Service() { running_ = nullptr; }

 private:
  static inline Service* running_ = nullptr;
};

}  // namespace engine
