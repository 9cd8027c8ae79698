/*
 * Makes a uniquely named folder under the system's temporary one, and deletes it with its
 * contents.
 */
#include "tools/playtest/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "tools/playtest/failure.h"

namespace playtest {

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "tolvane-playtest-XXXXXX") {
  // mkdtemp writes the final name over the X's in path_ itself.
  if (!mkdtemp(path_.data())) throw Failure("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  // Takes the error instead of an exception, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace playtest
