// Costs of the render layer's CPU side (culling, sorting, text and particles) and of whole
// frames drawn offscreen on the software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/render/camera.h"
#include "platform/render/font.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/register_types.h"
#include "platform/render/render_system.h"
#include "platform/render/text_layout.h"
#include "platform/scene/world.h"

namespace {

using namespace engine;

// Takes the items and draws nothing, so that only the render system's own work is timed.
class DiscardBackend : public RenderBackend {
 public:
  void BeginFrame(int, int) override {}
  void BeginCamera(const CameraView&, const SceneLighting&) override {}
  void Draw(const DrawItem&) override {}
  void EndFrame() override {}
  // There are no pixels to hand back, so the result is empty.
  std::optional<Image> ReadFrame() override { return std::nullopt; }
};

// A camera looking down a field of `count` cubes, half of them behind it or too far away.
void BuildField(int count) {
  World::Get().Reset();
  RegisterRenderTypes();
  GameObject* camera = GameObject::Create("Camera");
  camera->transform().SetPosition(Vector3(0, 5, 0));
  // The far plane at 300 is what puts the most distant cubes, which reach z = 449, out of range.
  camera->AddComponent<Camera>()->farClipPlane = 300;
  auto material = std::make_shared<Material>("Lit");
  auto glass = std::make_shared<Material>("Transparent");
  for (int i = 0; i < count; ++i) {
    GameObject* cube = GameObject::Create("Cube");
    // 37 shares no factor with 600, so 600 cubes in a row get 600 different depths from -150 to
    // 449, in scattered order, which gives the sort real work. For example, i = 5 lands at 35, in
    // view range, and i = 13 at 331, beyond the far plane.
    const float z = static_cast<float>((i * 37) % 600) - 150.0f;
    cube->transform().SetPosition(Vector3(static_cast<float>((i * 13) % 40) - 20.0f, 0, z));
    cube->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(PrimitiveType::Cube));
    // Every fourth cube is transparent, 50 out of 200, so a frame mixes both kinds of material.
    // All cubes share these two material objects.
    cube->AddComponent<MeshRenderer>()->SetSharedMaterial(i % 4 == 0 ? glass : material);
  }
}

void BM_CollectCullAndSort(benchmark::State& state) {
  BuildField(static_cast<int>(state.range(0)));
  RenderSystem::Get().StartWith(std::make_unique<DiscardBackend>(), 1280, 720);
  for (auto _ : state) RenderSystem::Get().DrawFrame();
  // The counts describe the last frame only. Nothing in the field moves, so they stand for the
  // others too; they are read before the renderer is shut down.
  state.counters["drawn"] = RenderSystem::Get().LastStats().drawn;
  state.counters["culled"] = RenderSystem::Get().LastStats().culled;
  RenderSystem::Get().Shutdown();
  World::Get().Reset();
}
BENCHMARK(BM_CollectCullAndSort)->Arg(200)->Arg(2000);

void BM_DrawFrameOffscreen(benchmark::State& state) {
  // Must come before Start, as SDL reads the variable when its video side is initialised. A driver
  // or display already chosen in the environment is left alone.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  BuildField(static_cast<int>(state.range(0)));
  RenderConfig config;
  config.mode = RenderMode::Offscreen;
  config.window.width = 640;
  config.window.height = 360;
  // Without a context there is nothing to time, so the benchmark reports itself as skipped instead
  // of giving a misleading figure.
  if (!RenderSystem::Get().Start(config)) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  for (auto _ : state) RenderSystem::Get().DrawFrame();
  RenderSystem::Get().Shutdown();
  World::Get().Reset();
}
BENCHMARK(BM_DrawFrameOffscreen)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_TextMeshRebuild(benchmark::State& state) {
  auto font = Font::Default();
  if (!font) {
    state.SkipWithError("no default font");
    return;
  }
  // One mesh is refilled on every pass, so the timing is of rebuilding an existing text mesh, not
  // of creating a new one each time.
  Mesh mesh;
  TextLayout layout;
  layout.anchor = TextAnchor::MiddleCenter;
  for (auto _ : state) {
    BuildTextMesh(*font, "Lap: 2/3\n01:23.45  4th", layout, mesh);
    // Makes the vertex data count as used, so the compiler cannot drop the work that produced it.
    benchmark::DoNotOptimize(mesh.Vertices().data());
  }
}
BENCHMARK(BM_TextMeshRebuild);

void BM_ParticleStep(benchmark::State& state) {
  World::Get().Reset();
  RegisterRenderTypes();
  GameObject* object = GameObject::Create("Sparks");
  auto sparks = std::make_shared<ParticleSystem>();
  // The settings are made before the component is attached, and automatic play is off, so the
  // particles come from the explicit Emit below.
  sparks->playOnAwake = false;
  sparks->randomSeed = 3;
  sparks->maxParticles = static_cast<int>(state.range(0));
  // At 1/60 second per step, a lifetime of 1e6 seconds lasts about 60 million steps. Particles
  // therefore do not expire during the run, and each step handles the same number.
  sparks->startLifetime = Vector2(1e6f, 1e6f);
  sparks->gravityModifier = 1;
  object->AttachComponent(sparks, true);
  // Fills the system to its cap before timing starts, so the first step already carries the full
  // load.
  sparks->Emit(sparks->maxParticles);
  for (auto _ : state) sparks->Simulate(1.0f / 60.0f);
  World::Get().Reset();
}
BENCHMARK(BM_ParticleStep)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
