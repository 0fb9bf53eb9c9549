/*
 * Forwards the game's static input queries to the state owned by the InputSystem singleton.
 * Nothing is kept here, so answers change only when that state does.
 */
#include "platform/input/input.h"

#include "platform/base/log.h"
#include "platform/input/input_system.h"

namespace engine {
namespace {

InputState& S() { return InputSystem::Get().State(); }

}  // namespace

int Input::TouchCount() { return static_cast<int>(S().Touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = S().Touches();
  // The size is cast to int so that a negative index compares as negative. With two touches, 0 and
  // 1 pass while -1 and 2 are logged.
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Error(Str("[Input] No touch at index ", index, " (", touches.size(), " touches)"));
    return Touch{};
  }
  return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return S().Touches(); }
bool Input::MultiTouchEnabled() { return S().MultiTouch(); }
void Input::SetMultiTouchEnabled(bool enabled) { S().SetMultiTouch(enabled); }
Vector2 Input::PointerPosition() { return S().PointerPosition(); }

bool Input::GetKey(KeyCode key) { return S().Keys().Held(key); }
bool Input::GetKeyDown(KeyCode key) { return S().Keys().Down(key); }
bool Input::GetKeyUp(KeyCode key) { return S().Keys().Up(key); }
float Input::GetAxis(std::string_view name) { return S().Axes().Get(name); }
// Reads the same key state as GetKeyDown, so a back press must reach the tracker as Escape.
bool Input::BackKeyDown() { return S().Keys().Down(KeyCode::Escape); }

Gyroscope& Input::Gyro() { return S().Gyro(); }
Vector3 Input::Acceleration() { return S().Acceleration(); }
bool Input::HasFocus() { return S().Focused(); }

// Goes to the system itself, not to the per-frame state the other calls read.
void Input::SetWindowEventHandler(std::function<void(const SDL_Event&)> handler) {
  InputSystem::Get().SetWindowEventHandler(std::move(handler));
}

}  // namespace engine
