/*
 * Cuts a long text into paragraphs of limited size and number, and counts characters in UTF-8
 * text. Split looks for blank lines in the raw text first and turns line endings into "\n" within
 * each piece afterwards, since its separator is made of the original "\r\n" pairs.
 */
#include "ads/consent_screens/policy_text.h"

namespace policy_text {
namespace {

// Inside a paragraph "\r\n" and a lone "\r" are line breaks.
std::string PlainLines(std::string_view piece) {
  std::string out;
  out.reserve(piece.size());
  for (size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] == '\r') {
      out += '\n';
      if (i + 1 < piece.size() && piece[i + 1] == '\n') ++i;
    } else {
      out += piece[i];
    }
  }
  return out;
}

// Where to cut a long paragraph: after the last space in reach, else at a character boundary.
size_t CutAt(const std::string& text, size_t from) {
  const size_t limit = from + kMaxParagraphBytes;
  // Searching from limit - 1 keeps the piece within the limit with its space included.
  const size_t space = text.rfind(' ', limit - 1);
  // The space must lie beyond `from`.
  if (space != std::string::npos && space > from) return space + 1;
  size_t cut = limit;
  while (cut > from + 1 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

}  // namespace

Paragraphs Split(std::string_view text) {
  Paragraphs result;
  auto add = [&](std::string piece) {
    // Pieces past the maximum are counted, not kept.
    if (result.pieces.size() < kMaxParagraphs)
      result.pieces.push_back(std::move(piece));
    else
      ++result.leftOut;
  };
  size_t start = 0;
  while (true) {
    const size_t end = text.find("\r\n\r\n", start);
    const std::string piece =
        PlainLines(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    size_t from = 0;
    while (piece.size() - from > kMaxParagraphBytes) {
      const size_t cut = CutAt(piece, from);
      add(piece.substr(from, cut - from));
      from = cut;
    }
    add(piece.substr(from));
    if (end == std::string_view::npos) break;
    start = end + 4;
  }
  return result;
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  // UTF-8 continuation bytes are skipped: "é" takes two bytes but counts once.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace policy_text
