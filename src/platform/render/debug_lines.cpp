/*
 * Keeps the debug lines in one list, each with the unscaled time at which it ends. Draw appends to
 * the list, the line renderer reads it, and EndFrame removes what has run out.
 */
#include "platform/render/debug_lines.h"

#include <cmath>
#include <vector>

#include "platform/base/global_state.h"
#include "platform/render/debug_overlay.h"
#include "platform/render/render_system.h"
#include "platform/time/game_time.h"

namespace engine {
namespace {

std::vector<DebugLine>& All() {
  static std::vector<DebugLine> lines;
  return lines;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void DebugLines::Draw(const Vector3& from, const Vector3& to, const Color& color, float duration) {
  if (!RenderSystem::Get().HasGpu()) return;
  // A point at infinity would make the culling box of every line useless.
  if (!Finite(from) || !Finite(to)) return;
  std::vector<DebugLine>& lines = All();
  const double seconds = duration > 0.0f ? duration : 0.0;  // NaN and below 0: this frame only
  // Drawn at time 12 with a duration of 0.5, a line goes at the first frame end at or after 12.5.
  lines.push_back(DebugLine{from, to, color, Time::UnscaledTimeDouble() + seconds});
  // Later lines find the overlay already switched on.
  if (lines.size() == 1) DebugOverlay::Get().Refresh();
}

void DebugLines::DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration) {
  Draw(start, start + direction, color, duration);
}

const std::vector<DebugLine>& DebugLines::Lines() { return All(); }

void DebugLines::EndFrame() {
  const double now = Time::UnscaledTimeDouble();
  // With `<=`, a line of duration 0 goes at the end of its own frame, where `until` equals the
  // current time. The overlay refreshes itself after this call.
  std::erase_if(All(), [now](const DebugLine& line) { return line.until <= now; });
}

void DebugLines::Clear() {
  All().clear();
  // Comes after the list is emptied, so that the overlay switches the line renderer off.
  DebugOverlay::Get().Refresh();
}

namespace {
const GlobalState::SignUp reset([] {
  DebugLines::Clear();
});
}  // namespace

}  // namespace engine
