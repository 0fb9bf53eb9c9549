#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/image_codec.h"
#include "platform/render/register_types.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/scene/world.h"
#include "support/drawing.h"
#include "support/engine_fixture.h"

namespace render_test {

struct Rgb {
  int r, g, b;
};

// The pixel at (x, y) from the bottom-left corner.
inline Rgb PixelAt(const engine::Image& image, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

inline bool Near(const Rgb& p, int r, int g, int b, int tolerance = 12) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

inline std::string Describe(const Rgb& p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// A clean engine with the render system drawing into a hidden window of the given size. Skips
// the test when this machine can make no OpenGL context at all.
class GlTest : public testing_support::EngineTest {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterRenderTypes();
    if (!drawing_.StartAndJoin(kWidth, kHeight))
      GTEST_SKIP() << testing_support::Drawing::kNoContext;
  }

  void TearDown() override {
    drawing_.Stop();
    EngineTest::TearDown();
  }

  static engine::Image Frame() {
    engine::FrameLoop::RunFrames(1);
    return testing_support::Drawing::LastFrame();
  }

 private:
  testing_support::Drawing drawing_;
};

}  // namespace render_test
