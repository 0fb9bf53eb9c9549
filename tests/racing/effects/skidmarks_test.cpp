/*
 * Exercises the ring buffer of skid marks and the mesh built from it, without a car or wheels.
 * AddSkidMark stores a mark and returns its index, which the caller passes back as the previous
 * index to continue the strip; -1 starts a new one. Adding marks does not touch the mesh: a later
 * frame rebuilds it, so tests call Frames before reading vertices. The cases cover edge positions,
 * quad layout, broken strips, wrapping, coincident points, bad indices and headless runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/materials/project_materials.h"
#include "core/register_types.h"
#include "platform/base/runtime_platform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "racing/effects/register_types.h"
#include "racing/effects/skidmarks.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Vector3;

const Vector3 kUp(0, 1, 0);

class SkidmarksTest : public testing_support::EngineTest {
 protected:
  // The component types are registered before the strip object is created. The material is null
  // because these tests look at geometry, not at how it is drawn.
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterRenderTypes();
    RegisterCoreTypes();
    RegisterRacingEffectTypes();
    marks = Skidmarks::CreateSkidmarks("Test", nullptr, 0.0f);
  }

  // `count` marks of one strip along +z, 1 apart, continuing from `last`; the last index.
  int Strip(int count, float z0 = 0.0f, int last = -1, float x = 0.0f) {
    // Each returned index becomes the next call's previous index, which is what links the marks.
    // Strip(3) on an empty ring yields 0, 1 and 2 and returns 2.
    for (int i = 0; i < count; ++i) last = marks->AddSkidMark(Vector3(x, 0, z0 + i), kUp, 1.0f, last);
    return last;
  }
  // Looks the mesh up on each call, so it stays right after a test replaces `marks`.
  const engine::Mesh& Mesh() { return *marks->meshFilter->SharedMesh(); }
  static bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

  Skidmarks* marks = nullptr;
};

TEST_F(SkidmarksTest, NewStripObjectAtTheOriginWithTheSkidMaterial) {
  Skidmarks* created = Skidmarks::CreateSkidmarks("Car3", ProjectMaterials::Skids(), 0.03f);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject().Name(), "Skid_Car3");
  EXPECT_EQ(created->transform().Position(), Vector3(0.0f));
  EXPECT_FLOAT_EQ(created->groundOffset, 0.03f);
  auto* renderer = created->gameObject().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(ProjectMaterials::Skids(), nullptr);
  EXPECT_EQ(renderer->SharedMaterial(), ProjectMaterials::Skids());
  ASSERT_NE(created->mesh, nullptr);
  EXPECT_TRUE(created->mesh->IsDynamic());
  // The ring has 32 slots from the start, before any mark is laid.
  EXPECT_EQ(created->skidmarks.size(), 32u);
  // A wheel's marks land on that strip.
  SkidStrip& strip = *created;
  EXPECT_EQ(strip.AddSkidMark(Vector3(0.0f), kUp, 1.0f, -1), 0);
  EXPECT_EQ(strip.AddSkidMark(Vector3(0, 0, 1), kUp, 1.0f, 0), 1);
}

TEST_F(SkidmarksTest, MarksSitAboveTheGroundWithTheirIntensity) {
  marks->groundOffset = 0.02f;
  struct Case {
    float intensity;
    int index;
    uint8_t stored;
  };
  // Zero and negative intensity are refused with -1 and use up no index. Otherwise the value is
  // limited to 1 and scaled to a byte: 0.5 * 255 = 127.5 is cut to 127, and 3.0 is stored as 255.
  const std::vector<Case> cases = {{0.0f, -1, 0}, {-0.5f, -1, 0}, {0.5f, 0, 127}, {1.0f, 1, 255}, {3.0f, 2, 255}};
  int last = -1;
  for (const Case& c : cases) {
    const int index = marks->AddSkidMark(Vector3(1, 2, 3), kUp, c.intensity, last);
    EXPECT_EQ(index, c.index) << c.intensity;
    if (index < 0) continue;
    const Skidmarks::MarkSection& s = marks->skidmarks[static_cast<size_t>(index)];
    EXPECT_EQ(s.intensity, c.stored) << c.intensity;
    EXPECT_NEAR(s.pos.y, 2.02f, 1e-6f);
    EXPECT_EQ(s.lastIndex, last);
    last = index;
  }
  // Five calls, two of them refused.
  EXPECT_EQ(marks->numMarks, 3);
}

// Each strip's first quad has zero length: the strip shows from its second mark.
TEST_F(SkidmarksTest, StripEdgesAcrossTheDirectionOfTravel) {
  // A width of 0.4 puts the edges 0.2 to either side of the line of travel along z.
  marks->markWidth = 0.4f;
  Strip(3);
  const auto& ring = marks->skidmarks;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(ring[i].posl.x, -0.2f, 1e-6f) << i;
    EXPECT_NEAR(ring[i].posr.x, 0.2f, 1e-6f) << i;
  }
  // A lone first mark has no direction to set its edges across, so marks 0 and 1 end up with the
  // same edges.
  EXPECT_EQ(ring[0].posl.z, ring[1].posl.z);
  EXPECT_EQ(ring[0].posr.z, ring[1].posr.z);
  EXPECT_NEAR(ring[2].posl.z, 2.0f, 1e-6f);
}

// The first mark has nothing to join, so n marks give n - 1 quads of 4 vertices and 6 indices. 32
// marks fill the ring without overwriting any, giving 31 quads.
TEST_F(SkidmarksTest, MeshHasOneQuadPerContinuedSection) {
  struct Case {
    int marks;
    int segments;
  };
  for (const Case& c : std::vector<Case>{{1, 0}, {2, 1}, {5, 4}, {32, 31}}) {
    // A fresh object for every case, because marks from the previous one would stay in the ring.
    engine::Destroy(&marks->gameObject());
    marks = Skidmarks::CreateSkidmarks("Test", nullptr, 0.0f);
    Strip(c.marks);
    Frames(1);
    EXPECT_FALSE(marks->updated);
    EXPECT_EQ(Mesh().Vertices().size(), static_cast<size_t>(4 * c.segments)) << c.marks;
    EXPECT_EQ(Mesh().Triangles().size(), static_cast<size_t>(6 * c.segments)) << c.marks;
    EXPECT_EQ(Mesh().Colors().size(), Mesh().Vertices().size());
    EXPECT_EQ(Mesh().Uvs().size(), Mesh().Vertices().size());
    EXPECT_EQ(Mesh().Normals().size(), Mesh().Vertices().size());
    std::string reason;
    EXPECT_TRUE(Mesh().SubMeshDrawable(0, &reason)) << reason;
    // Never culled.
    EXPECT_FLOAT_EQ(Mesh().GetBounds().Size().x, 100000.0f);
    EXPECT_EQ(Mesh().GetBounds().center, Vector3(0.0f));
  }
}

TEST_F(SkidmarksTest, QuadJoinsThePreviousSectionToTheCurrent) {
  marks->markWidth = 0.2f;
  int last = marks->AddSkidMark(Vector3(0, 0, 0), kUp, 1.0f, -1);
  last = marks->AddSkidMark(Vector3(0, 0, 1), kUp, 0.5f, last);
  marks->AddSkidMark(Vector3(0, 0, 2), kUp, 1.0f, last);
  Frames(1);
  const auto& v = Mesh().Vertices();
  ASSERT_EQ(v.size(), 8u);
  // Second quad: from mark 1's edges to mark 2's.
  EXPECT_EQ(v[4], marks->skidmarks[1].posl);
  EXPECT_EQ(v[5], marks->skidmarks[1].posr);
  EXPECT_EQ(v[6], marks->skidmarks[2].posl);
  EXPECT_EQ(v[7], marks->skidmarks[2].posr);
  const auto& colors = Mesh().Colors();
  // Intensity travels in the vertex alpha, each end of the quad with its own mark's value, so the
  // strip fades between marks.
  EXPECT_NEAR(colors[4].a, 127.0f / 255.0f, 1e-6f);
  EXPECT_NEAR(colors[6].a, 1.0f, 1e-6f);
  EXPECT_EQ(colors[6].r, 0.0f);
  EXPECT_EQ(Mesh().Uvs()[7], engine::Vector2(1, 1));
  // Vertices run previous left, previous right, current left, current right. Quad k starts at
  // vertex 4k, so the second quad repeats the first one's indices plus 4.
  const std::vector<int> expected = {0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5};
  EXPECT_EQ(Mesh().Triangles(), expected);
}

// No mark (intensity 0) breaks the strip: the wheel starts a new one, and no quad joins them.
TEST_F(SkidmarksTest, ZeroIntensityBreaksTheStrip) {
  int last = Strip(3);
  last = marks->AddSkidMark(Vector3(0, 0, 3), kUp, 0.0f, last);
  EXPECT_EQ(last, -1);
  Strip(3, 10.0f, last);
  Frames(1);
  // Two strips of three marks give 2 + 2 quads, so 16 vertices. A quad joining them would make it
  // 20.
  EXPECT_EQ(Mesh().Vertices().size(), 16u);
  for (const Vector3& v : Mesh().Vertices()) EXPECT_TRUE(v.z <= 2.0f || v.z >= 10.0f) << v.z;
}

// The ring keeps the last 32 marks; the segment whose previous mark was overwritten goes.
TEST_F(SkidmarksTest, RingWrapsRoundOverwritingTheOldest) {
  Strip(32);
  Frames(1);
  EXPECT_EQ(Mesh().Vertices().size(), 31u * 4);
  // Indices keep counting up while slots wrap: the 33rd mark has index 32 and goes to slot 32 % 32
  // = 0.
  const int last = Strip(1, 32.0f, 31);
  EXPECT_EQ(last, 32);
  EXPECT_EQ(marks->numMarks, 33);
  // Mark 32 took the slot of mark 0.
  EXPECT_NEAR(marks->skidmarks[0].pos.z, 32.0f, 1e-6f);
  EXPECT_EQ(marks->skidmarks[0].lastIndex, 31);
  Frames(1);
  const auto& v = Mesh().Vertices();
  ASSERT_EQ(v.size() % 4, 0u);
  const size_t segments = v.size() / 4;
  // Marks 2 to 32 still have their previous mark in the ring, which makes 31 quads. Mark 1 lost
  // its partner when mark 0 was overwritten.
  EXPECT_EQ(segments, 31u);
  // The first drawn quad is the newest, from mark 31 (slot 31) to mark 32 (slot 0).
  EXPECT_EQ(v[0], marks->skidmarks[31].posl);
  EXPECT_EQ(v[2], marks->skidmarks[0].posl);
  // Nothing refers to the overwritten mark 0 any more.
  for (size_t k = 0; k < segments; ++k) EXPECT_GE(v[4 * k].z, 1.0f) << k;
  // Going on round the ring.
  Strip(40, 33.0f, last);
  Frames(1);
  EXPECT_EQ(marks->numMarks, 73);
  EXPECT_EQ(Mesh().Vertices().size(), 31u * 4);
}

// Two marks at one point give no direction of travel, and normalising a zero vector would put NaN
// into the edges and from there into the mesh.
TEST_F(SkidmarksTest, CoincidentMarksStayFinite) {
  marks->markWidth = 0.4f;
  int last = Strip(2);
  // Standing still: the same spot again and again.
  for (int i = 0; i < 3; ++i) last = marks->AddSkidMark(Vector3(0, 0, 1), kUp, 1.0f, last);
  // A new strip whose second mark lies on its first.
  int other = marks->AddSkidMark(Vector3(5, 0, 5), kUp, 1.0f, -1);
  marks->AddSkidMark(Vector3(5, 0, 5), kUp, 1.0f, other);
  Frames(1);
  for (const Vector3& v : Mesh().Vertices()) EXPECT_TRUE(Finite(v));
  for (const auto& s : marks->skidmarks) {
    EXPECT_TRUE(Finite(s.posl));
    EXPECT_TRUE(Finite(s.posr));
  }
  // The strip keeps its width through the stop.
  EXPECT_NEAR(marks->skidmarks[4].posl.x, -0.2f, 1e-6f);
  // Slots 0 and 1 come from Strip and 2 to 4 from standing still, so slot 4 is the last repeated
  // mark.
  EXPECT_NEAR(marks->skidmarks[4].posr.x, 0.2f, 1e-6f);
}

// An index that is negative or beyond the marks laid so far is treated like -1: the mark is
// stored, but linked to nothing.
TEST_F(SkidmarksTest, UnknownPreviousIndexStartsANewStrip) {
  Strip(3);
  for (int bad : {-5, 99, 1000}) {
    const int index = marks->AddSkidMark(Vector3(0, 0, 9), kUp, 1.0f, bad);
    EXPECT_GE(index, 0);
    EXPECT_EQ(marks->skidmarks[static_cast<size_t>(index % 32)].lastIndex, -1) << bad;
  }
  Frames(1);
  // Only the first three marks form quads, two of them. The three lone marks add none.
  EXPECT_EQ(Mesh().Vertices().size(), 8u);
}

TEST_F(SkidmarksTest, MeshRebuiltOnlyInFramesWithNewMarks) {
  Strip(4);
  Frames(1);
  const uint64_t version = Mesh().Version();
  Frames(3);
  EXPECT_EQ(Mesh().Version(), version);
  // A refused mark must not count as a change, so the next frame leaves the mesh version as it
  // was.
  EXPECT_EQ(marks->AddSkidMark(Vector3(0.0f), kUp, 0.0f, 3), -1);
  Frames(1);
  EXPECT_EQ(Mesh().Version(), version);
}

TEST_F(SkidmarksTest, HeadlessRunsLayMarksButBuildNoMesh) {
  // This switch is global, so the test has to turn it off again before it ends.
  engine::Platform::SetHeadless(true);
  Strip(4);
  Frames(1);
  EXPECT_TRUE(Mesh().Triangles().empty());
  // The marks wait for a run that draws them.
  engine::Platform::SetHeadless(false);
  Frames(1);
  EXPECT_EQ(Mesh().Triangles().size(), 3u * 6u);
}

TEST_F(SkidmarksTest, LoggingReportsTheCounts) {
  // The capture is set up before the frame that rebuilds the mesh and logs. Three marks make two
  // segments.
  testing_support::LogCapture log;
  marks->loggingEnabled = true;
  Strip(3);
  Frames(1);
  EXPECT_TRUE(log.Contains("SegmentCount: 2"));
  EXPECT_TRUE(log.Contains("Counts: "));
}

}  // namespace
