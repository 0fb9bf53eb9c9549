// What the render system hands to a backend: cameras in depth order, culled renderers left
// out, opaque items near to far before transparent ones far to near; and the headless mode.
#include "platform/render/render_system.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "platform/render/screen.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace engine;

// The events live outside the backend because the render system takes ownership of the backend,
// while the tests still have to read what was recorded.
struct Recorded {
  std::vector<std::string> events;
};

class RecordingBackend : public RenderBackend {
 public:
  explicit RecordingBackend(Recorded& out) : out_(out) {}
  void BeginFrame(int width, int height) override {
    out_.events.push_back("frame " + std::to_string(width) + "x" + std::to_string(height));
  }
  void BeginCamera(const CameraView& view, const SceneLighting&) override {
    // A frame 100 wide turns a camera rect starting at x = 0.5 into "camera 50", so this text
    // shows both which camera is drawn and that its rect was scaled to pixels.
    out_.events.push_back("camera " + std::to_string(view.x));
  }
  // Only the material's name is recorded, which is why MakeQuad gives the material the same name
  // as its object.
  void Draw(const DrawItem& item) override { out_.events.push_back(item.material->Name()); }
  void EndFrame() override { out_.events.push_back("end"); }
  std::optional<Image> ReadFrame() override { return std::nullopt; }

 private:
  // Held by reference, so the Recorded object must outlive the backend.
  Recorded& out_;
};

class RenderSystemTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterRenderTypes();
    RenderSystem::Get().StartWith(std::make_unique<RecordingBackend>(recorded_), 100, 50);
    World::Get().AddSystem(&RenderSystem::Get());
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the world lets go of the render system before it shuts down,
    // and the engine fixture is torn down last.
    World::Get().RemoveSystem(&RenderSystem::Get());
    RenderSystem::Get().Shutdown();
    EngineTest::TearDown();
  }
  Camera* MakeCamera(float depth, float x) {
    GameObject* object = GameObject::Create("Camera");
    // With the camera at z = -10 and the quads at positive z, a larger z means farther away: a
    // quad at 2 is 12 units off, one at 20 is 30.
    object->transform().SetPosition(Vector3(0, 0, -10));
    auto* camera = object->AddComponent<Camera>();
    camera->depth = depth;
    camera->rect = Rect{x, 0, 1, 1};
    return camera;
  }
  MeshRenderer* MakeQuad(const std::string& name, float z, const char* shader) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(Vector3(0, 0, z));
    object->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(PrimitiveType::Quad));
    auto* renderer = object->AddComponent<MeshRenderer>();
    // Each quad gets a material of its own, so changing the render queue of one leaves the others
    // as they were.
    auto material = std::make_shared<Material>(shader);
    material->SetName(name);
    renderer->SetSharedMaterial(material);
    return renderer;
  }
  Recorded recorded_;
};

TEST_F(RenderSystemTest, DrawsCamerasByDepthAndItemsByQueueAndDistance) {
  MakeCamera(5, 0.5f);
  MakeCamera(-1, 0.0f);
  MakeQuad("opaque far", 20, "Unlit");
  MakeQuad("glass far", 15, "Transparent");
  MakeQuad("opaque near", 2, "Unlit");
  MakeQuad("glass near", 5, "Transparent");
  MeshRenderer* late = MakeQuad("overlay", 30, "Transparent");
  // At z = 30 this is the farthest transparent quad and would be drawn first of them by distance.
  // The queue of 4000 moves it last, which shows that queue is compared before distance.
  late->SharedMaterial()->SetRenderQueue(4000);
  Frames(1);
  const std::vector<std::string> oneCamera = {"opaque near", "opaque far", "glass far", "glass near",
                                              "overlay"};
  // The camera made second comes first here, since depth -1 sorts before depth 5. Both cameras
  // share a single frame and end pair.
  std::vector<std::string> expected = {"frame 100x50", "camera 0"};
  expected.insert(expected.end(), oneCamera.begin(), oneCamera.end());
  expected.push_back("camera 50");
  expected.insert(expected.end(), oneCamera.begin(), oneCamera.end());
  expected.push_back("end");
  EXPECT_EQ(recorded_.events, expected);
  // Five quads drawn by two cameras count as ten: the total covers the whole frame and not just
  // the last camera.
  EXPECT_EQ(RenderSystem::Get().LastStats().drawn, 10);
}

TEST_F(RenderSystemTest, InactiveDisabledAndDestroyedRenderersAreNotDrawn) {
  MakeCamera(0, 0);
  MeshRenderer* a = MakeQuad("a", 1, "Unlit");
  MeshRenderer* b = MakeQuad("b", 2, "Unlit");
  MeshRenderer* c = MakeQuad("c", 3, "Unlit");
  MakeQuad("d", 4, "Unlit");
  a->SetEnabled(false);
  b->gameObject().SetActive(false);
  // No frame runs between this call and the one being checked, so a destroyed renderer has to be
  // left out of the very next frame.
  Destroy(&c->gameObject());
  Frames(1);
  EXPECT_EQ(recorded_.events, (std::vector<std::string>{"frame 100x50", "camera 0", "d", "end"}));
}

TEST_F(RenderSystemTest, HeadlessModeDrawsNothingAndHasNoScreenshots) {
  RenderConfig none;
  none.mode = RenderMode::None;
  none.window.width = 640;
  none.window.height = 360;
  // SetUp has already started the system with the recording backend. The event list staying empty
  // over two frames, despite a camera and a quad, shows that this start put that backend out of
  // use.
  EXPECT_FALSE(RenderSystem::Get().Start(none));
  EXPECT_FALSE(RenderSystem::Get().HasGpu());
  EXPECT_EQ(Screen::Width(), 640);
  MakeCamera(0, 0);
  MakeQuad("a", 1, "Unlit");
  Frames(2);
  EXPECT_TRUE(recorded_.events.empty());
  testing_support::LogCapture log;
  EXPECT_FALSE(RenderSystem::Get().SaveScreenshot("/tmp/never.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing is drawn without a GPU"));
  EXPECT_FALSE(RenderSystem::Get().ReadFrame().has_value());
}

}  // namespace
