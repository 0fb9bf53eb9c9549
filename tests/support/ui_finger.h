#pragma once
#include "platform/input/input_system.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_rect.h"

namespace testing_support {

// A scripted finger on the interface kit's screens: it goes through the input layer and the
// interface's event dispatch like a player's.
class UiFinger {
 public:
  static engine::ScriptedInput& Script() { return engine::InputSystem::Get().Scripted(); }

  // The screen point over the centre of a laid-out rectangle.
  static engine::Vector2 CentreOf(const engine::UiRect& rect) {
    const engine::UiCanvas* canvas = rect.gameObject().GetComponentInParent<engine::UiCanvas>();
    const engine::Rect& r = rect.CanvasRect();
    const engine::Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    return canvas ? canvas->CanvasToScreen(centre) : centre;
  }
  static engine::Vector2 CentreOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::UiRect>();
    return rect ? CentreOf(*rect) : engine::Vector2(-1.0f);
  }

  // Down, a frame, up, a frame.
  static void Tap(engine::Vector2 point) {
    Script().TouchDown(0, point);
    engine::FrameLoop::RunFrames(1);
    Script().TouchUp(0);
    engine::FrameLoop::RunFrames(1);
  }
  static void Tap(const engine::GameObject& object) { Tap(CentreOf(object)); }

  // Down at `from`, `steps` moves of a frame each to `to`, up.
  static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
    Script().TouchDown(0, from);
    engine::FrameLoop::RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
      Script().TouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      engine::FrameLoop::RunFrames(1);
    }
    Script().TouchUp(0);
    engine::FrameLoop::RunFrames(1);
  }
};

}  // namespace testing_support
