#pragma once
#include <cstdlib>
#include <string>

#include "frontend/menu_test_support.h"
#include "platform/render/render_system.h"
#include "support/drawing.h"

namespace menu_test {

// With VELMO_MENU_SHOTS naming a folder, the menu is also drawn and each screen is written there
// as a picture; without it the walk runs undrawn at test speed.
class MenuShotTest : public MenuSceneTest {
 protected:
  void TearDown() override {
    drawing.Stop();
    MenuSceneTest::TearDown();
  }

  // Reloads the menu once drawing, so its pictures are made from the start. On a machine
  // without an OpenGL context the walk goes on undrawn.
  void DrawWhenAsked(testing_support::DrawIn where = testing_support::DrawIn::Offscreen) {
    const char* dir = std::getenv("VELMO_MENU_SHOTS");
    if (!dir || !drawing.StartAndJoin(1280, 720, where)) return;
    shotDir = dir;
    LoadMenu();
  }

  void Shot(const std::string& name) {
    if (!drawing.started()) return;
    Frames(1);
    EXPECT_TRUE(engine::RenderSystem::Get().SaveScreenshot(shotDir + "/" + name + ".png"));
  }

  testing_support::Drawing drawing;
  std::string shotDir;
};

}  // namespace menu_test
