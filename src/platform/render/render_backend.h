#pragma once
#include <optional>

#include "platform/render/draw_item.h"
#include "platform/render/image_codec.h"

namespace engine {

// Draws collected items into a frame of pixels. The render system drives it: one frame, then per
// camera the view followed by its sorted items.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void BeginFrame(int width, int height) = 0;
  virtual void BeginCamera(const CameraView& view, const SceneLighting& lighting) = 0;
  virtual void Draw(const DrawItem& item) = 0;
  // Shows the frame (on the window, if there is one).
  virtual void EndFrame() = 0;
  // The pixels of the last frame; none before the first.
  virtual std::optional<Image> ReadFrame() = 0;
};

}  // namespace engine
