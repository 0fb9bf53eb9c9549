#pragma once
#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/ui_graphic.h"

namespace engine {

// A sprite stretched over its rectangle, tinted by `color`; a plain colour without a sprite.
class UiImage : public UiGraphic {
 public:
  static void DeclareType();
  std::shared_ptr<Sprite> sprite;

 protected:
  void BuildQuads(UiQuads& quads) const override;
  const Texture* DrawTexture() const override;
  bool ContentChanged() const override { return builtFor_ != sprite.get(); }
  std::shared_ptr<engine::Material> DefaultMaterial() const override;

 private:
  mutable const Sprite* builtFor_ = nullptr;
};

}  // namespace engine
