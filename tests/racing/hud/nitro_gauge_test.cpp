/*
 * Checks how the nitro gauge turns a tank's fill into the size of its bar and the shader values of
 * its material. Build makes a full tank and a gauge with one bar; SetTarget computes the layout
 * and fills barMats, from which the tests take the material they read. The tank component is
 * disabled, so ticks change only where a test writes them. Frames supplies the time step and
 * Refresh then moves the fill and the colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "hud_test_support.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "racing/hud/nitro_display.h"
#include "racing/vehicle/nitro.h"

namespace hud_test {
namespace {

// A gauge of one bar quad and a nitro tank that never burns by itself.
class NitroGaugeTest : public HudTest {
 protected:
  // May be called more than once in a test: each call makes new objects and points the members at
  // them. Bars, padding and tank counts are in place before SetTarget, which works from them.
  void Build(int tanks, float padding, float gaugeScaleX = 1.0f) {
    engine::GameObject* tankObject = engine::GameObject::Create("Car");
    nitro = tankObject->AddComponent<Nitro>();
    nitro->SetEnabled(false);
    nitro->SetTankCount(tanks);
    nitro->maxTicks = tanks * 100;
    nitro->ticks = nitro->maxTicks;

    engine::GameObject* gaugeObject = engine::GameObject::Create("Gauge");
    gaugeObject->transform().SetLocalScale(engine::Vector3(gaugeScaleX, 1.0f, 1.0f));
    gauge = gaugeObject->AddComponent<NitroDisplay>();
    bar = engine::GameObject::Create("Bar");
    bar->transform().SetParent(&gaugeObject->transform(), false);
    bar->transform().SetLocalScale(engine::Vector3(1.0f, 0.5f, 1.0f));
    auto* renderer = bar->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>();
    ASSERT_TRUE(shared->SetShader("ProgressBar"));
    renderer->SetSharedMaterial(shared);
    gauge->bars.emplace_back(bar);
    gauge->tankPadding = padding;
    gauge->SetTarget(nitro);
    ASSERT_EQ(gauge->barMats.size(), 1u);
    mat = gauge->barMats[0];
  }
  float Value(const char* name) const { return mat->GetFloat(name); }

  Nitro* nitro = nullptr;
  NitroDisplay* gauge = nullptr;
  engine::GameObject* bar = nullptr;
  std::shared_ptr<engine::Material> mat;
};

TEST_F(NitroGaugeTest, TankSegmentsSetTheBarAndItsMaterial) {
  // With more than one tank, a tank's width is 1 - 2 x padding and the bar's length is tanks -
  // padding: 3 tanks at 0.1 give 0.8 and 2.9. _Scale is 4 / scale / tanks, here 4 / 2 / 3 = 0.667.
  // A single tank ignores its padding.
  const struct {
    int tanks;
    float padding;
    float scale, tankWidth, barSize, scaleValue;
  } cases[] = {
      // One tank: a plain bar without padding.
      {1, 0.1f, 16.0f, 1.0f, 1.0f, 4.0f / 16.0f},
      {3, 0.1f, 2.0f, 0.8f, 2.9f, 4.0f / 2.0f / 3.0f},
      {4, 0.0f, 2.0f, 1.0f, 4.0f, 4.0f / 2.0f / 4.0f},
      {2, 0.2f, 2.0f, 0.6f, 1.8f, 4.0f / 2.0f / 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tanks) + " tanks");
    Build(c.tanks, c.padding);
    EXPECT_EQ(gauge->tankCount, c.tanks);
    EXPECT_FLOAT_EQ(gauge->scale, c.scale);
    EXPECT_FLOAT_EQ(gauge->tankWidth, c.tankWidth);
    EXPECT_FLOAT_EQ(gauge->barSize, c.barSize);
    EXPECT_FLOAT_EQ(Value("_Scale"), c.scaleValue);
    EXPECT_FLOAT_EQ(mat->MainTextureScale().x, static_cast<float>(c.tanks));
    // The bar is 0.5 high, so 3 tanks make it 1.5 long, and its offset of 0.75 is half that
    // length.
    EXPECT_FLOAT_EQ(bar->transform().LocalScale().x, 0.5f * static_cast<float>(c.tanks)) << "one square per tank";
    EXPECT_FLOAT_EQ(bar->transform().LocalPosition().y, 0.25f * static_cast<float>(c.tanks));
    EXPECT_TRUE(log.Contains("Setting mat: "));
  }
}

TEST_F(NitroGaugeTest, TheGaugesOwnWidthSetsItsScale) {
  Build(3, 0.1f, 1.5f);
  // Twice the gauge's own x scale: 2 x 1.5 = 3.
  EXPECT_FLOAT_EQ(gauge->scale, 3.0f);
  EXPECT_FLOAT_EQ(Value("_Scale"), 4.0f / 3.0f / 3.0f);
}

TEST_F(NitroGaugeTest, ProgressSkipsThePaddingBetweenTanks) {
  Build(3, 0.1f);
  // Worked for a fill of 0.5: 0.5 x 3 = 1.5 tanks, one of them whole. Two paddings for the whole
  // tank (0.2), the leading one (0.1) and 0.8 x 1.5 = 1.2 of filling make 1.5, which over the
  // length 2.9 gives 0.517. A fill of 1/3 already counts one whole tank, and a full gauge ends a
  // little past 1.
  const struct {
    float fill, progress;
  } cases[] = {
      {0.5f, (1 * 0.2f + 0.1f + 0.8f * 3 * 0.5f) / 2.9f},
      {0.0f, 0.1f / 2.9f},
      {1.0f, (3 * 0.2f + 0.1f + 0.8f * 3) / 2.9f},
      {1.0f / 3.0f, (1 * 0.2f + 0.1f + 0.8f) / 2.9f},
  };
  for (const auto& c : cases) {
    gauge->SetProgress(c.fill);
    EXPECT_NEAR(Value("_Progress"), c.progress, 1e-5f) << "fill " << c.fill;
    EXPECT_FLOAT_EQ(gauge->currentFill, c.fill);
  }
}

TEST_F(NitroGaugeTest, TheFillEasesTowardsTheTank) {
  Build(4, 0.1f);
  EXPECT_FLOAT_EQ(gauge->currentFill, 1.0f) << "starts at the tank's fill";
  nitro->ticks = 0;
  Frames(1);
  gauge->Refresh();
  // One step covers 3 x delta of the gap: going from 1 towards 0 for 1/60 s leaves 0.95.
  EXPECT_NEAR(gauge->currentFill, 1.0f - 3.0f / 60.0f, 1e-5f);
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    gauge->Refresh();
  }
  EXPECT_NEAR(gauge->currentFill, 0.0f, 1e-3f);
}

TEST_F(NitroGaugeTest, AFullTankPulsesABurningOneGlowsAndOtherwiseItIsPlain) {
  Build(2, 0.1f);
  float low = 2.0f, high = 0.0f;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    gauge->Refresh();
    low = std::min(low, Value("_ColorAmp"));
    high = std::max(high, Value("_ColorAmp"));
  }
  EXPECT_GE(low, 1.0f);
  EXPECT_LE(high, 1.2f + 1e-6f);
  EXPECT_GT(high - low, 0.15f) << "a full tank pulses";

  nitro->on = true;
  // The tank is still full here, so burning takes precedence over the pulse.
  gauge->Refresh();
  EXPECT_FLOAT_EQ(Value("_ColorAmp"), 1.3f);

  nitro->on = false;
  nitro->ticks = nitro->maxTicks / 2;
  gauge->Refresh();
  EXPECT_FLOAT_EQ(Value("_ColorAmp"), 1.0f);
  EXPECT_FLOAT_EQ(mat->MainTextureScale().x, 2.0f);
}

TEST_F(NitroGaugeTest, ACarWithoutTanksGivesFiniteValues) {
  Build(0, 0.1f);
  // With maxTicks at 0 a plain division would be 0 / 0, and the NaN would spread to the material.
  nitro->maxTicks = 0;
  nitro->ticks = 0;
  gauge->SetTarget(nitro);
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    gauge->Refresh();
  }
  for (const char* name : {"_Progress", "_Scale", "_ColorAmp"}) {
    EXPECT_TRUE(std::isfinite(Value(name))) << name;
  }
  EXPECT_FLOAT_EQ(Value("_Progress"), 0.0f) << "an empty gauge";
  EXPECT_TRUE(std::isfinite(gauge->currentFill));

  // No padding either: the bar has no length at all.
  Build(0, 0.0f);
  gauge->Refresh();
  EXPECT_TRUE(std::isfinite(Value("_Progress")));
  EXPECT_TRUE(std::isfinite(Value("_Scale")));
}

TEST_F(NitroGaugeTest, AGaugeWithoutATargetOrBarsDoesNothingHarmful) {
  auto* lone = engine::GameObject::Create("Gauge")->AddComponent<NitroDisplay>();
  lone->SetTarget(nullptr);
  lone->Refresh();
  EXPECT_EQ(lone->tankCount, 0);
  EXPECT_FLOAT_EQ(lone->currentFill, 0.0f);
}

}  // namespace
}  // namespace hud_test
