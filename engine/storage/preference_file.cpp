#include "engine/storage/preference_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/cipher.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences";
constexpr std::string_view kChecksumLabel = "checksum ";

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

  std::string ReadAll() const {
    std::string bytes;
    char chunk[4096];
    while (const ssize_t count = read(number_, chunk, sizeof chunk)) {
      Check(count > 0 || errno == EINTR, path_);
      if (count > 0) bytes.append(chunk, count);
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

 private:
  std::string path_;
  int number_;
};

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

PreferenceEntries PreferenceFile::Read() {
  try {
    if (auto entries = Decode(Descriptor(path_, O_RDONLY).ReadAll())) return *entries;
    Log::Error("Preferences are damaged and will be set aside: " + path_);
  } catch (const std::system_error& error) {
    if (error.code().value() == ENOENT || error.code().value() == ENOTDIR) return {};
    Log::Error(std::string("Preferences cannot be read and will be set aside: ") + error.what());
  }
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
  while (std::filesystem::exists(name())) ++number;
  Check(std::rename(path_.c_str(), name().c_str()) == 0 || errno == ENOENT, path_);
  must_set_aside_ = false;
}

void PreferenceFile::Write(const PreferenceEntries& entries) {
  std::filesystem::create_directories(folder_);
  const Descriptor folder(folder_, O_RDONLY | O_DIRECTORY);
  // A second copy of the game must not write into our draft.
  folder.Lock();
  if (must_set_aside_) SetAside();

  const std::string draftPath = path_ + ".new";
  const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
  draft.WriteAll(Encode(entries));
  draft.Sync();
  Check(std::rename(draftPath.c_str(), path_.c_str()) == 0, path_);
  folder.Sync();
}

}  // namespace engine
