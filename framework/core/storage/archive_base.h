#pragma once

#include <string>
#include <string_view>

#include "framework/core/storage/json.h"

namespace vantrobe {

// An object that is saved whole, as JSON, in one encrypted preference entry. Derive from ArchiveOf below.
class ArchiveBase {
 public:
  explicit ArchiveBase(std::string_view key, std::string_view parent_key = {});
  virtual ~ArchiveBase() = default;

  // The store writes the entry to the device by the end of the frame, and then "save archive finish!" is
  // logged with the time that the record took; neither while the store cannot write.
  void Save();
  // Overwrites the fields with the stored ones and runs OnLoad, or runs OnFirstInit when nothing is stored.
  // An unreadable record is logged and set aside (EncryptPrefs::SetAside), and counts as nothing stored.
  void Load();
  bool IsLoaded() const { return is_loaded_; }
  // Load found an unreadable record and set it aside.
  bool WasSetAside() const { return was_set_aside_; }
  // Removes the entry; the object keeps its values.
  void Delete();
  // The entry's key in the store.
  const std::string& Key() const { return key_; }

  // Side entries, stored under this object's key directly followed by `key`.
  int GetInt(std::string_view key, int defvalue = 0) const;
  float GetFloat(std::string_view key, float defvalue = 0) const;
  std::string GetString(std::string_view key, std::string_view defvalue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // A default `T` when the entry is absent.
  template <class T>
  T GetObject(std::string_view key) const {
    const std::string json = GetString(key);
    return json.empty() ? T{} : FromJson<T>(json);
  }

  // This kind of archive is always encrypted and saved whole: it tracks no changes and has no parts.
  void SetIsEncrypt(bool /*isEncrypt*/) {}
  void SetObject(std::string_view /*key*/, const auto& /*obj*/) {}
  bool IsDirty() const { return false; }
  std::string GetFinalKey(std::string_view part_key) const { return std::string(part_key); }
  [[noreturn]] std::string GetContent() const;
  [[noreturn]] void Load(std::string_view content);

 protected:
  virtual void OnFirstInit() {}
  virtual void OnLoad() {}

 private:
  virtual std::string WriteFields() const = 0;
  // Changes nothing when it throws.
  virtual void ReadFields(std::string_view json) = 0;

  bool ReadStoredRecord();
  std::string SideKey(std::string_view key) const { return key_ + std::string(key); }

  std::string key_;
  bool is_loaded_ = false;
  bool was_set_aside_ = false;
};

// Saves the FIELDS of `Record`:
//
//   class Archive : public ArchiveOf<Archive> {
//    public:
//     Archive() : ArchiveOf("my_key") {}
//     int level = 1;
//     FIELDS(level)
//   };
template <class Record>
class ArchiveOf : public ArchiveBase {
 public:
  using ArchiveBase::ArchiveBase;

 private:
  std::string WriteFields() const override { return ToJson(static_cast<const Record&>(*this)); }
  void ReadFields(std::string_view json) override { FromJsonOverwrite(json, static_cast<Record&>(*this)); }
};

}  // namespace vantrobe
