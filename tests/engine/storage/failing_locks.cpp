// Plays a file system on which locks fail, as a network home without its lock service: while the variable
// FAILING_LOCKS names an error (ENOLCK, EOPNOTSUPP, ENOSYS or EWOULDBLOCK), every flock fails with it.
// Linked into the storage tests, and preloaded into the game by the save folder tests.
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace {

int FailingLockError() {
  struct Named {
    std::string_view name;
    int error;
  };
  static constexpr Named kErrors[] = {
      {"ENOLCK", ENOLCK}, {"EOPNOTSUPP", EOPNOTSUPP}, {"ENOSYS", ENOSYS}, {"EWOULDBLOCK", EWOULDBLOCK}};
  const char* name = std::getenv("FAILING_LOCKS");
  if (!name) return 0;
  for (const Named& named : kErrors) {
    if (named.name == name) return named.error;
  }
  return 0;
}

}  // namespace

extern "C" int flock(int descriptor, int operation) noexcept {
  if (const int error = FailingLockError()) {
    errno = error;
    return -1;
  }
  return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}
