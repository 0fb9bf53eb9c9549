/*
 * Fills the resource and reflection registries for animation: one template makes the JSON loaders
 * of three asset types, then each component declares itself.
 */
#include "platform/animation/register_types.h"

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/lottie_player.h"
#include "platform/animation/sprite_animation.h"
#include "platform/base/log.h"
#include "platform/render/register_types.h"
#include "platform/resources/json_asset.h"

namespace engine {
namespace {

// T needs a static FromJson(json, path) that gives a shared pointer to T. A file that cannot be
// read or parsed loads as null, as does one for which FromJson gives null. `what` is kept as a
// bare pointer for later messages, so pass a string literal.
template <typename T>
void JsonLoader(const char* what) {
  Resources::RegisterLoader<T>(
      {".json"}, [what](const std::string& file, const std::string& path) -> std::shared_ptr<T> {
        auto text = Resources::ReadFile(file);
        if (!text) return nullptr;
        std::string error;
        auto json = ParseJson(*text, &error);
        if (!json) {
          Log::Error(Str("[Resources] ", what, " ", path, " is not valid JSON: ", error));
          return nullptr;
        }
        return T::FromJson(*json, path);
      });
}

}  // namespace

void RegisterAnimationTypes() {
  RegisterRenderTypes();
  JsonLoader<AnimationClip>("Animation clip");
  JsonLoader<AnimatorController>("Animator controller");
  JsonLoader<SpriteAnimation>("Sprite animation");
  Animator::DeclareType();
  LottiePlayer::DeclareType();
  SpriteAnimationPlayer::DeclareType();
}

}  // namespace engine
