/*
 * Finds the table that grades a camera's colours on the camera's own game object, and measures
 * whether a texture has the shape of such a table.
 */
#include "platform/render/color_grade.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace engine {

void ColorGrade::DeclareType() {
  Reflect<ColorGrade>("ColorGrade").Base<Behaviour>().Field("lut", &ColorGrade::lut);
}

const Texture* ColorGrade::LutOf(const Camera& camera) {
  const auto* grade = camera.gameObject().GetComponent<ColorGrade>();
  if (!grade || !grade->IsActiveAndEnabled() || !grade->lut) return nullptr;
  return grade->lut.get();
}

int ColorGrade::LutSize(const Texture& lut) {
  const int n = lut.Height();
  // A 256 x 16 texture with 16384 pixel values gives 16; one whose pixel data is absent or short
  // gives 0.
  const bool strip = n >= 2 && n <= 64 && lut.Width() == n * n &&
                     lut.Pixels().rgba.size() == static_cast<size_t>(lut.Width()) * n * 4;
  return strip ? n : 0;
}

}  // namespace engine
