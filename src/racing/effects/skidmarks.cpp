/*
 * Lays skid marks as sections in a fixed ring and turns them into one mesh of quads. AddSkidMark
 * writes a section and sets `updated`; Update sees the flag and calls RefreshMesh, so several
 * marks laid in one frame cost one rebuild. Mark indices count up without wrapping and are reduced
 * modulo `maxMarks` only to find a slot, so an index also tells whether its section has been
 * overwritten. The ring must be sized before a mark is laid: OnCreate does it, and AddSkidMark
 * does it for an empty ring.
 */
#include "racing/effects/skidmarks.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/bounds.h"
#include "platform/render/render_system.h"

using engine::Vector3;
namespace math = engine::math;

namespace {

// Never culled: the strips span the whole track.
constexpr float kBoundsSize = 100000.0f;

}  // namespace

// The mesh filter goes on before the Skidmarks component, so InitSkidmarks finds it instead of
// adding one. `groundOffset` can be set last because it is read only when a mark is laid.
Skidmarks* Skidmarks::CreateSkidmarks(const std::string& suffix, std::shared_ptr<engine::Material> material,
                                      float groundOffset) {
  engine::GameObject* object = engine::GameObject::Create("Skid_" + suffix);
  object->transform().SetPosition(Vector3(0.0f));
  object->AddComponent<engine::MeshFilter>();
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  if (material) renderer->SetSharedMaterial(std::move(material));
  Skidmarks* marks = object->AddComponent<Skidmarks>();
  marks->groundOffset = groundOffset;
  return marks;
}

void Skidmarks::OnCreate() { InitSkidmarks(); }

// `maxMarks` is the divisor of each slot lookup, so it is raised to 1 before the ring is sized. A
// mesh filter already wired wins over one found on the object, and a new one is added only when
// both are absent.
void Skidmarks::InitSkidmarks() {
  // A ring needs at least one section.
  maxMarks = std::max(maxMarks, 1);
  // Fresh sections carry a `lastIndex` of -1, so a slot that was never written is not drawn.
  skidmarks.assign(static_cast<size_t>(maxMarks), MarkSection{});
  if (!meshFilter) meshFilter.Reset(gameObject().GetComponent<engine::MeshFilter>());
  if (!meshFilter) meshFilter.Reset(gameObject().AddComponent<engine::MeshFilter>());
  if (!meshFilter->SharedMesh()) meshFilter->SetSharedMesh(std::make_shared<engine::Mesh>());
  mesh = meshFilter->SharedMesh();
  mesh->MarkDynamic();
}

// The caller passes the returned index back as `lastIndex` to continue the strip, or -1 to begin a
// new one. With `maxMarks` 32, mark 33 goes into slot 1 and overwrites mark 1.
int Skidmarks::AddSkidMark(const Vector3& position, const Vector3& normal, float intensity, int lastIndex) {
  if (skidmarks.empty()) InitSkidmarks();
  intensity = std::min(intensity, 1.0f);
  // Written as a negation so that a NaN intensity is refused as well as zero and negative ones.
  if (!(intensity > 0.0f)) return -1;
  // Only marks already laid can be continued.
  if (lastIndex < 0 || lastIndex >= numMarks) lastIndex = -1;

  MarkSection& current = skidmarks[static_cast<size_t>(numMarks % maxMarks)];
  current.pos = position + normal * groundOffset;
  current.normal = normal;
  // The clamp to 1 above keeps the product within a byte; 0.5 gives 127.5, stored as 127.
  current.intensity = static_cast<uint8_t>(intensity * 255.0f);
  current.lastIndex = lastIndex;
  if (lastIndex != -1) {
    MarkSection& previous = skidmarks[static_cast<size_t>(lastIndex % maxMarks)];
    // The direction of travel crossed with the ground normal points across the strip. Moving along
    // +z on flat ground with `markWidth` 0.26, `posl` lies 0.13 towards -x and `posr` 0.13 towards
    // +x. Normalizing keeps the width the same however far apart the marks are.
    Vector3 side = math::Normalized(math::Cross(current.pos - previous.pos, normal));
    // A mark on top of the last one has no direction of its own: it keeps the strip's.
    if (math::SqrMagnitude(side) == 0.0f && previous.lastIndex != -1) {
      side = math::Normalized(previous.posl - previous.posr);
    }
    current.posl = current.pos + side * markWidth * 0.5f;
    current.posr = current.pos - side * markWidth * 0.5f;
    // A strip's first section had no direction when it was laid, so it takes over the edges of the
    // second.
    if (previous.lastIndex == -1) {
      previous.posl = current.posl;
      previous.posr = current.posr;
    }
  }
  updated = true;
  return numMarks++;
}

void Skidmarks::Update() {
  // Where nothing draws, no strips are built; the marks stay laid for a run that draws.
  if (!updated || engine::RenderSystem::NothingDraws()) return;
  updated = false;
  RefreshMesh();
}

// Counts the segments first so that the buffers are sized once, then writes four corners and two
// triangles for each. Until the ring has filled, only the slots written so far are visited.
void Skidmarks::RefreshMesh() {
  const int live = std::min(numMarks, maxMarks);
  // A section is drawn while its predecessor is still in the ring.
  auto drawn = [&](const MarkSection& section) {
    // With `maxMarks` 32 and 40 marks laid, the ring holds marks 8 to 39. A section whose
    // predecessor is mark 7 is skipped, because slot 7 now holds mark 39 and the quad would
    // stretch across to it.
    return section.lastIndex != -1 && section.lastIndex >= numMarks - maxMarks;
  };
  int segments = 0;
  for (int i = 0; i < live; ++i) {
    if (drawn(skidmarks[static_cast<size_t>(i)])) ++segments;
  }
  // The buffers start with one element, which is no multiple of 4, so the first rebuild resizes
  // them even when there are no segments.
  if (static_cast<size_t>(segments) * 4 != vertices.size()) {
    const size_t corners = static_cast<size_t>(segments) * 4;
    vertices.resize(corners);
    normals.resize(corners);
    colors.resize(corners);
    uvs.resize(corners);
    triangles.resize(static_cast<size_t>(segments) * 6);
    if (loggingEnabled) engine::Log::Info("Skidmarks: " + std::to_string(segments));
  }
  int k = 0;
  for (int i = 0; i < live; ++i) {
    const MarkSection& c = skidmarks[static_cast<size_t>(i)];
    if (!drawn(c)) continue;
    const MarkSection& q = skidmarks[static_cast<size_t>(c.lastIndex % maxMarks)];
    const size_t v = static_cast<size_t>(k) * 4;
    // Corners 0 and 1 lie at the predecessor, 2 and 3 at this section. Quads share no corners, so
    // each can be written without looking at its neighbours.
    vertices[v] = q.posl;
    vertices[v + 1] = q.posr;
    vertices[v + 2] = c.posl;
    vertices[v + 3] = c.posr;
    normals[v] = normals[v + 1] = q.normal;
    normals[v + 2] = normals[v + 3] = c.normal;
    // The mark's opacity rides in the colour's alpha.
    colors[v] = colors[v + 1] = engine::Color(0, 0, 0, q.intensity / 255.0f);
    colors[v + 2] = colors[v + 3] = engine::Color(0, 0, 0, c.intensity / 255.0f);
    uvs[v] = engine::Vector2(0, 0);
    uvs[v + 1] = engine::Vector2(1, 0);
    uvs[v + 2] = engine::Vector2(0, 1);
    uvs[v + 3] = engine::Vector2(1, 1);
    const size_t t = static_cast<size_t>(k) * 6;
    const int base = k * 4;
    // Both triangles wind the same way, so the quad faces one side. Segment 1 has base 4 and gives
    // 4, 6, 5 and 6, 7, 5.
    triangles[t] = base;
    triangles[t + 1] = base + 2;
    triangles[t + 2] = base + 1;
    triangles[t + 3] = base + 2;
    triangles[t + 4] = base + 3;
    triangles[t + 5] = base + 1;
    ++k;
  }
  if (loggingEnabled) {
    engine::Log::Info("SegmentCount: " + std::to_string(k));
    engine::Log::Info("Counts: " + std::to_string(vertices.size()) + " " + std::to_string(normals.size()) + " " +
                      std::to_string(triangles.size()) + " " + std::to_string(colors.size()) + " " +
                      std::to_string(uvs.size()));
  }
  if (!mesh) return;
  // Cleared before filling, so that old triangles do not refer to corners a shorter vertex list no
  // longer has.
  mesh->Clear();
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetTriangles(triangles);
  mesh->SetColors(colors);
  mesh->SetUvs(uvs);
  mesh->SetBounds(engine::Bounds{Vector3(0.0f), Vector3(kBoundsSize * 0.5f)});
}

void Skidmarks::DeclareType() {

  // Only settings and the mesh filter are declared as fields; the ring, the mark count and the
  // mesh are built at run time.
  engine::Reflect<Skidmarks>("Skidmarks")
      .Base<engine::Behaviour>()
      .Field("maxMarks", &Skidmarks::maxMarks)
      .Field("markWidth", &Skidmarks::markWidth)
      .Field("groundOffset", &Skidmarks::groundOffset)
      .Field("minDistance", &Skidmarks::minDistance)
      .Field("loggingEnabled", &Skidmarks::loggingEnabled)
      .Field("indexShift", &Skidmarks::indexShift)
      .Field("meshFilter", &Skidmarks::meshFilter)
      .Method("InitSkidmarks", &Skidmarks::InitSkidmarks)
      .Method("RefreshMesh", &Skidmarks::RefreshMesh);
}

void ProSkidmarks::DeclareType() {
  engine::Reflect<ProSkidmarks>("ProSkidmarks")
      .Base<engine::Behaviour>()
      .Field("maxMarks", &ProSkidmarks::maxMarks)
      .Field("markWidth", &ProSkidmarks::markWidth)
      .Field("groundOffset", &ProSkidmarks::groundOffset)
      .Field("minDistance", &ProSkidmarks::minDistance)
      .Field("loggingEnabled", &ProSkidmarks::loggingEnabled);
}
