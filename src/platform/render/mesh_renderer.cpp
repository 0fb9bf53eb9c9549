/*
 * Lets an object show a mesh: one component holds it, the other finds that holder on its own
 * object and turns each submesh into a draw item. The held mesh is shared until code asks for a
 * private copy, and own_ records which of the two it is.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<engine::Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Makes the next Mesh() call copy again instead of handing out the mesh passed in here.
  own_ = false;
}

std::shared_ptr<engine::Mesh> MeshFilter::Mesh() {
  if (!own_) {
    mesh_ = mesh_ ? std::make_shared<engine::Mesh>(*mesh_) : std::make_shared<engine::Mesh>();
    own_ = true;
  }
  return mesh_;
}

void MeshFilter::OnCreate() {
  // A mesh that is already set wins over the primitive. own_ stays false, so Mesh() copies the
  // common shape before anyone changes it.
  if (!mesh_ && primitive_ != PrimitiveType::None) mesh_ = PrimitiveMesh(primitive_);
}

MeshFilter* MeshRenderer::Filter() const {
  // Looked up again while the reference is empty, so a filter added later is still found.
  if (!filter_) filter_.Reset(GetComponent<MeshFilter>());
  return filter_.Get();
}

Bounds MeshRenderer::WorldBounds() const {
  MeshFilter* filter = Filter();
  if (!filter || !filter->SharedMesh()) return Bounds{transform().Position(), Vector3(0.0f)};
  return filter->SharedMesh()->GetBounds().Transformed(transform().LocalToWorldMatrix());
}

void MeshRenderer::CollectDraws(DrawContext& context) {
  MeshFilter* filter = Filter();
  const auto mesh = filter ? filter->SharedMesh() : nullptr;
  if (!mesh || mesh->Vertices().empty()) return;
  const Matrix4 model = RenderMatrix();
  const Vector3 center = Vector3(model * Vector4(mesh->GetBounds().center, 1.0f));
  for (int i = 0; i < mesh->SubMeshCount(); ++i) {
    const engine::Material* material = MaterialForDraw(static_cast<size_t>(i));
    // A submesh without a material is left out; the others keep their own index.
    if (!material) continue;
    DrawItem item;
    item.mesh = mesh.get();
    item.submesh = i;
    item.material = material;
    item.model = model;
    Submit(context, item, center);
  }
}

void MeshFilter::DeclareType() {
  Reflect<MeshFilter>("MeshFilter")
      .Base<Component>()
      .Field("mesh", &MeshFilter::mesh_)
      .Field("primitive", &MeshFilter::primitive_);
}

void MeshRenderer::DeclareType() {
  Reflect<MeshRenderer>("MeshRenderer").Base<Renderer>();
}

}  // namespace engine
