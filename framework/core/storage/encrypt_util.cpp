/*
 * Encrypts and decrypts text in two forms that cannot read each other's output. Encrypt and
 * Decrypt take Base64 and fill with zero bytes, while the other pair takes raw bytes, checks for
 * empty arguments and uses PKCS #7.
 */
#include "framework/core/storage/encrypt_util.h"

#include <stdexcept>

#include "engine/storage/cipher.h"
#include "framework/base.h"

namespace vantrobe::EncryptUtil {
namespace {

// A longer key or vector is cut, not refused: of 32 decoded bytes the first 16 count.
std::string KeyBytes(std::string_view base64) { return GetValideByte(Base64Decode(base64), kAesBlockSize); }

void RequireArguments(const char* text_name, std::string_view text, std::string_view key,
                      std::string_view iv) {
  if (text.empty()) throw std::invalid_argument(text_name);
  if (key.empty()) throw std::invalid_argument("Key");
  if (iv.empty()) throw std::invalid_argument("IV");
}

}  // namespace

std::string Encrypt(std::string_view rawString, std::string_view key, std::string_view iv) {
  return Base64Encode(AesEncrypt(rawString, KeyBytes(key), KeyBytes(iv), BlockFilling::Zeros));
}

std::string Decrypt(std::string_view encString, std::string_view key, std::string_view iv) {
  std::string text = AesDecrypt(Base64Decode(encString), KeyBytes(key), KeyBytes(iv), BlockFilling::Zeros);
  // Zero bytes at the end of the original text are lost along with the filling. When nothing but
  // zeros is left, the search gives npos, npos + 1 is 0 and the whole text is erased.
  text.erase(text.find_last_not_of('\0') + 1);
  return text;
}

std::string GetValideByte(std::string_view source, size_t len) {
  // Needed because substr would quietly return a shorter text.
  if (source.size() < len) throw std::invalid_argument("fewer than " + std::to_string(len) + " bytes");
  return std::string(source.substr(0, len));
}

std::string EncryptStringToBytes(std::string_view plainText, std::string_view Key, std::string_view IV) {
  RequireArguments("plainText", plainText, Key, IV);
  return AesEncrypt(plainText, Key, IV, BlockFilling::Pkcs7);
}

std::string DecryptStringFromBytes(std::string_view cipherText, std::string_view Key, std::string_view IV) {
  RequireArguments("cipherText", cipherText, Key, IV);
  return AesDecrypt(cipherText, Key, IV, BlockFilling::Pkcs7);
}

}  // namespace vantrobe::EncryptUtil
