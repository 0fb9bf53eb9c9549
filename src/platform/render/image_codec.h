#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An RGBA image, 8 bits per channel, bottom row first (the way GL reads and writes them).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// PNG, JPEG, TGA or BMP bytes; none, with a reason, for a broken or oversized image.
std::optional<Image> DecodeImage(const std::string& bytes, std::string* error = nullptr);
// The same checks, but only the size is read: no pixels (for runs where nothing draws).
std::optional<Image> DecodeImageSize(const std::string& bytes, std::string* error = nullptr);
// False when the file cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace engine
