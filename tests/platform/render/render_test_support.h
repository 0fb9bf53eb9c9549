#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/image_codec.h"
#include "platform/render/register_types.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/scene/world.h"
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
    engine::RenderSettings::Current() = engine::RenderSettings{};
    // Without a display, the offscreen driver gives a context on the software renderer.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::RenderConfig config;
    config.mode = engine::RenderMode::Offscreen;
    config.window.width = kWidth;
    config.window.height = kHeight;
    if (!engine::RenderSystem::Get().Start(config))
      GTEST_SKIP() << "no OpenGL 3.3 context can be made on this machine";
    engine::World::Get().AddSystem(&engine::RenderSystem::Get());
  }

  void TearDown() override {
    engine::World::Get().RemoveSystem(&engine::RenderSystem::Get());
    engine::RenderSystem::Get().Shutdown();
    engine::RenderSettings::Current() = engine::RenderSettings{};
    EngineTest::TearDown();
  }

  static engine::Image Frame() {
    engine::FrameLoop::RunFrames(1);
    auto frame = engine::RenderSystem::Get().ReadFrame();
    EXPECT_TRUE(frame.has_value());
    return frame.value_or(engine::Image{});
  }
};

}  // namespace render_test
