/*
 * Produces damaged variants of a text document for feeding to parsers. Mutate copies the document
 * and applies one to five random edits in sequence, each working on the result of the one before.
 * The generator's state carries over between calls, so a variant depends on the seed and on the
 * calls made earlier. An edit can also hit the end of the text and do nothing, so a result may
 * equal its input.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/base/random.h"

namespace ads_test {

// Seeded breakage of text documents: flipped, dropped and repeated bytes, cut ends, stray JSON
// tokens, control characters, broken UTF-8, deep nesting and huge numbers.
class DocumentMutator {
 public:
  explicit DocumentMutator(uint64_t seed) : random_(seed) {}

  std::string Mutate(const std::string& document) {
    std::string text = document;
    const int edits = random_.Range(1, 6);
    for (int i = 0; i < edits; ++i) Edit(text);
    return text;
  }

 private:
  size_t Position(const std::string& text) {
    // The upper bound of Range is exclusive, so the + 1 makes the end of the text a possible
    // position: three bytes give 0 to 3.
    return text.empty() ? 0 : static_cast<size_t>(random_.Range(0, static_cast<int>(text.size()) + 1));
  }

  void Edit(std::string& text) {
    static const std::vector<std::string> kTokens = {
        "{", "}", "[", "]", ",", ":", "\"", "null", "true", "-1", "1e999", "99999999999999999999",
        "\"\\u0000\"", "\\", "\xff\xfe", "\xc3", "\x01\x1b[31m", "\n", "{\"a\":", "0.5", "\"\""};
    const size_t at = Position(text);
    switch (random_.Range(0, 8)) {
      case 0:
        if (!text.empty() && at < text.size()) text[at] = static_cast<char>(random_.NextU32() & 0xff);
        break;
      case 1:
        if (at < text.size()) text.erase(at, static_cast<size_t>(random_.Range(1, 16)));
        break;
      case 2:
        text.insert(at, kTokens[static_cast<size_t>(random_.Range(0, static_cast<int>(kTokens.size())))]);
        break;
      case 3:
        text.resize(at);
        break;
      case 4: {
        const size_t length = static_cast<size_t>(random_.Range(1, 64));
        if (at < text.size()) text.insert(at, text.substr(at, length));
        break;
      }
      case 5: {
        const int depth = random_.Range(1, 3000);
        text.insert(at, std::string(static_cast<size_t>(depth), '['));
        break;
      }
      case 6:
        text.insert(at, std::string(1, static_cast<char>(random_.Range(0, 32))));
        break;
      default:
        // Joins a head and a tail cut at independent positions. For abcdef, cuts at 4 and 2 repeat
        // a part (abcdcdef), while cuts at 2 and 4 drop one (abef).
        text = text.substr(0, at) + text.substr(Position(text));
        break;
    }
  }

  engine::Random random_;
};

}  // namespace ads_test
