#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

using PreferenceEntries = std::map<std::string, std::string, std::less<>>;

// The file behind the preference store: one entry a line, closed by a checksum.
class PreferenceFile {
 public:
  explicit PreferenceFile(std::string folder);

  // Nothing for a missing file. A damaged or unreadable one is logged and set aside under another name.
  PreferenceEntries Read();
  // Writes beside the old file, syncs and renames, so that a kill or a power cut leaves the old entries
  // or the new. Throws std::system_error, and then the old file is untouched.
  void Write(const PreferenceEntries& entries);

 private:
  void SetAside();

  std::string folder_;
  std::string path_;
  bool must_set_aside_ = false;
};

}  // namespace engine
