/*
 * Runs the debug controls on one shared state: SetPointer, CancelPress and Type put input into it,
 * the controls read that input and append fills and texts to its command list, and EndFrame drops
 * what belongs to a single frame. Input has to arrive before the controls of the same frame run,
 * and EndFrame has to come after the commands were drawn. A control has no object of its own: it
 * is known only by the rectangle it is called with.
 */
#include "platform/render/debug_gui.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/base/global_state.h"
#include "platform/render/debug_overlay.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"

namespace engine {
namespace {

constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBoxFill{0.05f, 0.05f, 0.05f, 0.7f};
constexpr Color kButtonFill{0.22f, 0.22f, 0.22f, 0.85f};
constexpr Color kButtonHover{0.32f, 0.32f, 0.32f, 0.9f};
constexpr Color kButtonHeld{0.45f, 0.45f, 0.45f, 0.95f};
constexpr Color kSliderTrack{0.15f, 0.15f, 0.15f, 0.85f};
constexpr Color kSliderThumb{0.65f, 0.65f, 0.65f, 1.0f};
constexpr Color kFieldBorder{0.4f, 0.4f, 0.4f, 0.9f};
constexpr Color kFieldFocused{0.85f, 0.8f, 0.3f, 1.0f};
constexpr Color kFieldFill{0.08f, 0.08f, 0.08f, 0.9f};
constexpr float kPadding = 4.0f;
constexpr float kThumbWidth = 10.0f;
constexpr float kTrackHeight = 4.0f;

struct GuiState {
  Vector2 pointer{-1.0f, -1.0f};  // top-left origin
  bool down = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  // Stays true after the pointer goes up, because a button reports its click in the release frame;
  // CancelPress and Reset clear it.
  bool pressLive = false;  // the last press may still click or drag
  Vector2 pressAt{0.0f};
  bool pressTaken = false;  // a text field took this frame's press
  // The focused field is remembered by its rectangle, so a field that is moved or resized between
  // frames loses the focus.
  std::optional<Rect> focus;
  std::string typed;
  std::vector<GuiCommand> commands;
};

GuiState& State() {
  static GuiState state;
  return state;
}

// Tells where the last press began, not whether the pointer is still down; callers combine it with
// `down` or `released`.
bool PressBegan(const Rect& rect) {
  const GuiState& s = State();
  return s.pressLive && rect.Contains(s.pressAt.x, s.pressAt.y);
}

void Add(const Rect& rect, const Color& color, std::string_view text = {},
         TextAnchor anchor = TextAnchor::MiddleCenter) {
  if (!RenderSystem::Get().HasGpu()) return;
  GuiState& s = State();
  s.commands.push_back(GuiCommand{rect, color, std::string(text), anchor});
  // Only the frame's first command has to switch the overlay on. It is pushed before the call
  // because Refresh looks at whether the list is empty.
  if (s.commands.size() == 1) DebugOverlay::Get().Refresh();
}

void AddText(const Rect& rect, std::string_view text, TextAnchor anchor) {
  if (!text.empty()) Add(rect, kText, text, anchor);
}

Rect Inset(const Rect& rect, float by) {
  return Rect{rect.x + by, rect.y + by, std::max(rect.width - 2 * by, 0.0f),
              std::max(rect.height - 2 * by, 0.0f)};
}

// Text keeps the full height: a line is nearly as tall as a small control.
Rect InsetSides(const Rect& rect, float by) {
  return Rect{rect.x + by, rect.y, std::max(rect.width - 2 * by, 0.0f), rect.height};
}

// Removes the last UTF-8 character.
void EraseLast(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // The loop took the continuation bytes and this takes the lead byte: of C3 A9 the loop removes
  // A9 and this line C3. An ASCII character skips the loop.
  if (!text.empty()) text.pop_back();
}

}  // namespace

void DebugGui::SetPointer(const Vector2& position, bool down) {
  GuiState& s = State();
  // Flips y to the top-left origin: on a screen 600 pixels tall, a pointer at y 580 is stored as
  // 20.
  s.pointer = Vector2(position.x, static_cast<float>(Screen::Height()) - position.y);
  // Both edges compare with the previous call's `down`, so they must be worked out before it is
  // overwritten. A second call in the same frame with the same `down` would erase the edge.
  s.pressed = down && !s.down;
  s.released = !down && s.down;
  s.down = down;
  if (s.pressed) {
    s.pressAt = s.pointer;
    s.pressLive = true;
  }
}

void DebugGui::CancelPress() { State().pressLive = false; }

void DebugGui::Type(std::string_view text) { State().typed += text; }

void DebugGui::Box(const Rect& rect, std::string_view text) {
  Add(rect, kBoxFill);
  AddText(rect, text, TextAnchor::MiddleCenter);
}

void DebugGui::Label(const Rect& rect, std::string_view text) {
  AddText(InsetSides(rect, kPadding), text, TextAnchor::UpperLeft);
}

bool DebugGui::Button(const Rect& rect, std::string_view text) {
  const GuiState& s = State();
  const bool over = rect.Contains(s.pointer.x, s.pointer.y);
  const bool held = s.down && PressBegan(rect);
  Add(rect, held ? kButtonHeld : over ? kButtonHover : kButtonFill);
  AddText(rect, text, TextAnchor::MiddleCenter);
  return s.released && over && PressBegan(rect);
}

float DebugGui::HorizontalSlider(const Rect& rect, float value, float min, float max) {
  const GuiState& s = State();
  float result = value;
  if (s.down && PressBegan(rect) && rect.width > 0.0f) {
    // For a slider at x 100 that is 200 wide, a pointer at 150 gives t 0.25, which is 2.5 in a
    // range of 0 to 10. The clamp lets a drag run past the ends.
    const float t = std::clamp((s.pointer.x - rect.x) / rect.width, 0.0f, 1.0f);
    result = min + (max - min) * t;
  }
  Add(Rect{rect.x, rect.y + (rect.height - kTrackHeight) * 0.5f, rect.width, kTrackHeight}, kSliderTrack);
  float t = max != min ? (result - min) / (max - min) : 0.0f;
  // A value that is not finite puts the thumb at the left end; the returned value is not changed
  // by this.
  t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
  const float thumb = std::min(kThumbWidth, rect.width);
  Add(Rect{rect.x + (rect.width - thumb) * t, rect.y, thumb, rect.height}, kSliderThumb);
  return result;
}

std::string DebugGui::TextField(const Rect& rect, std::string_view text) {
  GuiState& s = State();
  if (s.pressed && rect.Contains(s.pressAt.x, s.pressAt.y)) {
    s.focus = rect;
    s.pressTaken = true;
  }
  const bool focused = s.focus && *s.focus == rect;
  std::string result(text);
  if (focused) {
    for (char c : s.typed) {
      if (c == '\b')
        EraseLast(result);
      else
        result += c;
    }
  }
  Add(rect, focused ? kFieldFocused : kFieldBorder);
  Add(Inset(rect, 1.0f), kFieldFill);
  // The cursor bar goes into the drawn text only, never into the returned string.
  AddText(InsetSides(rect, kPadding), focused ? result + "|" : result, TextAnchor::MiddleLeft);
  return result;
}

const std::vector<GuiCommand>& DebugGui::Commands() { return State().commands; }

void DebugGui::EndFrame() {
  GuiState& s = State();
  // Decided here because only now has every field of the frame had its chance to take the press.
  if (s.pressed && !s.pressTaken) s.focus.reset();
  // `down`, the pointer and the press position are kept, since a click or drag spans several
  // frames.
  s.pressed = s.released = s.pressTaken = false;
  s.typed.clear();
  s.commands.clear();
}

void DebugGui::Reset() {
  State() = GuiState{};
  DebugOverlay::Get().Refresh();
}

namespace {
const GlobalState::SignUp reset([] {
  DebugGui::Reset();
});
}  // namespace

}  // namespace engine
