#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The downloaded privacy policy is plain text whose paragraphs are separated by "\r\n\r\n".
namespace policy_text {

// Larger answers are refused by the download.
inline constexpr size_t kMaxBytes = 1024 * 1024;
// A paragraph longer than this is shown as several, cut at a space where there is one, so that
// no single text grows without bound.
inline constexpr size_t kMaxParagraphBytes = 4096;
// Paragraphs past this many are left out (the screen logs how many).
inline constexpr size_t kMaxParagraphs = 512;

struct Paragraphs {
  std::vector<std::string> pieces;
  size_t leftOut = 0;
};

// The paragraphs of `text`, in order: empty pieces stay as empty paragraphs; line breaks
// inside a paragraph become "\n".
Paragraphs Split(std::string_view text);

// The number of UTF-8 characters of `text` (a broken byte counts as one).
size_t CharacterCount(std::string_view text);

}  // namespace policy_text
