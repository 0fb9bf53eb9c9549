#pragma once
#include <memory>

#include "platform/render/mesh.h"
#include "platform/render/mesh_primitives.h"
#include "platform/render/renderer.h"
#include "platform/scene/ref.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws: loaded ("mesh": "Models/Car" in
// JSON), one of the standard shapes ("primitive": "Cube"), or made in code.
class MeshFilter : public Component {
 public:
  static void DeclareType();

  std::shared_ptr<engine::Mesh> SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<engine::Mesh> mesh);
  // This filter's own mesh: a copy of the shared one the first time (an empty new mesh when
  // there is none), so that changing it changes only this object.
  std::shared_ptr<engine::Mesh> Mesh();

  void OnCreate() override;

 private:
  std::shared_ptr<engine::Mesh> mesh_;
  PrimitiveType primitive_ = PrimitiveType::None;
  bool own_ = false;
};

// Draws its object's MeshFilter mesh, submesh i with material i.
class MeshRenderer : public Renderer {
 public:
  static void DeclareType();

  Bounds WorldBounds() const override;
  void CollectDraws(DrawContext& context) override;

 private:
  MeshFilter* Filter() const;
  mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
