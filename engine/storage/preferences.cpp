/*
 * Keeps the preferences as text in memory and writes them to disk as a whole. Setters and
 * deletions only change the entries and mark them dirty; Save, called directly, by Update or by
 * the destructor, hands them to the file. A failed write leaves them dirty for a later try.
 */
#include "engine/storage/preferences.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kRetrySeconds = 2;

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

}  // namespace

Preferences::Preferences(const std::string& folder) {
  // With an empty folder there is no file, and the entries live in memory only.
  if (!folder.empty()) entries_ = file_.emplace(folder).Read();
}

Preferences::~Preferences() { Save(); }

bool Preferences::HasKey(std::string_view name) const { return entries_.contains(name); }

std::string Preferences::GetString(std::string_view name, std::string_view fallback) const {
  const auto entry = entries_.find(name);
  return entry != entries_.end() ? entry->second : std::string(fallback);
}

void Preferences::SetString(std::string_view name, std::string_view value) {
  // A new key starts with an empty value, so `isNew` is what marks it dirty when it is set to "".
  const auto [entry, isNew] = entries_.try_emplace(std::string(name));
  is_dirty_ |= isNew || entry->second != value;
  entry->second = value;
}

int Preferences::GetInt(std::string_view name, int fallback) const {
  return ParseInt(GetString(name)).value_or(fallback);
}

void Preferences::SetInt(std::string_view name, int value) { SetString(name, std::to_string(value)); }

void Preferences::DeleteKey(std::string_view name) { is_dirty_ |= entries_.erase(std::string(name)) > 0; }

void Preferences::DeleteAll() {
  is_dirty_ |= !entries_.empty();
  entries_.clear();
}

bool Preferences::Save() {
  if (!is_dirty_ || !file_) return CaughtUp();
  // The copy that holds the folder may have saved more than this one has read.
  if (file_->IsHeldElsewhere()) return false;
  try {
    // Raised before the entries are handed over, so that what a listener sets now is part of this
    // write.
    onWriting.Raise();
    file_->Write(entries_);
  } catch (const std::system_error& error) {
    // A copy that started later took a folder that was new to both. That was logged, and is no failure.
    if (file_->IsHeldElsewhere()) {
      retry_time_.reset();
      return false;
    }
    // A pending retry time means that the failure has been logged already, so a row of failures
    // gives one error.
    if (!retry_time_) Log::Error(std::string("Preferences could not be saved: ") + error.what());
    retry_time_ = Time::RealNow() + kRetrySeconds;
    return false;
  }
  if (retry_time_) Log::Message("Preferences are saved again");
  retry_time_.reset();
  is_dirty_ = false;
  return CaughtUp();
}

void Preferences::WhenSaved(std::string name, std::function<void()> report) {
  reports_.insert_or_assign(std::move(name), std::move(report));
}

bool Preferences::CaughtUp() {
  if (reports_.empty() || (file_ && file_->IsHeldElsewhere())) return true;
  // The reports are taken out first, so one that calls WhenSaved or Save does not disturb this
  // loop.
  for (const auto& [name, report] : std::exchange(reports_, {})) report();
  return true;
}

void Preferences::Update() {
  // Only Update waits for the retry time; a direct Save tries at once.
  if (!retry_time_ || Time::RealNow() >= *retry_time_) Save();
}

std::string UserSaveFolder() {
  // The XDG rules say to ignore a relative path.
  const char* data = std::getenv("XDG_DATA_HOME");
  return (data && *data == '/' ? data : HomeFolder() + "/.local/share") + "/tolvane";
}

}  // namespace engine
