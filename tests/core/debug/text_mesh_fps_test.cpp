/*
 * Checks the text and colour of the frame rate readout at normal, stopped and quarter speed.
 * MakeReadout puts a TextMeshFPS and its TextMesh on one object, and RunChecked then advances
 * frames while watching for a NaN in the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/debug/text_mesh_fps.h"
#include "platform/render/text_mesh.h"
#include "support/core_test_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;

class TextMeshFpsTest : public CoreTest {
 protected:
  TextMeshFPS* MakeReadout() {
    GameObject* object = GameObject::Create("FPS");
    mesh = object->AddComponent<engine::TextMesh>();
    TextMeshFPS* readout = object->AddComponent<TextMeshFPS>();
    readout->display.Reset(mesh);
    return readout;
  }
  void RunChecked(float seconds) {
    // At 60 frames per second, 1.1 s gives 66 frames, enough for the reading to settle after a
    // change of time scale.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      Frames(1);
      ASSERT_EQ(mesh->text.find("nan"), std::string::npos) << mesh->text;
    }
  }
  engine::TextMesh* mesh = nullptr;
};

TEST_F(TextMeshFpsTest, ShowsTheRateInGreenAndZeroInYellowWhilePaused) {
  TextMeshFPS* readout = MakeReadout();
  RunChecked(1.1f);
  EXPECT_EQ(mesh->text, "60.0 FPS");
  EXPECT_EQ(mesh->color, engine::Color(0, 1, 0));

  engine::Time::SetTimeScale(0.0f);
  RunChecked(1.1f);
  EXPECT_EQ(mesh->text, "0.0 FPS");
  EXPECT_EQ(mesh->color, engine::Color(1.0f, 0.92f, 0.016f));

  // The frames still come at 60 per second; game time runs at a quarter, so 60 * 0.25 = 15.
  engine::Time::SetTimeScale(0.25f);  // 15 FPS of game time: red
  RunChecked(1.1f);
  EXPECT_EQ(readout->Text(), "15.0 FPS");
  EXPECT_EQ(mesh->color, engine::Color(1, 0, 0));
}

}  // namespace
}  // namespace core_test
