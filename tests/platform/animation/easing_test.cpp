// The easing curves against their textbook values.
#include "platform/animation/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;

// Runs each row through Evaluate and compares within 1e-5, with the curve's name and time in the
// message because the rows share one assertion.
TEST(EasingTest, CurvesMatchTheirFormulas) {
  const float pi = 3.14159265f;
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Most times are chosen so the result can be worked out by hand. InOutCubic at 0.25 is 4 *
  // 0.25^3 = 0.0625, and at 0.75 it mirrors to 1 - 0.0625 = 0.9375. InExpo at 0.5 is 2^-5 =
  // 0.03125, InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and OutBounce at 1 / 2.75 is its first
  // touch of the target.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(pi / 4)},
      {Ease::OutSine, 0.5f, std::sin(pi / 4)},
      {Ease::InOutSine, 0.25f, (1.0f - std::cos(pi / 4)) / 2},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutExpo, 0.1f, 0.5f},
      {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBack, 0.5f, 1.0f - 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::InOutBack, 0.25f, 0.125f * (3.5949095f * 0.5f - 2.5949095f)},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5f)
        << engine::EaseName(c.ease) << " at " << c.t;
  }
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneAndClampsOutsideIt) {
  // Walks the enum by number and ends at InOutBounce, so a curve declared after that one would not
  // be covered here.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, 0.0f), 0.0f) << engine::EaseName(ease);
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, 1.0f), 1.0f) << engine::EaseName(ease);
    // Times outside 0 to 1 are held at the ends; unclamped, a cubic at 3 would give 27.
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, -2.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, 3.0f), 1.0f);
    // The round trip also requires names to be unique, since two curves sharing one could not both
    // be found again.
    EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
  }
  // Back overshoots past the target before settling; in-out curves pass the middle at half time.
  float peak = 0;
  // The true peak is about 1.1, so the bound of 1.05 does not depend on a step hitting it exactly.
  for (float t = 0; t <= 1.0f; t += 0.01f) peak = std::max(peak, engine::Evaluate(Ease::OutBack, t));
  EXPECT_GT(peak, 1.05f);
  EXPECT_NEAR(engine::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(engine::Evaluate(Ease::InOutQuint, 0.5f), 0.5f, 1e-6f);
}

TEST(EasingTest, RangeFormMatchesTheDisplaysFormulas) {
  // easeInSine(start, end, v) = start + (end - start) * (1 - cos(v * 1.5707964)).
  EXPECT_NEAR(engine::Evaluate(Ease::InSine, 1.2f, 1.0f, 0.3f),
              1.2f + (1.0f - 1.2f) * (1 - std::cos(0.3f * 1.5707964f)), 1e-6f);
  // easeInBack(start, end, v) = (end - start) * v^2 * (2.70158 * v - 1.70158) + start.
  EXPECT_NEAR(engine::Evaluate(Ease::InBack, 2.0f, 5.0f, 0.7f),
              3.0f * 0.49f * (2.70158f * 0.7f - 1.70158f) + 2.0f, 1e-5f);
}

TEST(EasingTest, NamesAreTheUsualOnes) {
  EXPECT_EQ(engine::EaseFromName("easeOutBack"), Ease::OutBack);
  EXPECT_EQ(engine::EaseFromName("easeInOutSine"), Ease::InOutSine);
  EXPECT_EQ(engine::EaseFromName("linear"), Ease::Linear);
  // An unknown name gives an empty optional instead of falling back to some curve.
  EXPECT_FALSE(engine::EaseFromName("easeOutWobble").has_value());
  EXPECT_FALSE(engine::EaseFromName("").has_value());
}

}  // namespace
