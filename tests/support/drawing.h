#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/scene/world.h"

namespace testing_support {

// Without a display, the offscreen driver gives a context on the software renderer.
inline void OffscreenWithoutDisplay() {
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// Where a test's pictures are drawn. Without a display it is offscreen all the same.
enum class DrawIn { Offscreen, WindowUnderDisplay };

// The renderer drawing a test's pictures, offscreen on the software renderer when there is no
// display. Render settings start from their defaults and are put back when it stops. Stop it in
// TearDown before the engine fixture's own.
class Drawing {
 public:
  static constexpr const char* kNoContext = "no OpenGL 3.3 context on this machine";

  // False when this machine can make no OpenGL context: the test skips or goes on undrawn.
  [[nodiscard]] bool Start(int width, int height, DrawIn where = DrawIn::Offscreen,
                           std::optional<engine::Color> ambientLight = std::nullopt) {
    engine::RenderSettings::Current() = engine::RenderSettings{};
    if (ambientLight) engine::RenderSettings::Current().ambientLight = *ambientLight;
    OffscreenWithoutDisplay();
    engine::RenderConfig config;
    const bool window = where == DrawIn::WindowUnderDisplay && std::getenv("DISPLAY");
    config.mode = window ? engine::RenderMode::Window : engine::RenderMode::Offscreen;
    config.window.width = width;
    config.window.height = height;
    started_ = engine::RenderSystem::Get().Start(config);
    return started_;
  }

  // The renderer joins the world; until then the world runs at test speed.
  void Join() {
    if (!started_ || joined_) return;
    engine::World::Get().AddSystem(&engine::RenderSystem::Get());
    joined_ = true;
  }

  // The renderer leaves the world again, to let a long stretch run undrawn.
  void Leave() {
    if (!joined_) return;
    engine::World::Get().RemoveSystem(&engine::RenderSystem::Get());
    joined_ = false;
  }

  [[nodiscard]] bool StartAndJoin(int width, int height, DrawIn where = DrawIn::Offscreen) {
    if (!Start(width, height, where)) return false;
    Join();
    return true;
  }

  void Stop() {
    Leave();
    if (started_) engine::RenderSystem::Get().Shutdown();
    joined_ = started_ = false;
    engine::RenderSettings::Current() = engine::RenderSettings{};
  }

  bool started() const { return started_; }

  // The frame drawn last; an empty picture, and a failure, when there is none.
  static engine::Image LastFrame() {
    auto frame = engine::RenderSystem::Get().ReadFrame();
    EXPECT_TRUE(frame.has_value());
    return frame.value_or(engine::Image{});
  }

 private:
  bool started_ = false;
  bool joined_ = false;
};

}  // namespace testing_support
