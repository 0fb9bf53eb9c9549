// The debug menu: the racer-count field, the track buttons pressed through the app's input
// path, and the result boxes after a finished race.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/race_data.h"
#include "frontend/menus/menu_mock.h"
#include "game/setup/game_setup.h"
#include "platform/app/platform_systems.h"
#include "platform/input/input_system.h"
#include "platform/input/key_code.h"
#include "platform/render/debug_gui.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"

namespace {

using engine::KeyCode;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// On the 1280 by 720 screen a button is 128 wide and about 102.86 high. The float divisors keep
// the fraction that integer division would drop.
constexpr float kButtonW = kWidth / 10.0f;
constexpr float kButtonH = kHeight / 7.0f;

class MenuMockTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes();
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    InstallAdPolicies();
    RunStartupWithoutBoot();
    // The list has to be taken before StartPlatformSystems, because TearDown adds exactly these
    // systems back after StopPlatformSystems has removed them.
    systemsBefore = engine::World::Get().Systems();
    engine::StartPlatformSystems(true, false);
    engine::Screen::SetSize(kWidth, kHeight);
    mock = engine::GameObject::Create("Debug")->AddComponent<MenuMock>();
    Frames(1);
  }
  void TearDown() override {
    // The current race is static and outlives the fixture. Left set, it would break the next test
    // that expects no race to exist.
    RaceData::current.reset();
    engine::StopPlatformSystems();
    // Stopping also removes systems the other suites of this binary find already running.
    for (engine::EngineSystem* system : systemsBefore) engine::World::Get().AddSystem(system);
    EngineTest::TearDown();
  }
  static engine::ScriptedInput& Script() { return engine::InputSystem::Get().Scripted(); }
  // A tap of finger 0 at (x, y) from the top-left corner.
  static void TapAt(float x, float y) {
    // Scripted input counts y from the bottom, so the value is flipped: a button centre 51.4 from
    // the top is tapped at 668.6.
    Script().Tap(0, engine::Vector2(x, kHeight - y));
    Frames(3);
  }

  MenuMock* mock = nullptr;
  std::vector<engine::EngineSystem*> systemsBefore;
};

struct PlayersCase {
  std::string entry;
  std::string field;  // the field afterwards
  int players;
};

// Each entry starts from a count of 5. An empty entry clears the text but keeps the count, a
// number outside 1 to 6 is clamped ("7" and "007" both give 6), and text that is not wholly an
// integer leaves both values alone. The twenty-digit number does not fit an int, yet it counts as
// too large and not as malformed.
TEST_F(MenuMockTest, PlayersFieldEmptiesClampsOrRejects) {
  const PlayersCase cases[] = {
      {"", "", 5},
      {"4", "4", 4},
      {"6", "6", 6},
      {"7", "6", 6},
      {"0", "1", 1},
      {"-3", "1", 1},
      {"99999999999999999999", "6", 6},
      {"007", "6", 6},
      {"2a", "5", 5},
      {"3.5", "5", 5},
      {" 3", "5", 5},
      {"x", "5", 5},
  };
  for (const PlayersCase& c : cases) {
    mock->players = 5;
    mock->playersString = "5";
    mock->EnterPlayers(c.entry);
    EXPECT_EQ(mock->playersString, c.field) << '"' << c.entry << '"';
    EXPECT_EQ(mock->players, c.players) << '"' << c.entry << '"';
  }
}

// The tap at (192, 51.4) focuses the field in the second column of the top row. The steps build on
// each other: 9 typed into the emptied field becomes 6, the letter is refused, and a second
// Backspace clears the text while the count stays 6.
TEST_F(MenuMockTest, TypingIntoTheFieldWritesTheClampedCountBack) {
  TapAt(kButtonW * 1.5f, kButtonH / 2);
  const struct {
    KeyCode key;
    std::string field;
    int players;
  } steps[] = {
      {KeyCode::Backspace, "", 2},
      {KeyCode::Alpha9, "6", 6},
      {KeyCode::A, "6", 6},
      {KeyCode::Backspace, "", 6},
      {KeyCode::Alpha3, "3", 3},
  };
  for (const auto& step : steps) {
    Script().KeyPress(step.key);
    Frames(1);
    EXPECT_EQ(mock->playersString, step.field);
    EXPECT_EQ(mock->players, step.players);
  }
}

struct ButtonCase {
  const char* caption;
  float centreY;  // from the top
  const char* scene;
};

class MenuMockButtonTest : public MenuMockTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuMockButtonTest, PressStartsADebugRaceOnItsTrack) {
  const ButtonCase& c = GetParam();
  // Three differs from the starting count of 2, so the racer count checked below can only have
  // come from the field.
  mock->EnterPlayers("3");
  TapAt(kButtonW / 2, c.centreY);
  Frames(2);
  ASSERT_TRUE(RaceData::current);
  EXPECT_TRUE(RaceData::IsDebug());
  EXPECT_EQ(RaceData::current->RacerCount(), 3);
  EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), c.scene);
}

// The first three centres lie 51.4, 154.3 and 257.1 from the top; the last is measured up from the
// bottom edge. Captions become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, MenuMockButtonTest,
                         testing::Values(ButtonCase{"Track1", kButtonH * 0.5f, "city_velmo"},
                                         ButtonCase{"Track2", kButtonH * 1.5f, "city_velmo_map2"},
                                         ButtonCase{"Track3", kButtonH * 2.5f, "Velmo_map_3"},
                                         ButtonCase{"TrackTest", kHeight - kButtonH * 0.5f, "TrackTest"}),
                         [](const auto& info) { return std::string(info.param.caption); });

TEST_F(MenuMockTest, APressBesideTheButtonsStartsNothing) {
  // This point is about 463 from the top, in the gap between the third button, which ends near
  // 309, and the bottom one, which begins near 617.
  TapAt(kButtonW / 2, kButtonH * 4.5f);
  Frames(2);
  EXPECT_FALSE(RaceData::current);
  EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "");
}

// Lets the render system start without a graphics context. Draw calls vanish and there is no frame
// to read back.
class NullBackend : public engine::RenderBackend {
 public:
  void BeginFrame(int, int) override {}
  void BeginCamera(const engine::CameraView&, const engine::SceneLighting&) override {}
  void Draw(const engine::DrawItem&) override {}
  void EndFrame() override {}
  std::optional<engine::Image> ReadFrame() override { return std::nullopt; }
};

// The boxes of one GUI pass: text and top edge of every command right of the screen's middle.
std::vector<std::pair<std::string, float>> ResultBoxes(MenuMock& mock) {
  mock.Update();
  std::vector<std::pair<std::string, float>> boxes;
  for (const engine::GuiCommand& command : engine::DebugGui::Commands()) {
    // The exact float comparison is sound because 1280 / 2 is exactly 640. It keeps only commands
    // whose left edge lies on the middle line.
    if (!command.text.empty() && command.rect.x == kWidth / 2.0f) boxes.emplace_back(command.text, command.rect.y);
  }
  return boxes;
}

// Results are entered by racer index and place, so racer 2 in place 0 must fill the top box. The
// cancelled racer is listed last with 99999 as its time.
TEST_F(MenuMockTest, FinishedRaceShowsOneBoxPerPlaceFromTheTop) {
  engine::RenderSystem::Get().StartWith(std::make_unique<NullBackend>(), kWidth, kHeight);
  RaceData::SetDebugRace(3);
  RaceData& race = *RaceData::current;
  race.SetResult(2, 0, 10.25f);
  race.SetResult(0, 1, 12.5f);
  race.SetCancelled(1, 2);
  EXPECT_TRUE(ResultBoxes(*mock).empty()) << "the race is not finished yet";
  race.SetFinished();
  const std::vector<std::pair<std::string, float>> expected = {
      {"AI2\n10.25\nNO", 0.0f},
      {"Player\n12.5\nNO", kButtonH},
      {"AI1\n99999\nYES", kButtonH * 2},
  };
  EXPECT_EQ(ResultBoxes(*mock), expected);
  // This test started the render system itself, so it also shuts it down. The checks above are
  // EXPECTs, so this line is reached even when one fails.
  engine::RenderSystem::Get().Shutdown();
}

}  // namespace
