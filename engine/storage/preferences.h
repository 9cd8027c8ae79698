#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/storage/preference_file.h"

namespace engine {

// The player's key-value store. A change is on disk by the end of its frame; a write that fails is
// logged once and tried again until it succeeds. While another process holds the folder, changes stay in
// memory and nothing is written.
class Preferences : public Service<Preferences> {
 public:
  // With an empty folder the entries live in memory only.
  explicit Preferences(const std::string& folder);
  ~Preferences();

  bool HasKey(std::string_view name) const;
  std::string GetString(std::string_view name, std::string_view fallback = {}) const;
  void SetString(std::string_view name, std::string_view value);
  // `fallback` also stands in for an entry that is no whole number.
  int GetInt(std::string_view name, int fallback = 0) const;
  void SetInt(std::string_view name, int value);
  void DeleteKey(std::string_view name);
  void DeleteAll();

  // Writes any changes now. False when the disk is still behind.
  bool Save();
  // `report` runs once the changes made so far are on disk: at the end of the frame as a rule, later while
  // writes fail, and never while another copy holds the folder. A later report of the same name replaces
  // one that has not run yet.
  void WhenSaved(std::string name, std::function<void()> report);
  // Raised as a write begins, for a tool that must know what a kill may leave on disk.
  Signal<> onWriting;
  // Called by Engine at the end of each frame.
  void Update();

  // For telling the player. A write has failed, and none has succeeded since.
  bool IsFailing() const { return retry_time_.has_value(); }
  // Another copy of the game holds the folder, so this one never saves.
  bool IsHeldElsewhere() const { return file_ && file_->IsHeldElsewhere(); }
  // The folder's lock cannot be had, though no other copy holds it; see PreferenceFile::IsLockRefused.
  bool IsLockRefused() const { return file_ && file_->IsLockRefused(); }
  // The folder's file system has no locks, so this copy saves without the hold; see
  // PreferenceFile::HasNoLocks.
  bool HasNoLocks() const { return file_ && file_->HasNoLocks(); }
  // What stood in the folder at start was no save. It is set aside, unless the folder is held elsewhere.
  bool FoundNoSave() const { return file_ && file_->FoundNoSave(); }
  // It still stands where it was, and nothing is saved over it.
  bool IsNoSaveInPlace() const { return file_ && file_->IsNoSaveInPlace(); }

 private:
  // Runs the reports, unless another copy holds the folder. Returns true.
  bool CaughtUp();

  std::optional<PreferenceFile> file_;
  PreferenceEntries entries_;
  bool is_dirty_ = false;
  std::optional<float> retry_time_;  // set while writes fail
  // By name, until the disk has caught up.
  std::map<std::string, std::function<void()>, std::less<>> reports_;
};

// The game's folder among the user's data ($XDG_DATA_HOME, else ~/.local/share). It need not exist yet.
std::string UserSaveFolder();

}  // namespace engine
