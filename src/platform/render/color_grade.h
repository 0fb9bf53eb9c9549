#pragma once
#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"

namespace engine {

class Camera;

// A camera's colour grade: every colour the camera draws (its sky included) is replaced by its
// entry in `lut`, a lookup table of N x N x N colours laid out as a strip N*N pixels wide and
// N high: blue picks the N x N tile from left to right, red grows to the right inside a tile
// and green upward. The grade is applied as each surface is shaded, so it costs no pass of its
// own. A table of any other shape is logged and left out.
class ColorGrade : public Behaviour {
 public:
  static void DeclareType();

  std::shared_ptr<Texture> lut;

  // The table a camera's grade looks colours up in; none when it has no enabled grade.
  static const Texture* LutOf(const Camera& camera);
  // The strip's N, or 0 when the texture is not such a strip.
  static int LutSize(const Texture& lut);
};

}  // namespace engine
