#include "engine/storage/preference_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/cipher.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences";
constexpr std::string_view kChecksumLabel = "checksum ";
// Beside the file, held locked by the one process that may write it.
constexpr std::string_view kLockEnding = ".lock";

// A backslash and a letter stand for each character that shapes the file.
constexpr std::string_view kSpecial = "\\\t\n";
constexpr std::string_view kLetters = "\\tn";

void Check(bool succeeded, const std::string& path) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

class Descriptor {
 public:
  Descriptor(std::string path, int flags)
      : path_(std::move(path)), number_(open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    Check(number_ >= 0, path_);
  }
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }

  // Throws std::length_error past `most` bytes, for a file that grows as it is read.
  std::string ReadAll(std::size_t most) const {
    std::string bytes;
    char chunk[4096];
    while (const ssize_t count = read(number_, chunk, sizeof chunk)) {
      Check(count > 0 || errno == EINTR, path_);
      if (count > 0) bytes.append(chunk, count);
      if (bytes.size() > most) throw std::length_error(path_ + " is too large to be a save");
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(number_, bytes.data(), bytes.size());
      Check(count >= 0 || errno == EINTR, path_);
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  // Some file systems cannot sync a folder or lock one; saving must still work there.
  void Sync() const { Check(fsync(number_) == 0 || errno == EINVAL, path_); }
  void Lock() const { flock(number_, LOCK_EX); }

  // Throws std::invalid_argument for what can be no save. A pipe, a device or a folder under the file's
  // name must not be read or waited for, and a huge file not read at all.
  void CheckIsSave(std::size_t most) const {
    struct stat status {};
    Check(fstat(number_, &status) == 0, path_);
    if (!S_ISREG(status.st_mode)) throw std::invalid_argument(path_ + " is no regular file");
    if (static_cast<std::size_t>(status.st_size) > most) {
      throw std::invalid_argument(path_ + " is too large to be a save");
    }
  }

 private:
  std::string path_;
  int number_;
};

// What stands under the draft's name is left from an interrupted save, whatever kind of thing it is. A link
// is removed, not followed.
void RemoveStaleDraft(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (error) throw std::system_error(error, path);
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const std::size_t special = kSpecial.find(c);
    if (special != kSpecial.npos) escaped += '\\';
    escaped += special != kSpecial.npos ? kLetters[special] : c;
  }
  return escaped;
}

std::string Unescape(std::string_view escaped) {
  std::string text;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    const bool isEscape = escaped[i] == '\\' && i + 1 < escaped.size();
    const std::size_t special = isEscape ? kLetters.find(escaped[++i]) : kLetters.npos;
    text += special != kLetters.npos ? kSpecial[special] : escaped[i];
  }
  return text;
}

std::string ChecksumLine(std::string_view body) { return std::string(kChecksumLabel) + Md5Hex(body) + '\n'; }

std::string Encode(const PreferenceEntries& entries) {
  std::string body;
  for (const auto& [name, value] : entries) body += Escape(name) + '\t' + Escape(value) + '\n';
  return body + ChecksumLine(body);
}

std::optional<PreferenceEntries> Decode(std::string_view bytes) {
  const std::string_view body = bytes.substr(0, bytes.rfind(kChecksumLabel));
  if (bytes.substr(body.size()) != ChecksumLine(body)) return std::nullopt;
  PreferenceEntries entries;
  for (const std::string_view line : Split(body, '\n')) {
    const auto cells = Split(line, '\t');
    if (cells.size() == 2) entries[Unescape(cells[0])] = Unescape(cells[1]);
  }
  return entries;
}

}  // namespace

PreferenceFile::PreferenceFile(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + '/' + std::string(kFileName)) {}

PreferenceFile::~PreferenceFile() {
  if (hold_ >= 0) close(hold_);
}

void PreferenceFile::Hold() {
  if (hold_ >= 0 || is_held_elsewhere_) return;
  const std::string lockPath = path_ + std::string(kLockEnding);
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int number = open(lockPath.c_str(), O_RDWR | O_CREAT | kFlags, S_IRUSR | S_IWUSR);
  // A read-only folder takes no new lock file, but one that is there can still be locked.
  if (number < 0) number = open(lockPath.c_str(), O_RDONLY | kFlags);
  // Without a folder or a lock file the hold is taken at the next write, and saving goes on meanwhile.
  if (number < 0) return;
  if (flock(number, LOCK_EX | LOCK_NB) == 0) {
    hold_ = number;
    return;
  }
  is_held_elsewhere_ = errno == EWOULDBLOCK;
  close(number);
  if (is_held_elsewhere_) {
    Log::Warning("Another copy of the game is using the save folder, so this one will not save: " + folder_);
  }
}

PreferenceEntries PreferenceFile::Read() {
  Hold();
  try {
    const Descriptor file(path_, O_RDONLY | O_NONBLOCK);
    file.CheckIsSave(kMaxBytes);
    if (auto entries = Decode(file.ReadAll(kMaxBytes))) return *entries;
    Log::Error("Preferences are damaged and will be set aside: " + path_);
  } catch (const std::system_error& error) {
    if (error.code().value() == ENOENT || error.code().value() == ENOTDIR) return {};
    Log::Error(std::string("Preferences cannot be read and will be set aside: ") + error.what());
  } catch (const std::logic_error& error) {
    Log::Error(std::string("Preferences are no save and will be set aside: ") + error.what());
  }
  found_no_save_ = true;
  if (is_held_elsewhere_) return {};
  must_set_aside_ = true;
  try {
    SetAside();
  } catch (const std::system_error&) {
    // Write tries again, and reports it.
  }
  return {};
}

void PreferenceFile::SetAside() {
  int number = 1;
  const auto name = [&] { return path_ + ".damaged-" + std::to_string(number); };
  while (std::filesystem::exists(std::filesystem::symlink_status(name()))) ++number;
  Check(std::rename(path_.c_str(), name().c_str()) == 0 || errno == ENOENT, path_);
  must_set_aside_ = false;
}

void PreferenceFile::Write(const PreferenceEntries& entries) {
  const std::string bytes = Encode(entries);
  // The next start would set such a file aside.
  if (bytes.size() > kMaxBytes) throw std::system_error(EFBIG, std::generic_category(), path_);
  std::filesystem::create_directories(folder_);
  Hold();
  if (is_held_elsewhere_) throw std::system_error(EBUSY, std::generic_category(), folder_);

  const Descriptor folder(folder_, O_RDONLY | O_DIRECTORY);
  // Copies of this process, which share its hold on the folder, must not write into each other's draft.
  folder.Lock();
  if (must_set_aside_) SetAside();

  const std::string draftPath = path_ + ".new";
  RemoveStaleDraft(draftPath);
  const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  try {
    draft.WriteAll(bytes);
    draft.Sync();
    Check(std::rename(draftPath.c_str(), path_.c_str()) == 0, path_);
  } catch (const std::system_error&) {
    // On a full disk the draft holds the space that the next try needs.
    unlink(draftPath.c_str());
    throw;
  }
  folder.Sync();
}

}  // namespace engine
