/*
 * Wraps OpenSSL's EVP calls so that callers pass and receive whole byte strings. Both AES
 * functions settle the length of their input first and then meet in RunAes, which checks the key
 * and vector and runs the cipher in one pass. Nothing is kept between calls, and a cipher or
 * digest that OpenSSL refuses ends in a CipherError.
 */
#include "engine/storage/cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>

namespace engine {
namespace {

constexpr std::size_t kMd5Size = 16;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv,
                   BlockFilling filling) {
  if (key.size() != kAesBlockSize || iv.size() != kAesBlockSize) {
    throw CipherError("an AES key and its vector need 16 bytes each");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // One block of room beyond the input, since PKCS #7 adds a whole block to a full one: 16 bytes
  // encrypt to 32.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The chain stops at the first refusal. The padding is set after the cipher is chosen and before
  // any data; the final call writes behind the `body` bytes already there.
  const bool done =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                        static_cast<int>(direction)) &&
      EVP_CIPHER_CTX_set_padding(context.get(), filling == BlockFilling::Pkcs7) &&
      EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail);
  if (!done) throw CipherError("the data does not fit the cipher");
  output.resize(body + tail);
  return output;
}

bool IsBase64Digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv,
                       BlockFilling filling) {
  std::string blocks(plain);
  if (filling == BlockFilling::Zeros) {
    // Rounds up to whole blocks, as the cipher refuses a partial one when padding is off: 17 bytes
    // become 32, while 16 stay 16 and none stay none.
    blocks.resize((plain.size() + kAesBlockSize - 1) / kAesBlockSize * kAesBlockSize, '\0');
  }
  return RunAes(Direction::Encrypt, blocks, key, iv, filling);
}

std::string AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv,
                       BlockFilling filling) {
  if (encrypted.size() % kAesBlockSize != 0) throw CipherError("the ciphertext ends inside a block");
  return RunAes(Direction::Decrypt, encrypted, key, iv, filling);
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, kMd5Size> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw CipherError("MD5 is not available");
  }
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : digest) {
    hex += kDigits[byte / 16];
    hex += kDigits[byte % 16];
  }
  return hex;
}

std::string Base64Encode(std::string_view bytes) {
  // Four digits for each started group of three, and one byte for the NUL that EVP_EncodeBlock
  // appends: 4 bytes need 9. The resize then drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL reads "=" as a zero digit wherever it stands, so the form is checked here.
  const auto fillingStart = std::find_if_not(digits.begin(), digits.end(), IsBase64Digit);
  // Begins at the first character that is no digit, so a stray one anywhere fails the comparison
  // below: "A=BC" gives "=BC".
  const std::string_view filling(fillingStart, digits.end());
  if (digits.size() % 4 != 0 || (filling != "" && filling != "=" && filling != "==")) {
    throw CipherError("the text is not valid Base64");
  }
  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
  // EVP_DecodeBlock counts the filling as data: "QQ==" gives 3 bytes, of which the last 2 are cut.
  return bytes.substr(0, bytes.size() - filling.size());
}

}  // namespace engine
