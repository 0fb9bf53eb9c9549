#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/vehicle/skid_strip.h"

// One wheel's skid marks: a strip mesh rebuilt from a ring of mark sections, the newest
// overwriting the oldest. Each section continues the strip of the section it names as its
// predecessor; a strip's first quad has zero length, so it shows from its second mark on.
class Skidmarks : public engine::Behaviour, public SkidStrip {
 public:
  static void DeclareType();

  struct MarkSection {
    engine::Vector3 pos{0.0f};
    engine::Vector3 normal{0.0f};
    engine::Vector3 posl{0.0f};
    engine::Vector3 posr{0.0f};
    uint8_t intensity = 0;
    // Mark index of the previous section of the same strip; -1 for a strip's first.
    int lastIndex = -1;
  };

  int maxMarks = 32;
  float markWidth = 0.26f;
  float groundOffset = 0.01f;
  float minDistance = 0.1f;
  bool loggingEnabled = false;
  int indexShift = 0;
  // Marks added so far: the next mark's index.
  int numMarks = 0;
  engine::Ref<engine::MeshFilter> meshFilter;
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<MarkSection> skidmarks;
  // The mesh must be rebuilt.
  bool updated = false;
  std::vector<engine::Vector3> vertices = std::vector<engine::Vector3>(1);
  std::vector<engine::Vector3> normals = std::vector<engine::Vector3>(1);
  std::vector<engine::Color> colors = std::vector<engine::Color>(1);
  std::vector<engine::Vector2> uvs = std::vector<engine::Vector2>(1);
  std::vector<int> triangles = std::vector<int>(1);

  // A new strip object "Skid_" + suffix at the origin, drawn with `material`.
  static Skidmarks* CreateSkidmarks(const std::string& suffix, std::shared_ptr<engine::Material> material,
                                    float groundOffset);

  void OnCreate() override;
  void Update() override;

  void InitSkidmarks();
  // The new mark's index, or -1 when nothing was added (no intensity).
  int AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal, float intensity, int lastIndex) override;
  void RefreshMesh();
  // Drawn sections in the last rebuild.
  int SegmentCount() const { return static_cast<int>(vertices.size() / 4); }
};

// The settings of the finer skid marks; not used by any strip.
class ProSkidmarks : public engine::Behaviour {
 public:
  static void DeclareType();

  int maxMarks = 128;
  float markWidth = 0.33f;
  float groundOffset = 0.02f;
  float minDistance = 0.1f;
  bool loggingEnabled = false;
};
