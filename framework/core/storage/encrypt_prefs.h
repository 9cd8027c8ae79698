#pragma once

#include <string>
#include <string_view>

namespace vantrobe {

// The preference store with hashed entry names (the MD5 of the key) and encrypted values. Key and vector
// are those of the build settings until SetKey replaces them.
class EncryptPrefs {
 public:
  static inline std::string key_prefix;

  // Both Base64.
  static void SetKey(std::string_view key, std::string_view iv);

  static void SetString(std::string_view key, std::string_view val);
  static void SetInt(std::string_view key, int val);
  static void SetFloat(std::string_view key, float val);

  // An absent entry gives the default and one that cannot be decrypted throws. A value that is not a
  // number reads as 0.
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Every entry of the store, encrypted or not.
  static void DeleteAll();
  // Writes the store to the device now.
  static void Save();

  // Copies an entry, as it is stored, to the first free key of <key>.damaged.1, .2, ... and returns that
  // key. An earlier copy of the same text is used again.
  static std::string SetAside(std::string_view key);

  // One entry <name>.<field> for each text, int and float among the FIELDS.
  template <class T>
  static void Save(const std::string& name, T o) {
    o.VisitFields([&](std::string_view field, auto& value) { Put(name + '.' + std::string(field), value); });
  }
  template <class T>
  static T GetValue(const std::string& name) {
    T o{};
    o.VisitFields([&](std::string_view field, auto& value) { Take(name + '.' + std::string(field), value); });
    return o;
  }

 private:
  static void Put(std::string_view key, std::string& value) { SetString(key, value); }
  static void Put(std::string_view key, int& value) { SetInt(key, value); }
  static void Put(std::string_view key, float& value) { SetFloat(key, value); }
  static void Put(std::string_view, auto&) {}
  static void Take(std::string_view key, std::string& value) { value = GetString(key); }
  static void Take(std::string_view key, int& value) { value = GetInt(key); }
  static void Take(std::string_view key, float& value) { value = GetFloat(key); }
  static void Take(std::string_view, auto&) {}
};

}  // namespace vantrobe
