/*
 * Saves an object as one JSON text under its key and reads it back, while the derived class
 * converts the fields through WriteFields and ReadFields. Load runs one hook, OnLoad or
 * OnFirstInit, depending on whether a readable record was found.
 */
#include "framework/core/storage/archive_base.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/core/storage/encrypt_prefs.h"
#include "framework/core/text/format_text.h"
#include "framework/core/time/stop_watch.h"

namespace vantrobe {

// Key "level" under parent "hero" becomes "hero.level".
ArchiveBase::ArchiveBase(std::string_view key, std::string_view parent_key)
    : key_(parent_key.empty() ? std::string(key) : FormatText("{0}.{1}", parent_key, key)) {}

void ArchiveBase::Save() {
  // The stopwatch is shared, so its line is made during this call and captured as text; another
  // save may have restarted it before the callback runs.
  StopWatch::global().Start();
  EncryptPrefs::SetString(key_, WriteFields());
  // Told once the store has written it, which may be later than this frame, or never.
  engine::Preferences::Get().WhenSaved(
      key_, [line = StopWatch::global().Line("save archive finish!")] { engine::Log::Message(line); });
}

void ArchiveBase::Load() {
  if (EncryptPrefs::HasKey(key_) && ReadStoredRecord()) {
    OnLoad();
  } else {
    // After an unreadable record the fields still hold what they held before the call, since a
    // ReadFields that throws changes nothing.
    OnFirstInit();
  }
  // Set after the hook, so during a first load IsLoaded is still false inside OnLoad and
  // OnFirstInit.
  is_loaded_ = true;
}

bool ArchiveBase::ReadStoredRecord() {
  try {
    ReadFields(EncryptPrefs::GetString(key_));
    return true;
  } catch (const std::exception& failure) {
    // The next save overwrites the entry, and a player's progress may still be recoverable from it.
    const std::string copy_key = EncryptPrefs::SetAside(key_);
    // Stays true for the life of the object, even if a later Load succeeds.
    was_set_aside_ = true;
    engine::Log::Error(
        FormatText("load archive {0} failed! it is kept as {1}: {2}", key_, copy_key, failure.what()));
    return false;
  }
}

// Side entries have keys of their own, which are not passed here.
void ArchiveBase::Delete() { EncryptPrefs::DeleteKey(key_); }

int ArchiveBase::GetInt(std::string_view key, int defvalue) const {
  return EncryptPrefs::GetInt(SideKey(key), defvalue);
}

float ArchiveBase::GetFloat(std::string_view key, float defvalue) const {
  return EncryptPrefs::GetFloat(SideKey(key), defvalue);
}

std::string ArchiveBase::GetString(std::string_view key, std::string_view defvalue) const {
  return EncryptPrefs::GetString(SideKey(key), defvalue);
}

// Side entries are written by these setters directly and are no part of the JSON record, so Save
// and Load do not touch them.
void ArchiveBase::SetInt(std::string_view key, int value) { EncryptPrefs::SetInt(SideKey(key), value); }

void ArchiveBase::SetFloat(std::string_view key, float value) { EncryptPrefs::SetFloat(SideKey(key), value); }

void ArchiveBase::SetString(std::string_view key, std::string_view value) {
  EncryptPrefs::SetString(SideKey(key), value);
}

std::string ArchiveBase::GetContent() const {
  throw std::logic_error("ArchiveBase.GetContent is not implemented");
}

void ArchiveBase::Load(std::string_view) {
  throw std::logic_error("ArchiveBase.Load(content) is not implemented");
}

}  // namespace vantrobe
