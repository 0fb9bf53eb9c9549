/*
 * Owns an SDL window with its OpenGL context and keeps track of the part of it that is drawn to.
 * Sizes flow one way: Create and HandleEvent read the drawable size in pixels, Resized stores it,
 * and RefreshArea fits the area into it and passes the area's size to Screen. WindowToScreen uses
 * the same values to map window points into that area. The frame rate functions set the swap
 * interval and note in vsync_ whether it was accepted.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>

#include "platform/base/log.h"
#include "platform/render/screen.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
    if (error) *error = why;
    return nullptr;
  };
  // Video and the GL library stay loaded for the life of the process once opened: windows come
  // and go (tests open many), and drivers unloaded early leave leak reports nobody can read.
  static bool videoReady = false;
  // Set only after both steps succeed, so a failed start is tried again on the next call.
  if (!videoReady) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no video: ") + SDL_GetError());
    if (SDL_GL_LoadLibrary(nullptr) != 0) return fail(std::string("no OpenGL library: ") + SDL_GetError());
    videoReady = true;
  }
  // Held by a unique_ptr from here on, so each failure below runs the destructor, which copes with
  // a missing window or context.
  std::unique_ptr<Window> window(new Window());
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(settings.width, 1), std::max(settings.height, 1), flags);
  if (!window->window_) return fail(std::string("no window: ") + SDL_GetError());
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) return fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
  // Epoxy reports the version as major * 10 + minor, so 33 is 3.3. It asks the current context,
  // which SDL_GL_CreateContext has just made current.
  if (epoxy_gl_version() < 33)
    return fail("OpenGL " + std::to_string(epoxy_gl_version()) + " is older than 3.3");
  // Must come before Resized, whose RefreshArea reads it.
  window->fixedAspect_ = settings.fixedAspect;
  window->SetVsync(settings.vsync);
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window->window_, &w, &h);
  window->Resized(w, h);
  Log::Info(Str("[Render] OpenGL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), " (", SDL_GetCurrentVideoDriver(),
                "), ", w, "x", h));
  return window;
}

Window::~Window() {
  // The context goes before the window it was made for.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) {
    SDL_DestroyWindow(window_);
  }
}

void Window::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT || SDL_GetWindowFromID(event.window.windowID) != window_) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: {
      int w = 0, h = 0;
      // Asks for the drawable size because the event carries window units, which differ from
      // pixels on a high-DPI display. SDL can send both events for one resize; the second just
      // stores the same size again.
      SDL_GL_GetDrawableSize(window_, &w, &h);
      Resized(w, h);
      break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
      needsRedraw_ = true;
      break;
    default:
      break;
  }
}

void Window::Resized(int width, int height) {
  // A size of at least 1 keeps the divisions in RefreshArea and the aspect ratio defined.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  needsRedraw_ = true;
  RefreshArea();
}

void Window::RefreshArea() {
  float w = static_cast<float>(width_), h = static_cast<float>(height_);
  if (fixedAspect_ > 0.0f) {
    // A window that is too wide gets bars left and right, one too tall gets them above and below.
    // At 1920 x 1080 with an aspect of 4:3 the width becomes 1440 and the area starts at x = 240.
    // A fixedAspect_ of 0 fills the window.
    if (w / h > fixedAspect_)
      w = std::round(h * fixedAspect_);
    else
      h = std::round(w / fixedAspect_);
  }
  w = std::max(w, 1.0f);
  h = std::max(h, 1.0f);
  area_ = Rect{std::floor((static_cast<float>(width_) - w) * 0.5f),
               std::floor((static_cast<float>(height_) - h) * 0.5f), w, h};
  Screen::SetSize(static_cast<int>(w), static_cast<int>(h));
}

// Scales points to pixels, flips y to count from the bottom and subtracts the area's corner. In an
// 800 x 600 point window of 1600 x 1200 pixels without bars, (100, 50) becomes (200, 1100). The
// result isn't clamped, so points on the bars fall outside the area.
Vector2 Window::WindowToScreen(const Vector2& windowPoint) const {
  int pointsW = 1, pointsH = 1;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  const float sx = static_cast<float>(width_) / static_cast<float>(std::max(pointsW, 1));
  const float sy = static_cast<float>(height_) / static_cast<float>(std::max(pointsH, 1));
  const float px = windowPoint.x * sx, py = static_cast<float>(height_) - windowPoint.y * sy;
  return Vector2(px - area_.x, py - area_.y);
}

void Window::SetFixedAspect(float aspect) {
  fixedAspect_ = std::max(aspect, 0.0f);
  RefreshArea();
}

void Window::SetVsync(bool on) {
  // vsync_ is true only when it was asked for and the driver accepted it.
  vsync_ = on && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL gives a rate of 0 when it doesn't know it; 60 stands in for that and for a failed query.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

void Window::ApplyTargetFrameRate(int framesPerSecond) {
  const int refresh = RefreshRate();
  // Also keeps zero out of the division below. Targets at or above the refresh rate just use plain
  // vsync.
  if (framesPerSecond <= 0 || framesPerSecond >= refresh) {
    SetVsync(true);
    return;
  }
  const int interval = refresh / framesPerSecond;
  // Only a whole divisor can be paced by the swap: 30 on a 60 Hz display waits 2 refreshes, but 60
  // on 144 Hz leaves a remainder of 24, so vsync goes off and the swap no longer paces the frames.
  const bool whole = refresh % framesPerSecond == 0;
  vsync_ = whole && SDL_GL_SetSwapInterval(interval) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);
}

// SDL keeps this setting for the whole process, not for each window.
void Window::SetKeepAwake(bool awake) {
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
