#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/render/rect.h"
#include "platform/render/text_layout.h"

namespace engine {

// One thing the debug GUI draws this frame: a filled rectangle, or (with text) text placed in
// the rectangle at its anchor.
struct GuiCommand {
  Rect rect;
  Color color;
  std::string text;
  TextAnchor anchor = TextAnchor::MiddleCenter;
};

// The immediate-mode interface of development overlays. Every frame, code calls the controls
// it wants to show; they are drawn over everything the cameras drew, in call order, with the
// default font. Rectangles are in screen pixels with the origin at the TOP-LEFT corner and y
// pointing down: Rect{x, y, width, height} with (x, y) the top-left corner of the control.
//
// Rendering sits below input, so the pointer is fed in from outside once a frame. A button is
// clicked in the frame the pointer goes up inside it, if it went down inside it; a slider
// follows a pointer that went down inside it. The controls work without a GPU too, so that
// debug code runs in tests; with no pointer fed nothing is ever clicked or moved. Drawing is
// recorded only when the render system has a GPU.
class DebugGui {
 public:
  // The pointer as of this frame, in screen pixels from the bottom-left (as touches are).
  static void SetPointer(const Vector2& position, bool down);
  // The press in progress ends without a click (a cancelled touch).
  static void CancelPress();
  // Text typed this frame for the focused text field (UTF-8); "\b" deletes a character.
  static void Type(std::string_view text);

  static void Box(const Rect& rect, std::string_view text = {});
  static void Label(const Rect& rect, std::string_view text);
  // True in the frame of the click.
  static bool Button(const Rect& rect, std::string_view text);
  // The value the pointer drags it to, else `value` as given.
  static float HorizontalSlider(const Rect& rect, float value, float min, float max);
  // A press inside focuses the field; the focused field takes the typed text. Returns the text
  // with this frame's typing applied.
  static std::string TextField(const Rect& rect, std::string_view text);

  // This frame's drawing, in call order.
  static const std::vector<GuiCommand>& Commands();
  // Ends the frame: its drawing, clicks and typing are dropped, and a press that no text field
  // took removes the focus. The debug overlay calls it at the end of every frame.
  static void EndFrame();
  // Forgets the pointer, the focus and the frame (tests).
  static void Reset();
};

}  // namespace engine
