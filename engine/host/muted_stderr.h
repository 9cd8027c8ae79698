#pragma once

namespace engine {

// Discards the process's standard error while it lives. System libraries chatter there about every driver
// that they try; we say in one line of our own what came of it. One at a time, on the main thread.
class MutedStderr {
 public:
  // `lastWords` are printed if a library ends the process meanwhile, as X11's does over a broken GL driver.
  explicit MutedStderr(const char* lastWords);
  ~MutedStderr();
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;

 private:
  static inline const MutedStderr* active_ = nullptr;
  const char* last_words_;
  int original_;
};

}  // namespace engine
