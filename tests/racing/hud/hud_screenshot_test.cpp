/*
 * Plays the development track under the race overlay, draws it offscreen at three moments (racing,
 * paused, tutorial open) and checks the pixels. The scene is built and run without a renderer;
 * Shoot then joins it, draws two frames, writes a PNG and hands back the image. At turns overlay
 * coordinates into a pixel and TextNear searches a box around such a point for near-white, so the
 * checks depend on where the overlay template puts its parts. Where no drawing context can be had,
 * the tests are skipped.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud_test_support.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_system.h"
#include "platform/resources/json_asset.h"
#include "platform/resources/object_template.h"
#include "platform/resources/resources.h"
#include "racing/hud/tutorial_window.h"
#include "racing/hud/ui_control.h"
#include "racing/race/game_controller.h"
#include "support/drawing.h"

namespace hud_test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The overlay camera sees 10 units from bottom to top.
constexpr float kPixelsPerUnit = kHeight / 10.0f;

struct Rgb {
  int r, g, b;
};

// The development track with the game's race overlay, drawn offscreen. The renderer joins
// only for the pictures, so the race runs at test speed until then.
class HudScreenshotTest : public OverlayRaceTest {
 protected:
  // A skip here still leads to TearDown, so drawing.Stop() also runs after a failed Start.
  void SetUp() override {
    OverlayRaceTest::SetUp();
    if (!drawing.Start(kWidth, kHeight)) GTEST_SKIP() << testing_support::Drawing::kNoContext;
  }
  void TearDown() override {
    drawing.Stop();
    OverlayRaceTest::TearDown();
  }

  // TrackTest's roots with its overlay replaced by the race overlay template.
  void LoadTrackWithOverlay() {
    auto scene = engine::Resources::Load<engine::JsonAsset>("Scenes/TrackTest");
    ASSERT_TRUE(scene);
    // A copy of the root list, so swapping the overlay leaves the loaded asset as it was. The new
    // root keeps the name "Overlay" and its place in the list.
    engine::Json roots = scene->Document().at("objects");
    for (engine::Json& root : roots) {
      if (root.value("name", "") == "Overlay") root = engine::Json{{"name", "Overlay"}, {"template", "Prefabs/RaceOverlay"}};
    }
    engine::InstantiateRoots(roots, "TrackTest with the race overlay");
    ASSERT_TRUE(GameController::instance);
    ASSERT_TRUE(GameController::instance->ui);
  }

  // The race must already be in the wanted state: two more frames run after joining so that
  // LastFrame has a picture of it. A failed write is reported, but the image is still returned for
  // the pixel checks.
  engine::Image Shoot(const std::string& name) {
    drawing.Join();
    Frames(2);
    engine::Image image = testing_support::Drawing::LastFrame();
    const std::string path = std::string(HUD_SHOT_DIR) + "/" + name;
    EXPECT_TRUE(engine::WritePng(path, image)) << path;
    return image;
  }

  // The pixel under overlay point (x, y).
  static Rgb At(const engine::Image& image, float x, float y) {
    // The origin is the middle of the picture and one unit is 72 pixels: (-6.3, 4.2) gives column
    // 640 - 453.6 = 186 and row 360 + 302.4 = 662. Nothing is clamped, so points must stay under
    // 8.8 units sideways and under 5 up or down.
    const int px = static_cast<int>(kWidth / 2 + x * kPixelsPerUnit);
    const int py = static_cast<int>(kHeight / 2 + y * kPixelsPerUnit);  // rows from the bottom
    const size_t i = (static_cast<size_t>(py) * image.width + px) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
  }
  // Whether some pixel of the box around (x, y) is near white: a text is drawn there.
  static bool TextNear(const engine::Image& image, float x, float y, float halfWidth, float halfHeight) {
    // 0.02 units are 1.44 pixels, so at most one row or column is passed over between samples and
    // a stroke two pixels wide is still found.
    for (float dy = -halfHeight; dy <= halfHeight; dy += 0.02f) {
      for (float dx = -halfWidth; dx <= halfWidth; dx += 0.02f) {
        const Rgb p = At(image, x + dx, y + dy);
        if (p.r > 200 && p.g > 200 && p.b > 200) return true;
      }
    }
    return false;
  }
  static std::string Describe(const Rgb& p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
  }

  testing_support::Drawing drawing;
};

TEST_F(HudScreenshotTest, ARaceInProgressShowsTheHud) {
  LoadTrackWithOverlay();
  Seconds(9.0f);
  ASSERT_TRUE(GameController::instance->raceStarted);
  ASSERT_TRUE(Shown("HUD"));
  const engine::Image shot = Shoot("hud_race.png");
  ASSERT_EQ(shot.width, kWidth);

  EXPECT_TRUE(TextNear(shot, 0.0f, 4.45f, 1.0f, 0.2f)) << "race time";
  EXPECT_TRUE(TextNear(shot, -4.6f, 4.15f, 0.3f, 0.3f)) << "position";
  EXPECT_TRUE(TextNear(shot, -4.5f, 3.35f, 0.4f, 0.15f)) << "lap";
  EXPECT_TRUE(TextNear(shot, 0.0f, -3.8f, 0.3f, 0.25f)) << "speed";
  EXPECT_TRUE(TextNear(shot, 6.0f, 0.0f, 0.3f, 0.2f)) << "hit points";
  EXPECT_TRUE(TextNear(shot, 6.1f, 1.1f, 0.2f, 0.2f)) << "gold";
  EXPECT_TRUE(TextNear(shot, 4.5f, -3.4f, 0.6f, 0.2f)) << "nitro button label";
  // The pause button's dark face beside its sign.
  const Rgb face = At(shot, -6.3f, 4.2f);
  EXPECT_GT(face.b, face.r) << Describe(face);
  EXPECT_LT(face.r, 90) << Describe(face);
  // The nitro gauge of a full tank: cyan.
  const Rgb gauge = At(shot, 6.4f, -4.4f);
  EXPECT_GT(gauge.b, 150) << Describe(gauge);
  EXPECT_GT(gauge.g, 120) << Describe(gauge);
  EXPECT_LT(gauge.r, 120) << Describe(gauge);
}

TEST_F(HudScreenshotTest, ThePauseMenuDimsTheRaceBehindItsWindow) {
  LoadTrackWithOverlay();
  Seconds(7.0f);
  Overlay().PauseAction();
  ASSERT_TRUE(GameController::instance->isPaused);
  const engine::Image shot = Shoot("hud_pause.png");
  ASSERT_EQ(shot.width, kWidth);

  EXPECT_TRUE(TextNear(shot, 0.0f, 1.5f, 1.2f, 0.3f)) << "title";
  EXPECT_TRUE(TextNear(shot, 0.0f, 0.1f, 1.0f, 0.2f)) << "resume";
  EXPECT_TRUE(TextNear(shot, 0.0f, -1.4f, 0.7f, 0.2f)) << "menu";
  const Rgb panel = At(shot, 2.6f, -0.6f);
  EXPECT_LT(panel.r, 50) << Describe(panel);
  EXPECT_LT(panel.g, 60) << Describe(panel);
  EXPECT_GE(panel.b, panel.r) << Describe(panel);
  // The same box held the race time in the running race, so finding no white here means the HUD is
  // hidden.
  EXPECT_FALSE(TextNear(shot, 0.0f, 4.45f, 1.0f, 0.2f)) << "the HUD is off";
  for (float x : {-7.0f, 7.0f}) {
    const Rgb behind = At(shot, x, -4.0f);
    // The three channels average under 120, in both lower corners, outside the window.
    EXPECT_LT(behind.r + behind.g + behind.b, 3 * 120) << "dimmed at x " << x << " " << Describe(behind);
  }
}

TEST_F(HudScreenshotTest, TheTutorialsTitleAndHintReadOnItsPanel) {
  LoadTrackWithOverlay();
  Frames(1);
  ASSERT_TRUE(TutorialWindow::Create(&Overlay().transform(), [] {}));
  Seconds(1.0f);
  const engine::Image shot = Shoot("hud_tutorial.png");
  ASSERT_EQ(shot.width, kWidth);

  EXPECT_TRUE(TextNear(shot, 0.0f, 2.0f, 1.6f, 0.3f)) << "the white title over the panel";
  bool hint = false;
  for (float dy = -0.3f; dy <= 0.3f && !hint; dy += 0.02f) {
    for (float dx = -1.2f; dx <= 1.2f && !hint; dx += 0.02f) {
      const Rgb p = At(shot, dx, -2.0f + dy);
      // Yellow is bright in red and green but low in blue, so TextNear, which wants all three
      // above 200, would miss it.
      hint = p.r > 200 && p.g > 160 && p.b < 120;
    }
  }
  EXPECT_TRUE(hint) << "the yellow hint over the panel";
  const Rgb panel = At(shot, 3.0f, 0.0f);
  EXPECT_LT(panel.r, 60) << "the dark panel itself " << Describe(panel);
}

}  // namespace
}  // namespace hud_test
