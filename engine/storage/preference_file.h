#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

using PreferenceEntries = std::map<std::string, std::string, std::less<>>;

// The file behind the preference store: one entry a line, closed by a checksum. A save that is a link to a
// file (kept in a synced folder, say) is read and written through it: its lock, its draft and a damaged
// copy set aside are beside the file that it names, and the link stays. Only one process at a time may
// write the file: the first to read it holds it, by a lock on the regular file preferences.lock beside it
// (or beside the file that the link names), until it closes it. A process that cannot have the hold never
// writes, unless the file system has no locks at all, nor does one that finds under the file's name another
// file than the one that it last read or wrote.
class PreferenceFile {
 public:
  // The largest file that can be a save. What is larger is no save, and is never written either.
  static constexpr std::size_t kMaxBytes = 16 << 20;

  explicit PreferenceFile(std::string folder);
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;
  ~PreferenceFile();

  // Nothing for a missing file. Whatever is no save (damaged, unreadable, too large, no regular file) is
  // logged and set aside under another name. It is read all the same when another process holds the
  // folder, or the hold cannot be had, but then it is left where it is.
  PreferenceEntries Read();
  // Writes beside the old file, syncs and renames, so that a kill or a power cut leaves the old entries
  // or the new. Throws std::system_error, and then the old file is untouched.
  void Write(const PreferenceEntries& entries);

  // Another process held the folder when this one first tried, or has written the file since this one last
  // read or wrote it, so this one must never write it.
  bool IsHeldElsewhere() const { return is_held_elsewhere_; }
  // The folder's lock could not be had at the last try, for a reason other than another copy, a full or
  // read-only disk or a file system without locks (a lock that cannot be replaced, say). Nothing is written
  // without it; each write tries again.
  bool IsLockRefused() const;
  // The file system has no locks (ENOLCK, EOPNOTSUPP, ENOSYS), so writes go without the hold, guarded only by
  // the check that no other copy has written the file: two copies started together could both write.
  // Each write tries for the hold again.
  bool HasNoLocks() const { return hold_ < 0 && has_no_locks_; }
  // Read found something that was no save.
  bool FoundNoSave() const { return found_no_save_; }
  // What was no save still stands under the file's name, since it could not be set aside yet. No write
  // goes over it: each first tries again to set it aside.
  bool IsNoSaveInPlace() const { return must_set_aside_; }

 private:
  // Tells one file from the one that replaced it, also where the second has been given the first's inode.
  struct Version {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    bool operator==(const Version& other) const;
  };
  // Of what stands under the file's name; nothing when nothing does.
  std::optional<Version> VersionOnDisk() const;

  // Finds the file that the save's name stands for, once.
  void Locate();
  void Hold();
  bool MayWrite() const { return hold_ >= 0 || has_no_locks_; }
  void CheckIsOwnFile();
  void SetAside();

  std::string folder_;
  std::string path_;         // the save's name in the folder
  std::string file_;         // the file written: path_, or the file that a link there names
  std::string file_folder_;  // where file_ is, with its lock and draft
  int hold_ = -1;            // the locked descriptor, for the life of this object
  int hold_error_ = 0;       // why the last try at the hold failed
  bool is_held_elsewhere_ = false;
  bool has_no_locks_ = false;  // the last try at the hold found a file system without locks
  bool must_set_aside_ = false;
  bool found_no_save_ = false;
  std::optional<Version> last_seen_;  // of the file as this object last read or wrote it
};

}  // namespace engine
