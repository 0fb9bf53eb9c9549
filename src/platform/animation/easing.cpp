/*
 * Maps progress in 0..1 to eased progress and converts curves to and from their names. Evaluate
 * splits the enum value into a family and a form; the family supplies its ease-in curve and Shape
 * derives the other forms, except for back in-out, which has its own formula. This arithmetic
 * depends on the order of the Ease values, so a new curve must keep the groups of in, out and
 * in-out.
 */
#include "platform/animation/easing.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, with low points at 0, 0.75, 0.9375 and 0.984375. The shifts
// of t make neighbouring arcs meet at 1: at t = 1 / d the first gives 1 and the second 0.25 +
// 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In, out and in-out forms of a curve given by its ease-in form.
template <typename In>
float Shape(int form, float t, In in) {
  // The out form is the ease-in curve turned by half a circle. In-out squeezes the curve into the
  // first half and its turned copy into the second: for x * x, t = 0.75 gives 1 - 0.25 * 0.5 =
  // 0.875.
  switch (form) {
    case 0:
      return in(t);
    case 1:
      return 1.0f - in(1.0f - t);
    default:
      return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
  }
}

struct Entry {
  Ease ease;
  const char* name;
};

// Used in both directions, and WriteField saves these names, so renaming one makes existing data
// with the old name unreadable. A curve without a row would be named "linear".
const Entry kNames[] = {
    {Ease::Linear, "linear"},
    {Ease::InQuad, "easeInQuad"},
    {Ease::OutQuad, "easeOutQuad"},
    {Ease::InOutQuad, "easeInOutQuad"},
    {Ease::InCubic, "easeInCubic"},
    {Ease::OutCubic, "easeOutCubic"},
    {Ease::InOutCubic, "easeInOutCubic"},
    {Ease::InQuart, "easeInQuart"},
    {Ease::OutQuart, "easeOutQuart"},
    {Ease::InOutQuart, "easeInOutQuart"},
    {Ease::InQuint, "easeInQuint"},
    {Ease::OutQuint, "easeOutQuint"},
    {Ease::InOutQuint, "easeInOutQuint"},
    {Ease::InSine, "easeInSine"},
    {Ease::OutSine, "easeOutSine"},
    {Ease::InOutSine, "easeInOutSine"},
    {Ease::InExpo, "easeInExpo"},
    {Ease::OutExpo, "easeOutExpo"},
    {Ease::InOutExpo, "easeInOutExpo"},
    {Ease::InCirc, "easeInCirc"},
    {Ease::OutCirc, "easeOutCirc"},
    {Ease::InOutCirc, "easeInOutCirc"},
    {Ease::InBack, "easeInBack"},
    {Ease::OutBack, "easeOutBack"},
    {Ease::InOutBack, "easeInOutBack"},
    {Ease::InElastic, "easeInElastic"},
    {Ease::OutElastic, "easeOutElastic"},
    {Ease::InOutElastic, "easeInOutElastic"},
    {Ease::InBounce, "easeInBounce"},
    {Ease::OutBounce, "easeOutBounce"},
    {Ease::InOutBounce, "easeInOutBounce"},
};

}  // namespace

float Evaluate(Ease ease, float t) {
  // Both ends return exact values, and progress outside 0..1 is clamped, so the curves below do
  // not have to hit them precisely.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (ease == Ease::Linear) return t;
  // Linear is 0, so the rest count from 0 in threes. OutCubic has value 5: index 4, family 1, form
  // 1.
  const int index = static_cast<int>(ease) - 1;
  const int family = index / 3, form = index % 3;
  switch (family) {
    case 0:
      return Shape(form, t, [](float x) { return x * x; });
    case 1:
      return Shape(form, t, [](float x) { return x * x * x; });
    case 2:
      return Shape(form, t, [](float x) { return x * x * x * x; });
    case 3:
      return Shape(form, t, [](float x) { return x * x * x * x * x; });
    case 4:
      return Shape(form, t, [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); });
    case 5:
      // At x = 0 the power is 1/1024 rather than 0, so that end is pinned.
      return Shape(form, t, [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); });
    case 6:
      return Shape(form, t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
    case 7:
      if (form == 2) {
        // The in-out form overshoots by the usual wider margin on each side.
        constexpr float s = kBack * 1.525f;
        const float x = 2.0f * t;
        // The two halves join at x = 1, where both give 0.5 whatever s is.
        if (x < 1.0f) return 0.5f * x * x * ((s + 1.0f) * x - s);
        const float y = x - 2.0f;
        return 0.5f * (y * y * ((s + 1.0f) * y + s) + 2.0f);
      }
      return Shape(form, t, [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); });
    case 8:
      return Shape(form, t, [](float x) {
        // Pins the ends of a sine with period 0.3 whose swing doubles with every 0.1 of x.
        if (x <= 0.0f || x >= 1.0f) return x;
        return -std::pow(2.0f, 10.0f * (x - 1.0f)) * std::sin((x - 1.075f) * 2.0f * kPi / 0.3f);
      });
    default:
      // The ease-in form is OutBounce reversed, so Shape's out form turns it back into OutBounce.
      return Shape(form, t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
  }
}

// The result can leave the range from `start` to `end`: InBack from 0 to 100 gives about -8.8 at t
// = 0.5.
float Evaluate(Ease ease, float start, float end, float t) {
  return start + (end - start) * Evaluate(ease, t);
}

const char* EaseName(Ease ease) {
  for (const Entry& entry : kNames) {
    if (entry.ease == ease) return entry.name;
  }
  return "linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const Entry& entry : kNames) {
    if (name == entry.name) return entry.ease;
  }
  return std::nullopt;
}

// `value` is written only on success, so an unknown name leaves the earlier curve in place.
bool ReadField(const Json& json, Ease& value, LoadContext&) {
  if (!json.is_string()) return false;
  auto ease = EaseFromName(json.get<std::string>());
  if (!ease) return false;
  value = *ease;
  return true;
}

Json WriteField(const Ease& value, SaveContext&) { return EaseName(value); }

}  // namespace engine
