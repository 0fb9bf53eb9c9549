#pragma once
#include <optional>
#include <string_view>

#include "platform/reflect/field_codec.h"

namespace engine {

// The standard easing curves. A tween whose curve is not named uses OutExpo.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The curve at t in 0..1: 0 at t = 0 and 1 at t = 1; back and elastic curves overshoot between.
float Evaluate(Ease ease, float t);
// From `start` to `end` along the curve.
float Evaluate(Ease ease, float start, float end, float t);

// Names as the curves are known: "easeOutBack", "linear".
const char* EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

bool ReadField(const Json& json, Ease& value, LoadContext& context);
Json WriteField(const Ease& value, SaveContext& context);

}  // namespace engine
