// Cost of the race's short ray casts against a real track: city_velmo's road and fence meshes
// and the ground box, rays straight down from just above the road as wheels and ground probes
// cast them, and rays along the road as wall sweeps cast them. Also what indexing one fence
// mesh for rays costs when the track loads.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/mesh_ray_grid.h"
#include "platform/physics/mesh_shapes.h"
#include "platform/physics/physics.h"
#include "platform/physics/register_types.h"
#include "platform/scene/register_types.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kTrack = 8;
constexpr int kWalls = 9;
constexpr int kPieces = 7;

std::shared_ptr<engine::MeshData> Model(const std::string& name) {
  std::ifstream file(std::string(VELMO_ASSET_DIR) + "/Models/city_velmo/" + name + ".obj");
  std::stringstream text;
  text << file.rdbuf();
  std::string reason;
  return engine::ParseObj(text.str(), &reason);
}

// BM_TrackRays passes reach as the maximum distance; both kinds of ray are built with a
// unit-length direction.
struct Ray {
  Vector3 origin, direction;
  float reach;
};

// The track's colliders, and rays from points on its road.
std::vector<Ray> BuildTrack() {
  engine::RegisterSceneTypes();
  engine::RegisterPhysicsTypes();
  engine::World::Get().Reset();
  engine::Time::Reset();
  engine::Physics::ResetSettings();
  // Collects one point per road triangle, its centroid, so finely divided stretches of road
  // receive more rays than coarse ones.
  std::vector<Vector3> road;
  for (int i = 1; i <= kPieces; ++i) {
    const auto surface = Model("Road" + std::to_string(i));
    GameObject* piece = GameObject::Create("Road");
    piece->SetLayer(kTrack);
    piece->AddComponent<engine::MeshCollider>()->SetMesh(surface);
    GameObject* walls = GameObject::Create("Walls");
    walls->SetLayer(kWalls);
    walls->AddComponent<engine::MeshCollider>()->SetMesh(Model("WallFence" + std::to_string(i)));
    // Writing the test as t + 2 < size avoids the unsigned wrap that size - 2 would have on an
    // empty index list, and it skips an incomplete last triple.
    for (size_t t = 0; t + 2 < surface->indices.size(); t += 3) {
      road.push_back((surface->positions[surface->indices[t]] + surface->positions[surface->indices[t + 1]] +
                      surface->positions[surface->indices[t + 2]]) / 3.0f);
    }
  }
  GameObject* ground = GameObject::Create("Ground");
  // With a height of 1 centred at -0.65, the box spans -1.15 to -0.15, so its top lies just below
  // y = 0.
  ground->transform().SetPosition(Vector3(0, -0.65f, 0));
  ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3000, 1, 3000));
  engine::Physics::SyncTransforms();

  // The fixed seed repeats the same rays on every run of one build. Another standard library or
  // compiler may draw different ones, because the distribution's algorithm and the order of the
  // calls within an expression are not fixed by the language.
  std::mt19937 random(3);
  std::uniform_real_distribution<float> spread(-1.5f, 1.5f);
  std::vector<Ray> rays;
  for (int i = 0; i < 4096; ++i) {
    const Vector3 at = road[random() % road.size()] + Vector3(spread(random), 0.6f, spread(random));
    // One ray in four, 1,024 of the 4,096, runs horizontally; the other 3,072 point down.
    if (i % 4 == 3) {
      // The added 0.01 keeps two zero draws from giving a zero vector, which cannot be normalised.
      rays.push_back({at, glm::normalize(Vector3(spread(random), 0.0f, spread(random)) + Vector3(0.01f, 0, 0)), 2.0f});
    } else {
      // Starts 0.6 above the centroid and reaches 1.0, so it ends 0.4 below it. That leaves room
      // for a road that slopes away over the sideways offset of up to 1.5.
      rays.push_back({at, Vector3(0, -1, 0), 1.0f});
    }
  }
  return rays;
}

void BM_TrackRays(benchmark::State& state) {
  const std::vector<Ray> rays = BuildTrack();
  // Layers 8, 9 and 0 give 256 + 512 + 1 = 769. The ground box is never assigned a layer in
  // BuildTrack, and bit 0 is the one beyond the two named layers.
  const uint32_t mask = (1u << kTrack) | (1u << kWalls) | 1u;
  size_t next = 0, hits = 0;
  for (auto _ : state) {
    const Ray& ray = rays[next++ % rays.size()];
    engine::RaycastHit hit;
    engine::RayQuery query;
    query.maxDistance = ray.reach;
    query.layerMask = mask;
    hits += engine::Physics::Raycast(engine::Ray(ray.origin, ray.direction), hit, query) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  // The fraction of casts that hit, from 0 to 1. Compare timings only when it agrees, since a ray
  // that misses does different work from one that hits.
  state.counters["hitShare"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
  engine::World::Get().Reset();
}
BENCHMARK(BM_TrackRays)->Unit(benchmark::kNanosecond);

// The shape is built once beforehand, so only the grid is timed, including the destruction of each
// temporary result. storage is declared before shape and is therefore destroyed after it.
void BM_IndexFenceForRays(benchmark::State& state) {
  const auto fence = Model("WallFence1");
  std::unique_ptr<engine::TriangleMeshStorage> storage;
  const auto shape = engine::BuildTriangleMeshShape(*fence, Vector3(1.0f), storage, nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(engine::MeshRayGrid::Build(*shape));
  state.counters["triangles"] = static_cast<double>(fence->TriangleCount());
}
BENCHMARK(BM_IndexFenceForRays)->Unit(benchmark::kMicrosecond);

}  // namespace
