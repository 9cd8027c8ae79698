/*
 * Decodes UTF-8 from the front of a text, with the count of leading one bits in the first byte
 * giving the length of the sequence.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace engine {

char32_t PopCharacter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and starts the next call: E2 41 reads as
    // U+FFFD, then as "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace engine
