#include "engine/storage/preference_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/cipher.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences";
constexpr std::string_view kChecksumLabel = "checksum ";
// Beside the file, held locked by the one process that may write it.
constexpr std::string_view kLockEnding = ".lock";
// What flock says on a file system that has no locks, such as a network home without its lock service.
constexpr int kLocksUnsupported[] = {ENOLCK, EOPNOTSUPP, ENOSYS};
// As many links in a row as the system follows; a longer chain is taken for a loop.
constexpr int kMostLinks = 40;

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

// The file that a save kept elsewhere (in a synced folder, say) is: the end of the chain of links at `path`,
// when that is a regular file or nothing yet. Anything else (no link, a link to a folder, a device or a
// pipe, a loop) gives `path` itself, which is then no save and is set aside as such.
std::string FileNamedBy(const std::string& path) {
  std::filesystem::path at = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat status {};
    if (lstat(at.c_str(), &status) != 0) {
      return links > 0 && (errno == ENOENT || errno == ENOTDIR) ? at.string() : path;
    }
    if (!S_ISLNK(status.st_mode)) return S_ISREG(status.st_mode) ? at.string() : path;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(at, error);
    if (error) return path;
    at = at.parent_path() / target;
  }
  return path;
}

// What stands under the draft's name is left from an interrupted save, whatever kind of thing it is, and so
// is a lock that is no regular file. A link is removed, not followed.
void RemoveStale(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (error) throw std::system_error(error, path);
}

// Opens the lock file, made anew when what stands under its name is no regular file: a link, a folder, a
// pipe or a device would be locked by each copy apart, or not at all. Throws std::system_error.
int OpenLock(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) RemoveStale(path);
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int number = open(path.c_str(), O_RDWR | O_CREAT | kFlags, S_IRUSR | S_IWUSR);
  const int refusal = errno;
  // A read-only folder takes no new lock file, but one that is there can still be locked.
  if (number < 0) number = open(path.c_str(), O_RDONLY | kFlags);
  if (number < 0) throw std::system_error(errno == ENOENT ? refusal : errno, std::generic_category(), path);
  if (fstat(number, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(number);
    throw std::system_error(EINVAL, std::generic_category(), path + " is no regular file");
  }
  return number;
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

bool PreferenceFile::Version::operator==(const Version& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::optional<PreferenceFile::Version> PreferenceFile::VersionOnDisk() const {
  struct stat status {};
  // Of the file that the save's link names, which another copy or a sync may replace; of a loop, the link.
  if (stat(path_.c_str(), &status) != 0 && (errno != ELOOP || lstat(path_.c_str(), &status) != 0)) {
    Check(errno == ENOENT || errno == ENOTDIR, path_);
    return std::nullopt;
  }
  return Version{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

void PreferenceFile::Locate() {
  if (!file_.empty()) return;
  file_ = FileNamedBy(path_);
  file_folder_ = std::filesystem::path(file_).parent_path().string();
  if (file_ != path_) Log::Message("The save is a link, and is written through it to " + file_);
}

// The hold keeps out a second copy only while the lock stays under its name. One that was removed or
// replaced lets another copy hold the folder too, and so does a folder that both found new; whichever of the
// two writes second would write over what the other saved, unread.
void PreferenceFile::CheckIsOwnFile() {
  const std::optional<Version> onDisk = VersionOnDisk();
  if (!onDisk || onDisk == last_seen_) return;
  is_held_elsewhere_ = true;
  Log::Warning("Another copy of the game has saved to the folder, so this one will not save: " + folder_);
  throw std::system_error(EBUSY, std::generic_category(), folder_);
}

void PreferenceFile::Hold() {
  if (hold_ >= 0 || is_held_elsewhere_) return;
  const std::string lockPath = file_ + std::string(kLockEnding);
  try {
    // Two copies that start together must not each replace the lock that the other has just made.
    const Descriptor folder(file_folder_, O_RDONLY | O_DIRECTORY);
    folder.Lock();
    const int number = OpenLock(lockPath);
    if (flock(number, LOCK_EX | LOCK_NB) == 0) {
      hold_ = number;
      hold_error_ = 0;
      has_no_locks_ = false;
      return;
    }
    hold_error_ = errno;
    close(number);
  } catch (const std::system_error& error) {
    hold_error_ = error.code().value();
  }
  is_held_elsewhere_ = hold_error_ == EWOULDBLOCK;
  if (is_held_elsewhere_) {
    Log::Warning("Another copy of the game is using the save folder, so this one will not save: " + folder_);
  }
  const bool hadNoLocks =
      std::exchange(has_no_locks_, std::ranges::count(kLocksUnsupported, hold_error_) > 0);
  if (has_no_locks_ && !hadNoLocks) {
    Log::Warning("The save folder cannot be locked, so this copy saves without the hold: " + folder_);
  }
}

bool PreferenceFile::IsLockRefused() const {
  // A missing folder is made by the next write; a full or read-only disk is told as such.
  constexpr int kToldOtherwise[] = {0, EWOULDBLOCK, ENOENT, ENOTDIR, ENOSPC, EDQUOT, EROFS};
  return !MayWrite() && std::ranges::find(kToldOtherwise, hold_error_) == std::end(kToldOtherwise);
}

PreferenceEntries PreferenceFile::Read() {
  Locate();
  Hold();
  try {
    last_seen_ = VersionOnDisk();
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
  // Without the hold another copy may be using the file, so only a write that may write moves it.
  if (!MayWrite()) return {};
  try {
    SetAside();
  } catch (const std::system_error&) {
    // Write tries again, and reports it.
  }
  return {};
}

void PreferenceFile::SetAside() {
  int number = 1;
  const auto name = [&] { return file_ + ".damaged-" + std::to_string(number); };
  while (std::filesystem::exists(std::filesystem::symlink_status(name()))) ++number;
  Check(std::rename(file_.c_str(), name().c_str()) == 0 || errno == ENOENT, file_);
  must_set_aside_ = false;
}

void PreferenceFile::Write(const PreferenceEntries& entries) {
  const std::string bytes = Encode(entries);
  // The next start would set such a file aside.
  if (bytes.size() > kMaxBytes) throw std::system_error(EFBIG, std::generic_category(), path_);
  std::filesystem::create_directories(folder_);
  Locate();
  Hold();
  if (is_held_elsewhere_) throw std::system_error(EBUSY, std::generic_category(), folder_);
  // Without the hold a second copy could write over this one's save, or this one over its. Where there are
  // no locks at all, the check that no other copy has written the file is all there is.
  if (!MayWrite()) {
    throw std::system_error(hold_error_, std::generic_category(),
                            "cannot hold " + file_ + std::string(kLockEnding));
  }

  const Descriptor folder(file_folder_, O_RDONLY | O_DIRECTORY);
  // Copies of this process, which share its hold on the folder, must not write into each other's draft.
  folder.Lock();
  CheckIsOwnFile();
  if (must_set_aside_) SetAside();

  const std::string draftPath = file_ + ".new";
  RemoveStale(draftPath);
  const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  try {
    draft.WriteAll(bytes);
    draft.Sync();
    Check(std::rename(draftPath.c_str(), file_.c_str()) == 0, file_);
    last_seen_ = VersionOnDisk();
  } catch (const std::system_error&) {
    // On a full disk the draft holds the space that the next try needs.
    unlink(draftPath.c_str());
    throw;
  }
  folder.Sync();
}

}  // namespace engine
