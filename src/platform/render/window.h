#pragma once
#include <memory>
#include <string>

#include "platform/math/vector_math.h"
#include "platform/render/rect.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title = "Velmo";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool hidden = false;  // offscreen drawing: a window that is never shown
  bool vsync = true;
  // Width over height the picture keeps inside the window, with black bars; 0 fills the window.
  float fixedAspect = 0.0f;
};

// The game's window and its OpenGL 3.3 core context, made through SDL2. The input layer owns the
// SDL event queue and hands window events to HandleEvent.
class Window {
 public:
  // None, with the reason in `error`, when no window or GL 3.3 context can be made.
  static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Size changes and exposure; other events are ignored.
  void HandleEvent(const SDL_Event& event);
  // The drawable size changed to that many pixels.
  void Resized(int width, int height);
  // The window was uncovered: its picture must be shown again.
  bool NeedsRedraw() const { return needsRedraw_; }
  void ClearRedraw() { needsRedraw_ = false; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Where the picture goes inside the drawable area, in pixels from its bottom-left corner.
  Rect PictureArea() const { return area_; }
  // A position in window coordinates (points from the top-left corner, as SDL reports the
  // mouse and touches) as a screen point: pixels from the picture's bottom-left corner.
  Vector2 WindowToScreen(const Vector2& windowPoint) const;

  void SetFixedAspect(float aspect);
  float FixedAspect() const { return fixedAspect_; }
  void SetVsync(bool on);
  bool Vsync() const { return vsync_; }
  // Chooses the swap interval for a target frame rate: vsync when the display's rate is a
  // whole multiple of it (or no target is set), none otherwise, so that the main loop paces.
  void ApplyTargetFrameRate(int framesPerSecond);
  // The display's refresh rate in Hz; 60 when unknown.
  int RefreshRate() const;
  // Keeps the screen from dimming and locking while the game runs.
  static void SetKeepAwake(bool awake);
  void SetTitle(const std::string& title);

  void SwapBuffers();
  SDL_Window* Handle() const { return window_; }

 private:
  Window() = default;
  void RefreshArea();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  float fixedAspect_ = 0.0f;
  bool vsync_ = false;
  bool needsRedraw_ = false;
  Rect area_;
};

}  // namespace engine
