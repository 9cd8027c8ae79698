#pragma once

#include <pthread.h>

#include <cstddef>

namespace engine {

// Every thread started while one lives fails to start, as on a system that has none to spare: its stack
// would be larger than the address space.
class NoThreadsToSpare {
 public:
  NoThreadsToSpare() {
    pthread_getattr_default_np(&saved_);
    pthread_attr_t huge;
    pthread_getattr_default_np(&huge);
    pthread_attr_setstacksize(&huge, std::size_t{1} << 47);
    pthread_setattr_default_np(&huge);
    pthread_attr_destroy(&huge);
  }
  ~NoThreadsToSpare() {
    pthread_setattr_default_np(&saved_);
    pthread_attr_destroy(&saved_);
  }
  NoThreadsToSpare(const NoThreadsToSpare&) = delete;
  NoThreadsToSpare& operator=(const NoThreadsToSpare&) = delete;

 private:
  pthread_attr_t saved_;
};

}  // namespace engine
