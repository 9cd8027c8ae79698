#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Digests, ciphers and encodings of saved data. Raw bytes travel in std::string.
namespace engine {

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bytes in an AES-128 key, initialisation vector and block.
inline constexpr std::size_t kAesBlockSize = 16;

// How the last block of a plaintext is completed.
enum class BlockFilling {
  Zeros,  // No extra block after a full one. Decrypting leaves the zeros in place.
  Pkcs7,
};

// AES-128 in CBC mode. Both throw CipherError unless key and iv have exactly 16 bytes; decrypting also
// throws for a length that is no multiple of 16 and for broken PKCS #7 filling.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv,
                       BlockFilling filling = BlockFilling::Zeros);
std::string AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv,
                       BlockFilling filling = BlockFilling::Zeros);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// The standard alphabet with "=" filling. Decoding skips blanks and line ends, and throws CipherError for
// any other stray character, a misplaced "=" or an incomplete group of four.
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);

}  // namespace engine
