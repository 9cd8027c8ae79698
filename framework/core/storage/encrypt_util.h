#pragma once

#include <string>
#include <string_view>

// AES-128 in CBC mode. Bytes travel in std::string. Bad Base64, a ciphertext that is not whole blocks and a
// key or vector of fewer than 16 bytes throw.
namespace vantrobe::EncryptUtil {

// The stored form of saves and tables: key, vector and ciphertext are Base64, and the last block is filled
// with zero bytes, which Decrypt removes.
std::string Encrypt(std::string_view rawString, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view encString, std::string_view key, std::string_view iv);

// The first `len` bytes.
std::string GetValideByte(std::string_view source, size_t len);

// Raw bytes with PKCS #7 filling. An empty argument throws, naming it.
std::string EncryptStringToBytes(std::string_view plainText, std::string_view Key, std::string_view IV);
std::string DecryptStringFromBytes(std::string_view cipherText, std::string_view Key, std::string_view IV);

}  // namespace vantrobe::EncryptUtil
