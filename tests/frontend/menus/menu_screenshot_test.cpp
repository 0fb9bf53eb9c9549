/*
 * Draws the menu offscreen in a wide and a tall screen shape, saves each view as a PNG and checks
 * it by its colours. A view must contain many different colours, and single pixels at known world
 * positions must have the expected tint. The tests need a drawing context and are skipped where
 * none can be made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_control.h"
#include "frontend/popups/popup_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_system.h"
#include "platform/scenes/scene_manager.h"
#include "support/drawing.h"

namespace menu_test {
namespace {

struct Screen {
  int width, height;
  const char* name;
};

struct Rgb {
  int r, g, b;
};

// The menu drawn offscreen on a landscape and an upright phone screen.
class MenuScreenshotTest : public FrontendTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    // The size is set before the scene loads, so the menu is laid out for this shape from its
    // first frame.
    SetScreen(GetParam().width, GetParam().height);
    // A skip here leaves SetUp at once and the test body does not run, but TearDown still does, so
    // it calls Stop even after a failed Start.
    if (!drawing.Start(GetParam().width, GetParam().height)) GTEST_SKIP() << testing_support::Drawing::kNoContext;
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("Menu"));
    Frames(1);
    Seconds(0.6f);
    drawing.Join();
  }
  void TearDown() override {
    drawing.Stop();
    FrontendTest::TearDown();
  }

  engine::Image Shoot(const std::string& what) {
    // Frames are run first so that whatever the test has just opened is in the picture that is
    // read back. The popup on the tall screen, for example, is saved as menu_popup_720x1280.png.
    Frames(2);
    engine::Image image = testing_support::Drawing::LastFrame();
    const std::string path = std::string(MENU_SHOT_DIR) + "/menu_" + what + "_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(path, image)) << path;
    EXPECT_EQ(image.width, GetParam().width);
    return image;
  }
  // The pixel under world point (x, y) of the menu camera; rows count from the bottom.
  Rgb At(const engine::Image& image, float x, float y) const {
    const engine::Camera& camera = *Object("MenuCamera")->GetComponent<engine::Camera>();
    const engine::Vector3 p = camera.WorldToScreenPoint(engine::Vector3(x, y, 1.0f));
    // Clamping keeps a point on or past the border inside the buffer: x 1280 on a 1280 wide
    // picture reads column 1279.
    const int px = std::clamp(static_cast<int>(p.x), 0, image.width - 1);
    const int py = std::clamp(static_cast<int>(p.y), 0, image.height - 1);
    // Four bytes per pixel, row by row: column 10 of row 2 in a 1280 wide picture starts at byte
    // 10280.
    const size_t i = (static_cast<size_t>(py) * image.width + px) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
  }
  // A drawn picture has many colours, not a cleared screen.
  static size_t Colours(const engine::Image& image) {
    std::set<int> seen;
    // Samples every 97th pixel, about 9500 of them at 1280 by 720. Neither width is a multiple of
    // 97, so the sampled columns shift from row to row.
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 97) {
      seen.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
    }
    return seen.size();
  }

  testing_support::Drawing drawing;
};

TEST_P(MenuScreenshotTest, TheMainPaneThePlayerBarAPopupAndTheExitWindowAreDrawn) {
  const engine::Image main = Shoot("main");
  EXPECT_GT(Colours(main), 200u);
  const Rgb play = At(main, 0.0f, -0.66f + 0.55f - 0.08f);
  // The colour checks compare channels with a margin instead of exact values, so shading and small
  // rendering differences do not fail them.
  EXPECT_GT(play.g, play.r + 40) << "the green play button";
  const Rgb bar = At(main, 0.25f, -0.985f);
  EXPECT_LT(bar.r, 60) << "the dark player bar along the bottom";

  Popup* popup = PopupManager::CreatePopup(PopupType::Info, nullptr, nullptr, "NEW CAR", "A new car is waiting\nin the garage!");
  ASSERT_NE(popup, nullptr);
  const engine::Image withPopup = Shoot("popup");
  const Rgb panel = At(withPopup, -0.5f, 0.0f);
  EXPECT_GT(panel.b, panel.r + 20) << "the popup's blue panel";
  // The popup must be closed and a frame run before the exit window opens, or it would still be in
  // the next picture.
  popup->CloseAction();
  Frames(1);

  MenuControl::instance->ShowExitWindow();
  const engine::Image exit = Shoot("exit");
  const Rgb quit = At(exit, -0.425f, -0.42f);
  EXPECT_GT(quit.r, quit.g + 60) << "the red quit button";
  EXPECT_GT(Colours(exit), 100u);
}

TEST_P(MenuScreenshotTest, TheOptionsPaneShowsItsTogglesSlidersAndGalleryButton) {
  MenuControl::instance->ShowOptions();
  // The pane needs time to finish coming in, since the pixels below are read at its resting
  // position.
  Seconds(1.1f);
  const engine::Image options = Shoot("options");
  EXPECT_GT(Colours(options), 100u);
  const Rgb gallery = At(options, 0.2f, -0.6f);
  EXPECT_GT(gallery.r, gallery.b + 60) << "the yellow gallery button";
  const Rgb toggle = At(options, -0.2f, 0.42f);
  EXPECT_GT(toggle.b, toggle.r + 40) << "the blue camera toggle";
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuScreenshotTest,
                         ::testing::Values(Screen{1280, 720, "1280x720"}, Screen{720, 1280, "720x1280"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menu_test
