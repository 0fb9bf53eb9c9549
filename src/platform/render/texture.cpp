/*
 * Holds an image with its sampling settings, and raises a version number on changes so that the
 * GPU copy can be refreshed.
 */
#include "platform/render/texture.h"

namespace engine {

Texture::Texture(Image image) : image_(std::move(image)) {}

// Created on first use and then shared, so changing its pixels would show wherever it is drawn.
std::shared_ptr<Texture> Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    Image image;
    image.width = image.height = 1;
    image.rgba = {255, 255, 255, 255};
    return std::make_shared<Texture>(std::move(image));
  }();
  return white;
}

void Texture::SetPixels(Image image) {
  image_ = std::move(image);
  ++version_;
}

void Texture::SetWrap(TextureWrap wrap) {
  // Setting the same value again leaves the version alone and so causes no new upload.
  if (wrap_ == wrap) return;
  wrap_ = wrap;
  ++version_;
}

void Texture::SetFilter(TextureFilter filter) {
  if (filter_ == filter) return;
  filter_ = filter;
  ++version_;
}

}  // namespace engine
