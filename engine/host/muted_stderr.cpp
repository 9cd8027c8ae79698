/*
 * Points the standard error descriptor at /dev/null while the object lives and keeps a duplicate
 * of the old one, through which the exit handler can still print.
 */
#include "engine/host/muted_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

MutedStderr::MutedStderr(const char* lastWords)
    : last_words_(lastWords), original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  // The static registers the handler once, however many objects are made; it looks at active_ when
  // the process exits.
  [[maybe_unused]] static const int kRegistered = std::atexit([] {
    if (active_) dprintf(active_->original_, "%s\n", active_->last_words_);
  });
  if (original_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
  active_ = this;
}

MutedStderr::~MutedStderr() {
  active_ = nullptr;
  if (original_ < 0) return;
  dup2(original_, STDERR_FILENO);
  close(original_);
}

}  // namespace engine
