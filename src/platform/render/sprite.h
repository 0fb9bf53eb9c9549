#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/rect.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace engine {

// A rectangle of a texture drawn as a quad: `rect` in pixels of the texture (from its bottom-left
// corner), `pivot` the point of the rect at the object's origin (0..1 from the bottom-left) and
// `pixelsPerUnit` the pixels per world unit.
class Sprite : public Resource {
 public:
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, std::string name);
  // One sprite's JSON: {"texture", "rect" (pixels from the image's top-left corner; the whole
  // image when left out), "pivot", "pixelsPerUnit"}.
  static std::shared_ptr<Sprite> FromJson(const Json& json, const std::string& source);

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  const Rect& PixelRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  const std::string& Name() const { return name_; }
  // Size in world units.
  Vector2 Size() const;
  // The rect in texture coordinates (x, y, width, height).
  Vector4 UvRect() const;
  // What a field writes to find it again: its path, or "ATLAS#NAME".
  const std::string& Reference() const { return reference_.empty() ? Path() : reference_; }

 private:
  friend class SpriteAtlas;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  std::string name_;
  std::string reference_;
};

// Named sprites of one texture, from JSON:
//   {"texture": "Textures/Menu", "pixelsPerUnit": 100,
//    "sprites": {"ButtonGreen": {"rect": [x, y, w, h], "pivot": [0.5, 0.5]}, ...}}
// where a rect is measured in pixels from the image's top-left corner, as image editors show
// it. A sprite's own "pixelsPerUnit" overrides the atlas's.
class SpriteAtlas : public Resource {
 public:
  static std::shared_ptr<SpriteAtlas> FromJson(const Json& json, const std::string& source);
  // None when the atlas has no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  const std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Sprites() const { return sprites_; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

 private:
  std::shared_ptr<Texture> texture_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

// A sprite by reference: "Sprites/Logo" (a PNG, whole, or one sprite's JSON with "texture",
// "rect", "pivot", "pixelsPerUnit") or "Atlases/Menu#ButtonGreen". None, with a warning naming
// it, when it is missing.
std::shared_ptr<Sprite> LoadSprite(std::string_view reference);

// A sprite field reads and writes such a reference.
bool ReadField(const Json& json, std::shared_ptr<Sprite>& value, LoadContext& context);
Json WriteField(const std::shared_ptr<Sprite>& value, SaveContext& context);

}  // namespace engine
