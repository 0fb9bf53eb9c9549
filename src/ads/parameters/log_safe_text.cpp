/*
 * Copies text byte by byte, leaving out those below 0x20 and 0x7f.
 */
#include "ads/parameters/log_safe_text.h"

std::string WithoutControlCharacters(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    // Unsigned, so UTF-8 bytes from 0x80 up are kept and never compare as negative.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) continue;
    result += c;
  }
  return result;
}
