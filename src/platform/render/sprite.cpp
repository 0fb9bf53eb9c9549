/*
 * Turns JSON descriptions into sprites, one at a time or as a named set sharing one texture, and
 * turns reference strings into sprites and back. Both FromJson functions take the same path:
 * AtlasTexture loads the image, then ReadSpriteShape fills in the shape, with an AtlasContext
 * carrying the source name into each warning. LoadSprite picks the single or the atlas route by
 * looking for a '#', and the field functions at the end build on it. Bad input is logged and gives
 * null or a skipped entry.
 */
#include "platform/render/sprite.h"

#include "platform/base/log.h"

namespace engine {
namespace {

// Lets the shared ReadField functions run outside a scene: their errors become log warnings that
// name the source, and object references resolve to nothing.
class AtlasContext : public LoadContext {
 public:
  explicit AtlasContext(std::string source) : source_(std::move(source)) {}
  std::string_view Source() const override { return source_; }
  void Error(std::string message) override { Log::Warning(Str("[Sprite] ", source_, ": ", message)); }
  GameObject* ResolveObject(std::string_view) override { return nullptr; }

 private:
  std::string source_;
};

// Reads one sprite's rect, pivot and pixels per unit; false (logged) for bad values.
bool ReadSpriteShape(const Json& json, const Texture& texture, float defaultPpu, AtlasContext& context,
                     const std::string& name, Rect& rect, Vector2& pivot, float& ppu) {
  // The defaults go in first, so a caller may pass uninitialised variables and a missing key needs
  // no handling. After a false return the outputs may be half filled and should be dropped.
  rect = Rect{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
  pivot = Vector2(0.5f);
  ppu = defaultPpu;
  if (auto it = json.find("rect"); it != json.end()) {
    Rect top;
    if (!ReadField(*it, top, context) || top.width <= 0 || top.height <= 0 || top.x < 0 || top.y < 0 ||
        top.x + top.width > texture.Width() || top.y + top.height > texture.Height()) {
      context.Error("sprite \"" + name + "\" has a rect outside its texture");
      return false;
    }
    // JSON measures y down from the top edge while Rect measures up from the bottom, so the y is
    // flipped. In a texture 256 high, a rect with y 10 and height 40 ends up at 256 - 10 - 40 =
    // 206.
    rect = Rect{top.x, static_cast<float>(texture.Height()) - top.y - top.height, top.width, top.height};
  }
  if (auto it = json.find("pivot"); it != json.end() && !ReadField(*it, pivot, context)) {
    context.Error("sprite \"" + name + "\" has a bad pivot");
    return false;
  }
  if (auto it = json.find("pixelsPerUnit"); it != json.end()) {
    // The type is tested before get<float>(), which throws on a value that is not a number. Zero
    // is refused too, since sizes are divided by this.
    if (!it->is_number() || it->get<float>() <= 0) {
      context.Error("sprite \"" + name + "\" has a bad pixelsPerUnit");
      return false;
    }
    ppu = it->get<float>();
  }
  return true;
}

// Loads the image named by "texture", or logs the reason and returns null. The clamp is set on the
// loaded texture object itself, so it holds for whatever else draws with that object.
std::shared_ptr<Texture> AtlasTexture(const Json& json, AtlasContext& context) {
  auto it = json.find("texture");
  if (it == json.end() || !it->is_string()) {
    context.Error("no \"texture\" path");
    return nullptr;
  }
  auto texture = Resources::Load<Texture>(it->get<std::string>());
  if (!texture) {
    context.Error("no texture \"" + it->get<std::string>() + "\"");
    return nullptr;
  }
  // Neighbouring sprites must not bleed in at the edges.
  texture->SetWrap(TextureWrap::Clamp);
  return texture;
}

}  // namespace

// A pixelsPerUnit of zero or less becomes 100, which keeps the division in Size() valid for
// sprites made in code as well.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      name_(std::move(name)) {}

// A rect of 200 x 50 pixels at 100 pixels per unit is 2 x 0.5 world units.
Vector2 Sprite::Size() const { return Vector2(rect_.width, rect_.height) / pixelsPerUnit_; }

// Divides the pixel rect by the texture's size: 64 x 32 pixels at (128, 0) in a 256 x 128 texture
// give (0.5, 0, 0.25, 0.25). Without a texture the divisor is 1, so the pixel values come back
// unchanged.
Vector4 Sprite::UvRect() const {
  const float w = texture_ ? static_cast<float>(texture_->Width()) : 1.0f;
  const float h = texture_ ? static_cast<float>(texture_->Height()) : 1.0f;
  return Vector4(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(const Json& json, const std::string& source) {
  AtlasContext context(source);
  if (!json.is_object()) {
    context.Error("not a JSON object");
    return nullptr;
  }
  auto texture = AtlasTexture(json, context);
  if (!texture) return nullptr;
  float ppu = 100.0f;
  // A bad value here costs only a warning and the default of 100, whereas a bad one on a single
  // sprite drops that sprite.
  if (auto it = json.find("pixelsPerUnit"); it != json.end()) {
    if (it->is_number() && it->get<float>() > 0)
      ppu = it->get<float>();
    else
      context.Error("bad pixelsPerUnit; using 100");
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->texture_ = texture;
  auto sprites = json.find("sprites");
  // The atlas is returned even without sprites, so a caller sees a valid but empty atlas; null is
  // kept for a broken document or texture.
  if (sprites == json.end() || !sprites->is_object()) {
    context.Error("no \"sprites\" object");
    return atlas;
  }
  for (const auto& [name, entry] : sprites->items()) {
    if (!entry.is_object()) {
      context.Error("sprite \"" + name + "\" is not an object");
      continue;
    }
    Rect rect;
    Vector2 pivot;
    float spritePpu;
    // One bad entry is skipped and the others still load.
    if (!ReadSpriteShape(entry, *texture, ppu, context, name, rect, pivot, spritePpu)) continue;
    auto sprite = std::make_shared<Sprite>(texture, rect, pivot, spritePpu, name);
    // Atlas sprites need this "source#name" form because Reference() otherwise falls back to the
    // resource path. It is the form LoadSprite splits again.
    sprite->reference_ = source + "#" + name;
    atlas->sprites_.emplace(name, std::move(sprite));
  }
  return atlas;
}

// The map's std::less<> lets find() take the string_view without building a std::string.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = sprites_.find(name);
  return it != sprites_.end() ? it->second : nullptr;
}

std::shared_ptr<Sprite> LoadSprite(std::string_view reference) {
  // The first '#' splits the reference: "Atlases/Menu#ButtonGreen" loads the atlas "Atlases/Menu"
  // and asks it for "ButtonGreen". With no '#' the whole text is a sprite's own path.
  const size_t hash = reference.find('#');
  if (hash == std::string_view::npos) return Resources::Load<Sprite>(reference);
  auto atlas = Resources::Load<SpriteAtlas>(reference.substr(0, hash));
  if (!atlas) return nullptr;
  auto sprite = atlas->GetSprite(reference.substr(hash + 1));
  if (!sprite)
    Log::Warning(
        Str("[Sprite] No sprite \"", reference.substr(hash + 1), "\" in ", reference.substr(0, hash)));
  return sprite;
}

bool ReadField(const Json& json, std::shared_ptr<Sprite>& value, LoadContext& context) {
  // Null and "" both mean "no sprite" and count as success. A value of another type fails and
  // leaves the field as it was, while a reference that can't be loaded fails and leaves the field
  // null.
  if (json.is_null() || (json.is_string() && json.get<std::string>().empty())) {
    value.reset();
    return true;
  }
  if (!json.is_string()) return false;
  value = LoadSprite(json.get<std::string>());
  if (!value) context.Error("missing sprite \"" + json.get<std::string>() + "\"");
  return value != nullptr;
}

Json WriteField(const std::shared_ptr<Sprite>& value, SaveContext&) {
  // A sprite built in code may have neither path nor atlas reference; it is written as null, which
  // reads back as no sprite.
  if (!value || value->Reference().empty()) return nullptr;
  return value->Reference();
}

std::shared_ptr<Sprite> Sprite::FromJson(const Json& json, const std::string& source) {
  AtlasContext context(source);
  if (!json.is_object()) {
    context.Error("not a JSON object");
    return nullptr;
  }
  auto texture = AtlasTexture(json, context);
  if (!texture) return nullptr;
  Rect rect;
  Vector2 pivot;
  float ppu;
  if (!ReadSpriteShape(json, *texture, 100.0f, context, source, rect, pivot, ppu)) return nullptr;
  // The name is the last part of the path, so "Sprites/Logo" gives "Logo"; a source without a
  // slash is used whole.
  const size_t slash = source.rfind('/');
  return std::make_shared<Sprite>(texture, rect, pivot, ppu,
                                  slash == std::string::npos ? source : source.substr(slash + 1));
}

}  // namespace engine
