/*
 * Plays a Lottie animation by drawing its frames on the CPU with rlottie into a texture, shown by
 * the SpriteRenderer on the same object. Load creates the animation and texture the first time
 * Play, Stop or SetFrame needs them. Update turns game time into a frame number, and Show redraws
 * only when that number differs from shown_, so a held frame costs almost nothing.
 */
#include "platform/animation/lottie_player.h"

#include <rlottie.h>

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"

namespace engine {

namespace {
constexpr int kMaxPixelSize = 2048;
}  // namespace

LottiePlayer::LottiePlayer() = default;
LottiePlayer::~LottiePlayer() = default;

bool LottiePlayer::Load() {
  if (loadTried_) return animation_ != nullptr;
  // Set before the work starts, so a failed load is neither retried nor logged again. It also
  // means that a path or pixelSize changed after the first attempt is not picked up here.
  loadTried_ = true;
  const std::string file = Resources::FindFile(path, {".json"});
  const auto text = file.empty() ? std::nullopt : Resources::ReadFile(file);
  if (!text) {
    Log::Error(Str("[LottiePlayer] No animation at \"", path, "\""));
    return false;
  }
  animation_ = rlottie::Animation::loadFromData(*text, file, "", false);
  // Refusing an animation without frames keeps FrameCount() - 1 at zero or above, which the clamp
  // in SetFrame needs.
  if (!animation_ || animation_->totalFrame() == 0) {
    Log::Error(Str("[LottiePlayer] \"", path, "\" is not a readable animation"));
    animation_.reset();
    return false;
  }
  // The limit bounds the memory for a frame: 2048 by 2048 pixels at 4 bytes each is 16 MiB,
  // allocated anew for every redraw.
  const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
  Image image;
  image.width = image.height = size;
  image.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  texture_ = std::make_shared<Texture>(std::move(image));
  texture_->SetWrap(TextureWrap::Clamp);
  texture_->SetFilter(TextureFilter::Bilinear);
  return true;
}

int LottiePlayer::FrameCount() const { return animation_ ? static_cast<int>(animation_->totalFrame()) : 0; }

// Continues from the current frame; rewinding is left to Stop and SetFrame.
void LottiePlayer::Play() {
  if (!Load()) return;
  playing_ = true;
  Show();
}

void LottiePlayer::Stop() {
  playing_ = false;
  SetFrame(0);
}

void LottiePlayer::SetFrame(int frame) {
  if (!Load()) return;
  frame_ = std::clamp(frame, 0, FrameCount() - 1);
  time_ = 0.0;
  Show();
}

void LottiePlayer::Update() {
  if (!playing_ || !animation_) return;
  // A frame rate below 1 counts as 1, which also rules out dividing by zero.
  const double frameTime = 1.0 / std::max(animation_->frameRate(), 1.0);
  time_ += Time::DeltaTime() * speed;
  // Catches up after a slow frame and carries the remainder: at 30 frames per second, a step of
  // 0.08 s advances two frames and keeps about 0.013 s. Only the last frame reached is drawn.
  // Without looping, playback stops on the final frame.
  while (time_ >= frameTime && playing_) {
    time_ -= frameTime;
    if (frame_ + 1 < FrameCount()) {
      ++frame_;
    } else if (loop) {
      frame_ = 0;
    } else {
      playing_ = false;
    }
  }
  Show();
}

void LottiePlayer::Show() {
  if (!animation_ || !texture_ || frame_ == shown_) return;
  const int size = texture_->Width();
  std::vector<uint32_t> buffer(static_cast<size_t>(size) * size, 0);
  rlottie::Surface surface(buffer.data(), size, size, static_cast<size_t>(size) * 4);
  animation_->renderSync(static_cast<size_t>(frame_), surface);
  // Premultiplied BGRA rows from the top into straight RGBA rows from the bottom.
  Image image;
  image.width = image.height = size;
  image.rgba.resize(buffer.size() * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Reading from row size - 1 - y flips the picture: in one 4 pixels high, output row 0 comes
      // from input row 3.
      const uint32_t p = buffer[static_cast<size_t>(size - 1 - y) * size + x];
      const uint8_t a = p >> 24;
      // Divides the colour by its alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Zero alpha
      // gives 0 instead of a division by zero, and the minimum keeps a colour larger than its
      // alpha from wrapping round.
      const auto unpremultiply = [a](uint32_t c) { return a ? static_cast<uint8_t>(std::min(255u, c * 255u / a)) : 0; };
      uint8_t* out = &image.rgba[(static_cast<size_t>(y) * size + x) * 4];
      out[0] = unpremultiply((p >> 16) & 0xFF);
      out[1] = unpremultiply((p >> 8) & 0xFF);
      out[2] = unpremultiply(p & 0xFF);
      out[3] = a;
    }
  }
  texture_->SetPixels(std::move(image));
  shown_ = frame_;
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) {
    // The sprite is built once, since later frames change only the texture's pixels. If another
    // sprite has been assigned meanwhile, the next redraw puts this one back.
    if (!renderer->sprite || renderer->sprite->GetTexture() != texture_) {
      renderer->sprite = std::make_shared<Sprite>(texture_, Rect{0, 0, static_cast<float>(size), static_cast<float>(size)},
                                                  Vector2(0.5f, 0.5f), pixelsPerUnit, path);
    }
  }
}

void LottiePlayer::DeclareType() {
  Reflect<LottiePlayer>("LottiePlayer")
      .Base<Behaviour>()
      .Field("path", &LottiePlayer::path)
      .Field("pixelSize", &LottiePlayer::pixelSize)
      .Field("pixelsPerUnit", &LottiePlayer::pixelsPerUnit)
      .Field("loop", &LottiePlayer::loop)
      .Field("speed", &LottiePlayer::speed)
      .Method("Play", &LottiePlayer::Play)
      .Method("Stop", &LottiePlayer::Stop);
}

}  // namespace engine
