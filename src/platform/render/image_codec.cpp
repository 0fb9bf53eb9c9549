/*
 * Converts between image files in memory or on disk and RGBA pixels, using the stb libraries.
 * Decoding goes through a header check first, so a file with excessive dimensions is turned away
 * before its pixels are allocated. The libraries put the top row first, so rows are reversed on
 * the way in and again on the way out.
 */
#include "platform/render/image_codec.h"

#include <climits>
#include <cstring>

// Static, so that no other library's copy of these decoders can clash with ours.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_NO_GIF
#define STBI_NO_PIC
#define STBI_NO_PNM
#define STBI_NO_PSD
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {
namespace {

// At this limit an image takes 8192 * 8192 * 4 bytes, 256 MiB, which still fits an int.
constexpr int kMaxSide = 8192;

// Swaps rows from both ends inwards; with height 5 it swaps 0 with 4 and 1 with 3, and row 2
// stays. `rgba` must hold exactly width * height * 4 bytes.
void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> row(stride);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = rgba.data() + static_cast<size_t>(y) * stride;
    uint8_t* b = rgba.data() + static_cast<size_t>(height - 1 - y) * stride;
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
}

}  // namespace

namespace {

// Width and height of a readable image of a sane size, or none with the reason.
std::optional<Image> ReadHeader(const std::string& bytes, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Image> {
    if (error) *error = why;
    return std::nullopt;
  };
  // The library takes the length as an int, so this must precede the casts below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return fail("empty or oversized file");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels)) {
    return fail(std::string("not an image (") + stbi_failure_reason() + ")");
  }
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    return fail("image of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is too large");
  }
  Image image;
  image.width = width;
  image.height = height;
  return image;
}

}  // namespace

std::optional<Image> DecodeImage(const std::string& bytes, std::string* error) {
  std::optional<Image> image = ReadHeader(bytes, error);
  if (!image) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
  // and is not used.
  stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) {
    if (error) *error = std::string("cannot decode (") + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  image->rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  FlipRows(image->rgba, width, height);
  return image;
}

// `rgba` stays empty, so WritePng refuses such an image. Success here does not promise that
// DecodeImage will succeed, since damaged pixel data goes unnoticed.
std::optional<Image> DecodeImageSize(const std::string& bytes, std::string* error) {
  return ReadHeader(bytes, error);
}

bool WritePng(const std::string& path, const Image& image) {
  // The writer trusts the dimensions, so a shorter buffer would be read past its end.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    return false;
  }
  // This is a lasting setting of the library, set before each write so that the bottom row ends up
  // last in the file.
  stbi_flip_vertically_on_write(1);
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace engine
