/*
 * Manages a renderer's materials and turns its state into draw items. materials_ holds the slots
 * and own_ marks, slot by slot, which of them belong to this renderer alone; the shared setters
 * clear the marks of the slots they replace, and the owning getters copy a slot once and set its
 * mark. While drawing, a subclass can use RenderMatrix and MaterialForDraw to build an item and
 * pass it to Submit.
 */
#include "platform/render/renderer.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/render_interpolation.h"
#include "platform/render/render_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

bool Renderer::IsDrawable() const {
  return enabled_ && HasOwner() && !IsDestroyed() && gameObject().ActiveInHierarchy();
}

std::shared_ptr<engine::Material> Renderer::SharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
  if (materials_.empty()) materials_.resize(1);
  materials_.front() = std::move(material);
  own_.resize(materials_.size(), false);
  // Clearing the mark makes the next Material() call copy the new material instead of handing out
  // the shared one.
  own_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), false);
}

std::shared_ptr<engine::Material> Renderer::Material() {
  if (materials_.empty()) {
    materials_.resize(1);
    own_.assign(1, false);
  }
  // Reflection can fill materials_ without touching own_, so the two may differ in length;
  // resizing keeps existing marks and adds false for new slots.
  own_.resize(materials_.size(), false);
  if (!own_.front()) {
    const std::shared_ptr<engine::Material> source =
        materials_.front() ? materials_.front() : DefaultMaterial();
    auto copy = source ? std::make_shared<engine::Material>(*source) : std::make_shared<engine::Material>();
    copy->SetName(copy->Name() + " (Instance)");
    materials_.front() = std::move(copy);
    own_.front() = true;
  }
  return materials_.front();
}

void Renderer::SetMaterial(std::shared_ptr<engine::Material> material) {
  SetSharedMaterial(std::move(material));
  own_.front() = true;
}

std::vector<std::shared_ptr<engine::Material>> Renderer::Materials() {
  own_.resize(materials_.size(), false);
  for (size_t i = 0; i < materials_.size(); ++i) {
    // An empty slot stays empty here, while Material() fills the first slot from the default.
    if (own_[i] || !materials_[i]) continue;
    auto copy = std::make_shared<engine::Material>(*materials_[i]);
    copy->SetName(copy->Name() + " (Instance)");
    materials_[i] = std::move(copy);
    own_[i] = true;
  }
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), true);
}

void Renderer::OnCreate() { RenderRegistry::Get().renderers.Add(this); }
void Renderer::OnDestroy() { RenderRegistry::Get().renderers.Remove(this); }

std::shared_ptr<engine::Material> Renderer::DefaultMaterial() const {
  static const auto lit = std::make_shared<engine::Material>("Lit");
  return lit;
}

Matrix4 Renderer::RenderMatrix() const {
  const Matrix4 world = transform().LocalToWorldMatrix();
  const auto* interpolation = gameObject().GetComponentInParent<RenderInterpolation>();
  return interpolation ? interpolation->VisualCorrection() * world : world;
}

const engine::Material* Renderer::MaterialForDraw(size_t index) const {
  if (index < materials_.size() && materials_[index]) return materials_[index].get();
  if (index == 0) {
    // The raw pointer stays valid after `fallback` goes because a static holds the default; an
    // override must keep its material alive in the same way.
    const auto fallback = DefaultMaterial();
    return fallback.get();
  }
  return nullptr;
}

void Renderer::Submit(DrawContext& context, DrawItem item, const Vector3& center) const {
  // Distance is measured from `center`, so the caller's choice of point decides the sorting; the
  // shared sequence counter gives each item of a camera a distinct number.
  item.distance = math::Distance(center, context.camera.position);
  item.sequence = context.sequence++;
  item.sortingOrder = sortingOrder;
  context.items.push_back(item);
}

void Renderer::DeclareType() {
  Reflect<Renderer>("Renderer")
      .Base<Component>()
      .Field("enabled", &Renderer::enabled_)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("materials", &Renderer::materials_);
}

}  // namespace engine
