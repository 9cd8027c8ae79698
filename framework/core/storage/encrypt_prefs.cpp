/*
 * Keeps preferences so that neither their keys nor their values stand in the store as plain text.
 * Calls that take a key turn it into an entry name with EntryName, and the int and float calls go
 * through SetString and GetString, where the encryption happens. key_prefix and the one Secret are
 * shared state: set them before the first read or write, because entries written under other ones
 * are not converted.
 */
#include "framework/core/storage/encrypt_prefs.h"

#include "engine/core/strings.h"
#include "engine/host/build_settings.h"
#include "engine/storage/cipher.h"
#include "engine/storage/preferences.h"
#include "framework/base.h"
#include "framework/core/storage/encrypt_util.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {
namespace {

struct Secret {
  std::string sKEY = kBuildSettings.preferenceKey;
  std::string sIV = kBuildSettings.preferenceIv;
};

Secret& CurrentSecret() {
  // Never deleted, so it can still be used while the program's other statics are being destroyed.
  static Secret* const secret = new Secret();
  return *secret;
}

std::string EntryName(std::string_view key) { return Md5Hex(EncryptPrefs::key_prefix + std::string(key)); }

}  // namespace

void EncryptPrefs::SetKey(std::string_view key, std::string_view iv) {
  CurrentSecret() = {std::string(key), std::string(iv)};
}

void EncryptPrefs::SetString(std::string_view key, std::string_view val) {
  const Secret& secret = CurrentSecret();
  Preferences::Get().SetString(EntryName(key), EncryptUtil::Encrypt(val, secret.sKEY, secret.sIV));
}

void EncryptPrefs::SetInt(std::string_view key, int val) { SetString(key, ToText(val)); }

void EncryptPrefs::SetFloat(std::string_view key, float val) { SetString(key, ToText(val)); }

std::string EncryptPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string stored = Preferences::Get().GetString(EntryName(key), defaultValue);
  const Secret& secret = CurrentSecret();
  // For an absent entry the store hands back the default, which is not ciphertext and must not
  // reach Decrypt.
  return stored == defaultValue ? stored : EncryptUtil::Decrypt(stored, secret.sKEY, secret.sIV);
}

int EncryptPrefs::GetInt(std::string_view key, int defaultValue) {
  // The default makes the trip as text: 5 goes in as "5", comes back undecrypted and is parsed to
  // 5.
  return ParseInt(GetString(key, ToText(defaultValue))).value_or(0);
}

float EncryptPrefs::GetFloat(std::string_view key, float defaultValue) {
  return ParseFloat(GetString(key, ToText(defaultValue))).value_or(0);
}

bool EncryptPrefs::HasKey(std::string_view key) { return Preferences::Get().HasKey(EntryName(key)); }

void EncryptPrefs::DeleteKey(std::string_view key) { Preferences::Get().DeleteKey(EntryName(key)); }

void EncryptPrefs::DeleteAll() { Preferences::Get().DeleteAll(); }

void EncryptPrefs::Save() { Preferences::Get().Save(); }

std::string EncryptPrefs::SetAside(std::string_view key) {
  Preferences& store = Preferences::Get();
  const std::string stored = store.GetString(EntryName(key));
  for (int number = 1;; ++number) {
    std::string copy_key = FormatText("{0}.damaged.{1}", key, number);
    // The text itself serves as the default here, so a free number compares equal, as does an
    // earlier copy of the same text. Only a different text moves on to the next number.
    if (store.GetString(EntryName(copy_key), stored) != stored) continue;
    // Stored without a second encryption, so the copy decrypts just as the original does.
    store.SetString(EntryName(copy_key), stored);
    return copy_key;
  }
}

}  // namespace vantrobe
