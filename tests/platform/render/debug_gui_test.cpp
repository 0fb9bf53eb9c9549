// The debug GUI's controls against a scripted pointer, what they record for drawing, and the
// mesh the recorded frame becomes.
#include "platform/render/debug_gui.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/debug_gui_mesh.h"
#include "platform/render/debug_overlay.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

constexpr int kScreenWidth = 400;
constexpr int kScreenHeight = 300;

// A GPU that draws nothing: the GUI records its drawing for it.
class NullBackend : public RenderBackend {
 public:
  void BeginFrame(int, int) override {}
  void BeginCamera(const CameraView&, const SceneLighting&) override {}
  void Draw(const DrawItem&) override {}
  void EndFrame() override {}
  std::optional<Image> ReadFrame() override { return std::nullopt; }
};

// Each step is one frame: the pointer at (x, y) from the top-left, held or not.
struct PointerStep {
  float x, y;
  bool down;
  // Drops the press in progress before this step's pointer state is fed.
  bool cancel = false;
};

class DebugGuiTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The size has to agree with kScreenHeight, which Pointer uses to flip y. Otherwise the points
    // would miss the rectangles they are meant for.
    Screen::SetSize(kScreenWidth, kScreenHeight);
  }
  void TearDown() override {
    // Removes the backend a test may have started, so the next test begins without a GPU again.
    RenderSystem::Get().Shutdown();
    EngineTest::TearDown();
  }
  // Top-left coordinates as the input layer gives them: from the bottom-left.
  static void Pointer(float x, float y, bool down) {
    // A point 50 from the top becomes y = 300 - 50 = 250.
    DebugGui::SetPointer(Vector2(x, static_cast<float>(kScreenHeight) - y), down);
  }
  // The frames in which the button reported a click.
  static std::vector<int> ClickFrames(const Rect& button, const std::vector<PointerStep>& steps) {
    // One step is one frame: pointer state first, then the control that reads it, then EndFrame to
    // close the frame. The result holds step indexes, so a click reported twice or a frame late
    // shows up as a different list.
    std::vector<int> clicks;
    for (size_t i = 0; i < steps.size(); ++i) {
      // The cancel has to precede the pointer state. In the Cancelled case the same step lifts the
      // pointer inside the button, and with the press still standing that would be a click.
      if (steps[i].cancel) DebugGui::CancelPress();
      Pointer(steps[i].x, steps[i].y, steps[i].down);
      if (DebugGui::Button(button, "Go")) clicks.push_back(static_cast<int>(i));
      DebugGui::EndFrame();
    }
    return clicks;
  }
};

struct ClickCase {
  const char* name;
  std::vector<PointerStep> steps;
  std::vector<int> clicks;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages in place of its raw bytes.
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class ButtonClickTest : public DebugGuiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClicksOnlyWhenThePressBeginsAndEndsInside) {
  const Rect button{20, 30, 100, 50};  // x 20..120, y 30..80 from the top
  EXPECT_EQ(ClickFrames(button, GetParam().steps), GetParam().clicks);
}

// The numbers at the end of a case are the steps that report a click. DownUpInside clicks at step
// 1, where the pointer lifts, and not at step 2, where it is still up. LeftAndCameBack shows that
// leaving the button while holding does not lose the press, while PressBeganOutside starts at x =
// 5, left of the button's edge at 20, and so yields none.
INSTANTIATE_TEST_SUITE_P(
    Pointer, ButtonClickTest,
    ::testing::Values(
        ClickCase{"DownUpInside", {{50, 50, true}, {50, 50, false}, {50, 50, false}}, {1}},
        ClickCase{"HeldThenUpInside", {{50, 50, true}, {60, 40, true}, {70, 60, true}, {70, 60, false}}, {3}},
        ClickCase{"UpOutside", {{50, 50, true}, {200, 50, true}, {200, 50, false}}, {}},
        ClickCase{"LeftAndCameBack", {{50, 50, true}, {200, 50, true}, {60, 50, true}, {60, 50, false}}, {3}},
        ClickCase{"PressBeganOutside", {{5, 50, true}, {50, 50, true}, {50, 50, false}}, {}},
        // Rows above the button: y is measured down from the top.
        ClickCase{"AboveTheButton", {{50, 20, true}, {50, 20, false}}, {}},
        ClickCase{"Cancelled", {{50, 50, true}, {50, 50, false, true}}, {}},
        ClickCase{"TwoClicks", {{50, 50, true}, {50, 50, false}, {50, 50, true}, {50, 50, false}}, {1, 3}},
        ClickCase{"HoverOnly", {{50, 50, false}, {60, 50, false}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugGuiTest, APointerFedOnceIsNotAClickEveryFrameAfter) {
  const Rect button{0, 0, 100, 100};
  Pointer(50, 50, true);
  // No button is called in the frame of the press. The click below still counts, so the GUI
  // remembers where the press began independently of the controls.
  DebugGui::EndFrame();
  Pointer(50, 50, false);
  EXPECT_TRUE(DebugGui::Button(button, "Go"));
  DebugGui::EndFrame();
  EXPECT_FALSE(DebugGui::Button(button, "Go"));  // no new pointer state this frame
}

// The value expected with the pointer at pointerX. The tests allow min to be larger than max,
// which reverses the slider.
struct SliderCase {
  float pointerX;
  float min, max;
  float expected;
};

void PrintTo(const SliderCase& c, std::ostream* out) {
  *out << "x " << c.pointerX << " over " << c.min << ".." << c.max;
}

class SliderMappingTest : public DebugGuiTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderMappingTest, MapsThePointerAcrossTheTrackOntoTheRange) {
  const Rect slider{100, 50, 200, 20};
  // The press at x = 150 makes this a drag that belongs to the slider. It may then leave the
  // track, as the cases at 20 and 390 do.
  Pointer(150, 60, true);  // the drag starts on the slider
  DebugGui::EndFrame();
  // The value passed in is 3, which is none of the expected results, so a slider that ignored the
  // drag would fail.
  Pointer(GetParam().pointerX, 60, true);
  EXPECT_FLOAT_EQ(DebugGui::HorizontalSlider(slider, 3.0f, GetParam().min, GetParam().max),
                  GetParam().expected);
}

// The track runs over x 100..300, so x = 150 is a quarter of the way: -0.5 over -1..1 and 7.5 over
// the reversed 10..0. Pointers beyond the track, at 20 and 390, give the nearer end of the range.
INSTANTIATE_TEST_SUITE_P(Track, SliderMappingTest,
                         ::testing::Values(SliderCase{100, 0, 10, 0}, SliderCase{200, 0, 10, 5},
                                           SliderCase{300, 0, 10, 10}, SliderCase{150, -1, 1, -0.5f},
                                           SliderCase{20, 0, 10, 0}, SliderCase{390, 0, 10, 10},
                                           SliderCase{150, 10, 0, 7.5f}));

TEST_F(DebugGuiTest, ASliderKeepsItsValueUnlessADragBeganOnIt) {
  const Rect slider{100, 50, 200, 20};
  // The value 42 lies outside 0..10 and comes back as it is: without a drag the slider does not
  // clamp.
  EXPECT_EQ(DebugGui::HorizontalSlider(slider, 42.0f, 0, 10), 42.0f);  // no pointer at all
  Pointer(50, 60, true);  // pressed beside it, then dragged across
  DebugGui::EndFrame();
  Pointer(200, 60, true);
  EXPECT_EQ(DebugGui::HorizontalSlider(slider, 3.0f, 0, 10), 3.0f);
  DebugGui::EndFrame();
  // Lifting the pointer ends the drag that began beside the slider, so the hover below starts from
  // a clean state.
  Pointer(200, 60, false);
  DebugGui::EndFrame();
  Pointer(250, 60, false);  // hovering does not move it
  EXPECT_EQ(DebugGui::HorizontalSlider(slider, 3.0f, 0, 10), 3.0f);
  DebugGui::EndFrame();
  Pointer(200, 60, true);  // a zero-width slider cannot be moved
  // The press lands right on the slider's left edge, where a position divided by the width of 0
  // would have no meaning. The value stays 3.
  EXPECT_EQ(DebugGui::HorizontalSlider(Rect{200, 50, 0, 20}, 3.0f, 0, 10), 3.0f);
}

TEST_F(DebugGuiTest, TheFocusedTextFieldTakesTheTypingAndBackspaceRemovesWholeCharacters) {
  const Rect name{10, 10, 150, 24}, other{10, 50, 150, 24};
  // The last letter takes two bytes in UTF-8 (C3 A9). Two backspaces remove it and the f, leaving
  // "ca"; removing bytes would leave "caf".
  std::string nameText = "caf\xC3\xA9", otherText = "x";
  // One whole frame: pointer and typing are fed before the fields run, and both fields see the
  // same input, so the focus alone decides which of them takes the text.
  auto frame = [&](float x, float y, bool down, const char* typed) {
    Pointer(x, y, down);
    DebugGui::Type(typed);
    nameText = DebugGui::TextField(name, nameText);
    otherText = DebugGui::TextField(other, otherText);
    DebugGui::EndFrame();
  };
  frame(0, 200, false, "lost");  // nothing focused yet
  EXPECT_EQ(nameText, "caf\xC3\xA9");
  // The press that moves the focus comes in a frame without typing. The text typed earlier without
  // a focus is gone and does not turn up in the field now.
  frame(20, 20, true, "");
  frame(20, 20, false, "\b\b");
  EXPECT_EQ(nameText, "ca");
  frame(20, 20, false, "ke");
  EXPECT_EQ(nameText, "cake");
  EXPECT_EQ(otherText, "x");
  frame(300, 200, true, "");  // a press elsewhere ends the focus
  frame(300, 200, false, "zz");
  EXPECT_EQ(nameText, "cake");
  EXPECT_EQ(otherText, "x");
}

TEST_F(DebugGuiTest, WithoutAGpuNothingIsRecordedAndNothingIsClickedWithoutAPointer) {
  // Nothing is recorded without a GPU, so this precondition is what gives the empty command list
  // below its meaning. The controls still return their values.
  ASSERT_FALSE(RenderSystem::Get().HasGpu());
  DebugGui::Box(Rect{0, 0, 50, 50}, "Box");
  EXPECT_FALSE(DebugGui::Button(Rect{0, 0, 50, 50}, "Go"));
  EXPECT_EQ(DebugGui::TextField(Rect{0, 0, 50, 50}, "same"), "same");
  EXPECT_TRUE(DebugGui::Commands().empty());
}

TEST_F(DebugGuiTest, WithAGpuTheFrameIsRecordedInCallOrderAndDroppedAtItsEnd) {
  // The backend has to be there before the first control is called, or that control would leave no
  // command.
  RenderSystem::Get().StartWith(std::make_unique<NullBackend>(), kScreenWidth, kScreenHeight);
  DebugGui::Box(Rect{0, 0, 50, 50});
  DebugGui::Button(Rect{0, 60, 80, 30}, "Go");
  DebugGui::Label(Rect{0, 100, 80, 30}, "");
  DebugGui::Label(Rect{0, 100, 80, 30}, "Note");
  const std::vector<GuiCommand>& commands = DebugGui::Commands();
  // The box gives one command, the button two (its fill, then its text), the empty label none and
  // the last label one. The assertion stops the test before the indexes below could run past the
  // end.
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_TRUE(commands[0].text.empty());
  EXPECT_EQ(commands[0].rect, (Rect{0, 0, 50, 50}));
  EXPECT_TRUE(commands[1].text.empty());
  EXPECT_EQ(commands[2].text, "Go");
  EXPECT_EQ(commands[2].anchor, TextAnchor::MiddleCenter);
  EXPECT_EQ(commands[3].text, "Note");
  EXPECT_EQ(commands[3].anchor, TextAnchor::UpperLeft);
  // Recording switches the GUI's camera on, and the overlay's EndFrame empties the list and
  // switches it off. The camera itself stays, as the last check still reads it.
  ASSERT_NE(DebugOverlay::Get().GuiCamera(), nullptr);
  EXPECT_TRUE(DebugOverlay::Get().GuiCamera()->Enabled());
  DebugOverlay::Get().EndFrame();
  EXPECT_TRUE(DebugGui::Commands().empty());
  EXPECT_FALSE(DebugOverlay::Get().GuiCamera()->Enabled());
}

TEST(DebugGuiMeshTest, KeepsCallOrderInRunsFlipsToBottomLeftAndCutsTextToItsRectangle) {
  const std::shared_ptr<Font> font = Font::Default();
  if (!font) GTEST_SKIP() << "the default font is not installed";
  const Color red(1, 0, 0, 1);
  const std::vector<GuiCommand> commands = {
      {Rect{10, 20, 30, 40}, red, "", TextAnchor::MiddleCenter},
      {Rect{10, 20, 30, 40}, Color::White(), "A long text that cannot fit", TextAnchor::MiddleLeft},
      {Rect{10, 20, 30, 40}, Color::White(), "More", TextAnchor::MiddleLeft},
      {Rect{50, 20, 10, 10}, red, "", TextAnchor::MiddleCenter},
  };
  Mesh mesh;
  // Each flag stands for one submesh and is true for text. The two neighbouring texts share a run,
  // but the last fill is not merged with the first, as that would draw it below the text.
  EXPECT_EQ(BuildGuiMesh(commands, font.get(), 300, mesh), (std::vector<bool>{false, true, false}));
  ASSERT_EQ(mesh.SubMeshCount(), 3);
  // The first fill: x 10..40 and, 300 pixels tall, y 240..280 from the bottom.
  const std::vector<int>& fill = mesh.Triangles(0);
  ASSERT_EQ(fill.size(), 6u);
  Vector3 min(1e9f), max(-1e9f);
  for (int index : fill) {
    min = glm::min(min, mesh.Vertices()[index]);
    max = glm::max(max, mesh.Vertices()[index]);
  }
  EXPECT_EQ(min, Vector3(10, 240, 0));
  EXPECT_EQ(max, Vector3(40, 280, 0));
  EXPECT_EQ(mesh.Colors()[fill[0]], red);
  // This run holds the characters of both texts. At six indexes to a quad, the bound below means
  // fewer than eight characters, where the two uncut strings would need many more.
  const std::vector<int>& text = mesh.Triangles(1);
  ASSERT_FALSE(text.empty());
  // Only the first characters fit across 30 pixels.
  EXPECT_LT(text.size(), 6u * 8u);
  for (int index : text) {
    EXPECT_GE(mesh.Vertices()[index].x, 10.0f);
    EXPECT_LE(mesh.Vertices()[index].x, 40.0f);
  }
}

TEST(DebugGuiMeshTest, WithoutAFontOnlyTheFillsAreBuilt) {
  const std::vector<GuiCommand> commands = {
      {Rect{0, 0, 10, 10}, Color::White(), "", TextAnchor::MiddleCenter},
      {Rect{0, 0, 10, 10}, Color::White(), "x", TextAnchor::MiddleCenter}};
  Mesh mesh;
  // Without a font the text command is left out altogether: it adds neither an empty run nor
  // vertices, and the four vertices are the fill's.
  EXPECT_EQ(BuildGuiMesh(commands, nullptr, 100, mesh), (std::vector<bool>{false}));
  EXPECT_EQ(mesh.Vertices().size(), 4u);
}

}  // namespace
