/*
 * Checks the AES, MD5 and Base64 functions against fixed values, round trips and inputs that must
 * throw CipherError.
 */
#include "engine/storage/cipher.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Takes two digits a time, so "2b" becomes the one byte 43; stoi throws on a pair that starts with
// no hex digit.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// The CBC example of NIST SP 800-38A.
const std::string kKey = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const std::string kIv = FromHex("000102030405060708090a0b0c0d0e0f");

TEST(CipherTest, MatchesPublishedValues) {
  EXPECT_EQ(
      AesEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"), kKey, kIv),
      FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"));
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The last pair passes its length, because a zero byte would end a plain literal. The bytes fb
  // ff 00 split into the six-bit values 62, 63, 60 and 0, which reach both special characters, +
  // and /.
  const std::pair<std::string, std::string> encodings[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0", 3}, "+/8A"}};
  for (const auto& [bytes, text] : encodings) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  // Spaces and line breaks between the characters are skipped on decoding.
  EXPECT_EQ(Base64Decode(" Zm9v\r\nYg==\n"), "foob");
}

TEST(CipherTest, FillsTheLastBlock) {
  // One byte more than a 16-byte block, so 15 bytes are filled up. The default filling leaves them
  // as zeros after decryption, while Pkcs7 takes them off again.
  const std::string text(17, 'x');
  EXPECT_EQ(AesDecrypt(AesEncrypt(text, kKey, kIv), kKey, kIv), text + std::string(15, '\0'));
  EXPECT_EQ(AesEncrypt("", kKey, kIv), "");
  const std::string counted = AesEncrypt(text, kKey, kIv, BlockFilling::Pkcs7);
  EXPECT_EQ(AesDecrypt(counted, kKey, kIv, BlockFilling::Pkcs7), text);
}

TEST(CipherTest, RefusesBadInput) {
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg=a", "Zg==Zg==", "Zm9-", "Zm9\xff"}) {
    EXPECT_THROW(Base64Decode(text), CipherError) << text;
  }
  EXPECT_THROW(AesDecrypt(std::string(17, 'x'), kKey, kIv), CipherError);
  EXPECT_THROW(AesEncrypt("text", "short key", kIv), CipherError);
  // Zero filling ends the block with a 0, which is no valid Pkcs7 count.
  EXPECT_THROW(AesDecrypt(AesEncrypt("text", kKey, kIv), kKey, kIv, BlockFilling::Pkcs7), CipherError);
}

}  // namespace
}  // namespace engine
