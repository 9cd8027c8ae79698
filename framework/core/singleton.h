#pragma once

namespace vantrobe {

// Base of the single-instance managers. The instance is made on first use and never destroyed, so a
// callback may capture it freely. A constructor may read other singletons, but not its own.
template <class T>
class Singleton {
 public:
  static T& instance() {
    if (!instance_) instance_ = new T();
    return *instance_;
  }

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  ~Singleton() = default;

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace vantrobe
