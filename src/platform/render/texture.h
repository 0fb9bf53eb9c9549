#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/gpu_slot.h"
#include "platform/render/image_codec.h"
#include "platform/resources/resources.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };

// An RGBA image for drawing (loaded from PNG or JPEG, or made in code; where nothing draws, a
// headless run without a GPU, only the size is loaded). Texture coordinates run from the bottom-left corner (0, 0) to the
// top-right (1, 1).
class Texture : public Resource {
 public:
  explicit Texture(Image image);

  // A shared 1x1 white texture, drawn when a material has none.
  static std::shared_ptr<Texture> White();

  int Width() const { return image_.width; }
  int Height() const { return image_.height; }
  const Image& Pixels() const { return image_; }
  void SetPixels(Image image);

  TextureWrap Wrap() const { return wrap_; }
  void SetWrap(TextureWrap wrap);
  TextureFilter Filter() const { return filter_; }
  void SetFilter(TextureFilter filter);

  // Grows with every change, so that the backend knows to upload again.
  uint64_t Version() const { return version_; }
  GpuSlot& Gpu() const { return gpu_; }

 private:
  Image image_;
  TextureWrap wrap_ = TextureWrap::Repeat;
  TextureFilter filter_ = TextureFilter::Trilinear;
  uint64_t version_ = 1;
  mutable GpuSlot gpu_;
};

}  // namespace engine
