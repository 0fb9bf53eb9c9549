// Developer scaffolding: the test buttons of the debug GUI, the ray-cast visualiser and the
// path drawing, on a render system with a GPU that draws nothing (so that the GUI and the
// lines are recorded).
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/debug/audio_test.h"
#include "core/debug/debug_raycaster.h"
#include "core/debug/delegate_test.h"
#include "core/debug/points_gizmos.h"
#include "core/debug/test1.h"
#include "core/debug/test2.h"
#include "core/debug/timescale_test.h"
#include "core/debug/transform_test.h"
#include "platform/audio/audio_source.h"
#include "platform/base/runtime_platform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/debug_gui.h"
#include "platform/render/debug_lines.h"
#include "platform/render/debug_overlay.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "support/core_test_fixture.h"
#include "support/log_capture.h"

namespace core_test {
namespace {

using engine::Color;
using engine::DebugLine;
using engine::DebugLines;
using engine::GameObject;
using engine::Vector3;
using testing_support::LogCapture;

// Lets the render system run its frames without a GPU. There is no picture to read back, so
// ReadFrame returns an empty optional.
class NullBackend : public engine::RenderBackend {
 public:
  void BeginFrame(int, int) override {}
  void BeginCamera(const engine::CameraView&, const engine::SceneLighting&) override {}
  void Draw(const engine::DrawItem&) override {}
  void EndFrame() override {}
  std::optional<engine::Image> ReadFrame() override { return std::nullopt; }
};

// Counts its method "Tick", called by name with a delay.
class Ticker : public engine::Behaviour {
 public:
  int ticks = 0;
  void Tick() { ++ticks; }
};

// Runs the debug components with a started render system and the debug overlay, and offers helpers
// to click at a screen position and to inspect logged timing lines. TearDown undoes the setup in
// reverse order and restores the time scale, which a test may have left at zero.
class DebugScaffoldingTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Invoke finds the method by the text "Tick", so the name has to be registered first.
    engine::Reflect<Ticker>("Ticker").Base<engine::Behaviour>().Method("Tick", &Ticker::Tick);
    engine::RenderSystem::Get().StartWith(std::make_unique<NullBackend>(), 640, 480);
    // The overlay is added as a world system, so SetUp and TearDown must stay paired or it would
    // remain in the world for the next test.
    engine::World::Get().AddSystem(&engine::DebugOverlay::Get());
  }
  void TearDown() override {
    engine::World::Get().RemoveSystem(&engine::DebugOverlay::Get());
    engine::RenderSystem::Get().Shutdown();
    engine::Time::SetTimeScale(1.0f);
    CoreTest::TearDown();
  }
  // A click at (x, y) from the top-left: down in one frame, up in the next.
  static void Click(float x, float y) {
    // The pointer counts y from the bottom, so the value is flipped: on the 480 pixel high screen,
    // a click at y 25 from the top becomes 455.
    const engine::Vector2 at(x, static_cast<float>(engine::Screen::Height()) - y);
    engine::DebugGui::SetPointer(at, true);
    // A frame runs between pressing and releasing so that the GUI sees both states; without it the
    // press would be overwritten before it was drawn.
    Frames(1);
    engine::DebugGui::SetPointer(at, false);
    Frames(1);
  }
  // The info lines logged, in order.
  static std::vector<std::string> InfoLines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
      if (line.level == engine::LogLevel::Info) lines.push_back(line.text);
    }
    return lines;
  }
  // Each line is its prefix followed by a whole number of milliseconds.
  static void ExpectTimings(const std::vector<std::string>& lines, const std::vector<std::string>& prefixes) {
    // Extra lines are allowed here, so a test that needs an exact number checks the size itself.
    // The assertion also keeps the loop from reading past the end of lines.
    ASSERT_GE(lines.size(), prefixes.size());
    for (size_t i = 0; i < prefixes.size(); ++i) {
      // The prefix becomes part of a regular expression that must match the whole line, so
      // characters special to regular expressions would not be taken literally.
      EXPECT_TRUE(std::regex_match(lines[i], std::regex(prefixes[i] + "[0-9]+"))) << lines[i];
    }
  }
};

TEST_F(DebugScaffoldingTest, SlowStopsGameTimeUntilTheScaleIsRaisedAgain) {
  GameObject::Create("Buttons")->AddComponent<TimescaleTest>();
  Ticker* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
  int resumed = 0;
  // The counter is passed as a parameter and not captured. The lambda object is gone after this
  // statement while the coroutine is still waiting, so a capture would dangle; the reference
  // parameter refers to the test's local variable, which lives on.
  ticker->StartRoutine("wait", [](int& done) -> engine::Routine {
    co_await engine::WaitSeconds(0.5f);
    ++done;
  }(resumed));
  ticker->Invoke("Tick", 0.5f);

  Click(150, 25);  // beside the button
  Click(50, 60);   // below it: it is 50 pixels tall
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  Click(50, 25);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // Two seconds of frames are far more than the half second both waits need, so a wait that
  // ignored the time scale would finish here.
  Seconds(2.0f);
  EXPECT_EQ(ticker->ticks, 0);
  EXPECT_EQ(resumed, 0);
  engine::Time::SetTimeScale(1.0f);
  // The waits begin to count now: 0.6 s of game time covers the 0.5 s delay, and the tick and the
  // routine each happen once.
  Seconds(0.6f);
  EXPECT_EQ(ticker->ticks, 1);
  EXPECT_EQ(resumed, 1);
}

TEST_F(DebugScaffoldingTest, AudioButtonsSetThePitchForwardsAndBackwards) {
  GameObject* object = GameObject::Create("Sound");
  auto* source = object->AddComponent<engine::AudioSource>();
  // The starting pitch differs from what either button leaves, so both clicks make a visible
  // change.
  source->SetPitch(0.5f);
  auto* buttons = object->AddComponent<AudioTest>();
  buttons->source = source;
  Click(150, 50);
  // The audio layer has no reverse playback: a pitch below 0 stands still.
  EXPECT_EQ(source->Pitch(), 0.0f);
  Click(50, 50);
  EXPECT_EQ(source->Pitch(), 1.0f);
  buttons->source = nullptr;
  // With the source detached from the buttons, the backwards click must leave the pitch at 1 and
  // not fail on the null.
  Click(150, 50);  // nothing to play: nothing happens
  EXPECT_EQ(source->Pitch(), 1.0f);
}

TEST_F(DebugScaffoldingTest, DelegateTriesAddTheSameTotalAndLogTheirTimes) {
  auto* tries = GameObject::Create("Tries")->AddComponent<DelegateTest>();
  LogCapture log;
  Click(50, 50);
  ExpectTimings(InfoLines(log), {"Try 1: ", "Try 2: ", "Try 3: "});
  // One click runs all three tries, yet the sum ends at kTotal and not at a multiple of it.
  EXPECT_EQ(tries->plus, DelegateTest::kTotal);
  tries->plus = 0;
  // The callback remains set after the click and adds its argument, so calling it with 2 on a
  // zeroed sum gives 2.
  tries->methodDel(2);  // the callback of the second try
  EXPECT_EQ(tries->plus, 2);
}

TEST_F(DebugScaffoldingTest, Test1TimesItsLoopsAndLogsTheLastValueRead) {
  GameObject* object = GameObject::Create("Tests");
  auto* test1 = object->AddComponent<Test1>();
  auto* test2 = object->AddComponent<Test2>();
  EXPECT_EQ(test2->GetSomeFloat(), 2.0f);
  // A value other than the default 2.0 shows that the logged number was really read from this
  // component.
  test2->someFloat = 2.5f;
  test1->test2 = test2;
  {
    LogCapture log;
    Click(50, 50);
    const auto lines = InfoLines(log);
    ExpectTimings(lines, {"Test1-1: ", "Test1-2: ", "Test1-3: "});
    // Three timings plus the last value read make four lines; ExpectTimings checks the first
    // three.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "2.5");
  }
  {
    LogCapture log;
    Click(150, 50);
    const auto lines = InfoLines(log);
    ExpectTimings(lines, {"Test2-array-1: ", "Test2-array-2: ", "Test2-array-3: ", "Test2-list-1: ",
                          "Test2-list-2: ", "Test2-list-3: "});
    // The second button logs six timings, three for the array and three for the list, followed by
    // the last value read.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6], "9999999");
  }
  {
    test1->test2 = nullptr;  // nothing to read: the reads are left out
    LogCapture log;
    Click(50, 50);
    ExpectTimings(InfoLines(log), {"Test1-1: ", "Test1-2: "});
    // The exact count matters, because ExpectTimings would accept a third timing line or a value
    // after these two.
    EXPECT_EQ(InfoLines(log).size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Test1] No test2 to read"));
  }
}

TEST_F(DebugScaffoldingTest, TransformLoopsEachLeaveTheirTargetOneStepFurther) {
  GameObject* object = GameObject::Create("Moved");
  object->transform().SetPosition(Vector3(3, 4, 5));
  auto* body = object->AddComponent<engine::Rigidbody>();
  body->SetVelocity(Vector3(0, 0, 1));
  auto* loops = GameObject::Create("Loops")->AddComponent<TransformTest>();
  loops->tf = object;
  loops->rb = body;
  LogCapture log;
  loops->RunLoops();
  ExpectTimings(InfoLines(log), {"Test 1: ", "Test 2: ", "Test 3: ", "Test 4: "});
  // Over the four loops the position gains 2 on every axis, from (3, 4, 5) to (5, 6, 7), and so
  // does the velocity, from (0, 0, 1) to (2, 2, 3).
  EXPECT_EQ(object->transform().Position(), Vector3(5, 6, 7));
  EXPECT_EQ(body->Velocity(), Vector3(2, 2, 3));

  loops->tf = nullptr;
  loops->rb = nullptr;
  // The timing lines of the first run are dropped so that the checks below see the second run
  // alone.
  log.Clear();
  loops->RunLoops();
  EXPECT_TRUE(InfoLines(log).empty());
  // The missing object and the missing body are warned about separately, one warning for each.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

class DebugRaycasterTest : public DebugScaffoldingTest {
 protected:
  // A wall 2.5 ahead of the node covering the grid's rows from y 0.525 up.
  void SetUp() override {
    DebugScaffoldingTest::SetUp();
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition(Vector3(0, 2.5f, 3));
    // The wall is centred at y 2.5 and 3.95 high, so its lower edge is at 2.5 - 1.975 = 0.525. Its
    // near face is at z 3 - 0.5 = 2.5, and its width of 1 takes in the columns at x 0.05 and
    // -0.05.
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 3.95f, 1));
    node = GameObject::Create("Caster");
    node->transform().SetPosition(Vector3(0, 0.025f, 0));
    caster = node->AddComponent<DebugRaycaster>();
    Frames(1);
  }
  GameObject* node = nullptr;
  DebugRaycaster* caster = nullptr;
};

TEST_F(DebugRaycasterTest, DrawsHitsWithTheirNormalsAndMissesAtFullReach) {
  EXPECT_EQ(caster->tf.Get(), node);
  // Update is called directly because lines drawn during a frame are gone at its end.
  caster->Update();
  const std::vector<DebugLine>& lines = DebugLines::Lines();
  // Rows i = -50..-10 (y 2.525 down to 0.525) hit: 41 rows of 3 rays, two lines each.
  ASSERT_EQ(lines.size(), 41u * 3u * 2u + 60u * 3u);
  const Color green(0, 1, 0), yellow(1, 0.92f, 0.016f), red(1, 0, 0);
  // The first ray: i = -50, j = -1.
  EXPECT_EQ(lines[0].color, green);
  EXPECT_NEAR(lines[0].from.x, 0.05f, 1e-5f);
  EXPECT_NEAR(lines[0].from.y, 2.525f, 1e-5f);
  EXPECT_NEAR(lines[0].to.z, 2.5f, 1e-4f);
  EXPECT_EQ(lines[1].color, yellow);
  EXPECT_EQ(lines[1].from, lines[0].to);
  // The normal starts at the hit point and runs back towards the caster, as long as the ray's
  // reach.
  EXPECT_NEAR(lines[1].to.z, 2.5f - caster->distance, 1e-4f);
  // The last ray: i = 50, j = 1, a miss.
  const DebugLine& last = lines.back();
  EXPECT_EQ(last.color, red);
  EXPECT_NEAR(last.from.x, -0.05f, 1e-5f);
  EXPECT_NEAR(last.from.y, -2.475f, 1e-5f);
  // A miss is drawn from z 0 to the full default reach of 5.
  EXPECT_NEAR(last.to.z, 5.0f, 1e-5f);
}

TEST_F(DebugRaycasterTest, AShorterReachMissesTheWall) {
  // The wall's near face is 2.5 away, so a reach of 2 stops short of it.
  caster->distance = 2.0f;
  node->transform().SetPosition(Vector3(0, 0.025f, 0));
  caster->Update();
  const std::vector<DebugLine>& lines = DebugLines::Lines();
  // All 101 rows of 3 rays miss, which gives one red line per ray.
  ASSERT_EQ(lines.size(), 303u);
  for (const DebugLine& line : lines) EXPECT_EQ(line.color, Color(1, 0, 0));
  EXPECT_NEAR(lines.front().to.z, 2.0f, 1e-5f);
}

class PointsGizmosTest : public DebugScaffoldingTest {
 protected:
};

TEST_F(PointsGizmosTest, JoinsTheActiveChildrenDepthFirstWithABallAtEachLineEnd) {
  GameObject* root = GameObject::Create("Path");
  root->transform().SetPosition(Vector3(100, 0, 0));
  // The parent is set before the position, and the position is in world space, so the root's
  // offset of 100 does not move the points.
  auto child = [&](const char* name, GameObject* parent, const Vector3& at) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&parent->transform());
    object->transform().SetPosition(at);
    return object;
  };
  child("A", root, Vector3(0, 0, 0));
  GameObject* b = child("B", root, Vector3(0, 0, 10));
  child("C", b, Vector3(10, 0, 10));
  // An inactive child must not become a point of the path.
  child("D", root, Vector3(50, 50, 50))->SetActive(false);
  auto* gizmos = root->AddComponent<PointsGizmos>();
  gizmos->color = Color(0, 0, 1);

  engine::Platform::Set(engine::RuntimePlatform::Editor);
  Frames(1);  // drawn in the frame, gone at its end
  EXPECT_TRUE(DebugLines::Lines().empty());
  gizmos->Update();
  // The path is A, B and C: the root itself is left out, and C follows B because it is B's child.
  ASSERT_EQ(gizmos->path.size(), 3u);
  EXPECT_EQ(gizmos->path[2]->Name(), "C");
  const std::vector<DebugLine>& lines = DebugLines::Lines();
  const size_t perBall = 3 * 24;
  // Three points make two segments. Each adds its own line and the 72 lines of a ball at its end,
  // so 2 * 73 = 146 lines.
  ASSERT_EQ(lines.size(), 2 * (1 + perBall));
  EXPECT_EQ(lines[0].from, Vector3(0, 0, 0));
  EXPECT_EQ(lines[0].to, Vector3(0, 0, 10));
  EXPECT_EQ(lines[0].color, Color(0, 0, 1));
  for (size_t i = 1; i <= perBall; ++i) {
    EXPECT_NEAR(engine::math::Distance(lines[i].from, Vector3(0, 0, 10)), 0.3f, 1e-5f);
  }
  EXPECT_EQ(lines[1 + perBall].to, Vector3(10, 0, 10));

  // The lines of the editor run would otherwise remain and hide that nothing is drawn on Android.
  DebugLines::Clear();
  engine::Platform::Set(engine::RuntimePlatform::Android);
  gizmos->Update();
  EXPECT_TRUE(DebugLines::Lines().empty());
}

}  // namespace
}  // namespace core_test
