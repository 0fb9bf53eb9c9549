/*
 * Small menu components that each write to a text, a sprite or a transform. The experience text
 * redraws on player-data events, the two pulsing components work out their colour from game time
 * every frame, the shine runs a material sweep over several frames, and the floating element
 * corrects its position once and removes itself. They share no state, only the colour blend used
 * by the pulsing pair.
 */
#include "frontend/widgets/decorations.h"

#include <cmath>

#include "frontend/widgets/menu_view.h"
#include "core/extensions/helper.h"
#include "core/materials/project_materials.h"
#include "data/player_data.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"

namespace {
// Blends alpha along with the colour. t is not clamped here; both callers pass a value in 0..1.
engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
  return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
}  // namespace

void XPDisplayBar::OnEnable() {
  // Changes made while the component was disabled did not reach it, so the text is brought up to
  // date before listening.
  Refresh();
  PlayerData::ChangedEvent.Add(this, &XPDisplayBar::Refresh);
}

// Pairs with the Add in OnEnable; without it, each new enable would add another subscription.
void XPDisplayBar::OnDisable() { PlayerData::ChangedEvent.Remove(this, &XPDisplayBar::Refresh); }

void XPDisplayBar::Refresh() {
  if (display) {
    display->text = Helper::numberFormatter.N0(PlayerData::Xp()) + " / " +
                    Helper::numberFormatter.N0(PlayerData::NextLevelXP());
  }
}

void SpritePulser::Update() {
  if (!spriteRenderer) return;
  // Maps the sine's -1..1 to 0..1, so a sine of 0 gives the colour halfway between from and to.
  // The phase comes from game time, not from the moment of Play, so a pulse can begin anywhere in
  // its cycle.
  const float t = (std::sin(engine::Time::GameTime() * speed) + 1.0f) / 2.0f;
  spriteRenderer->color = Lerp(from, to, t);
}

void SpritePulser::Play() { SetEnabled(true); }

void SpritePulser::Stop() {
  SetEnabled(false);
  // Without this the sprite would keep whatever blend the last frame left.
  if (spriteRenderer) spriteRenderer->color = from;
}

void MainPlayUnderlayBlinker::Update() {
  // At 8 radians a second a full cycle takes about 0.79 s.
  if (sr) sr->color = Lerp(from, to, std::sin(engine::Time::GameTime() * 8.0f) * 0.5f + 0.5f);
}

void ButtonShineAnimation::Shine() {
  if (!gameObject().ActiveInHierarchy() || !display) return;
  const auto& shine = ProjectMaterials::SpriteShine();
  if (!shine) return;
  // A sweep that restarts keeps the material the sprite had before the first one.
  if (!IsShining()) matBefore = display->SharedMaterial();
  // A fresh copy, so that moving "_Progress" leaves the shared shine material and other buttons
  // alone.
  mat = std::make_shared<engine::Material>(*shine);
  mat->SetFloat("_Progress", sweepFrom);
  display->SetMaterial(mat);
  currentTime = 0.0f;
  // A restart may come just after the last step of a sweep; a flag left set would end the new
  // sweep at its first update.
  endNextFrame = false;
  SetEnabled(true);
}

void ButtonShineAnimation::Update() {
  // The sweep ends one update after its last step, so the final value of -0.4 is set for a frame
  // before the old material returns.
  if (endNextFrame) {
    Finished();
    return;
  }
  currentTime += engine::Time::DeltaTime();
  if (currentTime >= animTime) {
    currentTime = animTime;
    endNextFrame = true;
  }
  // With animTime 0.5, the value at 0.25 s is 1.4 - 1.8 * 0.5 = 0.5.
  if (mat) mat->SetFloat("_Progress", sweepFrom - sweepLength * currentTime / animTime);
}

void ButtonShineAnimation::Finished() {
  SetEnabled(false);
  if (display) display->SetSharedMaterial(matBefore);
  // Clearing mat makes IsShining() false, so the next Shine records the sprite's material anew.
  mat.reset();
  matBefore.reset();
}

// x, designLimit and range are measured from the screen's centre, the last two being half-widths.
// Take x = 0.8, designLimit = 1.6 and range = 2: Proportional gives 0.8 / 1.6 * 2 = 1, while
// Relative on the right gives 2 + (0.8 - 1.6) = 1.2, still 0.8 from the edge. On the left, x =
// -0.8 mirrors this to -1.2.
float UIFloatingElement::Place(float x, UIFloatSide side, UIFloatType type, float designLimit, float range) {
  if (type == UIFloatType::Proportional) return x / designLimit * range;
  const float s = side == UIFloatSide::Right ? 1.0f : -1.0f;
  return s * range + (x - s * designLimit);
}

void UIFloatingElement::OnCreate() {
  engine::Transform& tf = transform();
  engine::Vector3 p = tf.LocalPosition();
  p.x = Place(p.x, side, type, designLimit, MenuView::HalfWidth());
  tf.SetLocalPosition(p);
  // The correction holds for one pass only: a second would start from the x already moved.
  engine::Destroy(this);
}

void XPDisplayBar::DeclareType() {
  engine::Reflect<XPDisplayBar>("XPDisplayBar")
      .Base<engine::Behaviour>()
      .Field("display", &XPDisplayBar::display);
}

void SpritePulser::DeclareType() {
  engine::Reflect<SpritePulser>("SpritePulser")
      .Base<engine::Behaviour>()
      .Field("spriteRenderer", &SpritePulser::spriteRenderer)
      .Field("from", &SpritePulser::from)
      .Field("to", &SpritePulser::to)
      .Field("speed", &SpritePulser::speed);
}

void MainPlayUnderlayBlinker::DeclareType() {
  engine::Reflect<MainPlayUnderlayBlinker>("MainPlayUnderlayBlinker")
      .Base<engine::Behaviour>()
      .Field("sr", &MainPlayUnderlayBlinker::sr)
      .Field("from", &MainPlayUnderlayBlinker::from)
      .Field("to", &MainPlayUnderlayBlinker::to);
}

void ButtonShineAnimation::DeclareType() {
  engine::Reflect<ButtonShineAnimation>("ButtonShineAnimation")
      .Base<engine::Behaviour>()
      .Field("display", &ButtonShineAnimation::display)
      .Field("animTime", &ButtonShineAnimation::animTime)
      .Method("Shine", &ButtonShineAnimation::Shine);
}

void UIFloatingElement::DeclareType() {
  engine::Reflect<UIFloatingElement>("UIFloatingElement")
      .Base<engine::Behaviour>()
      .Field("side", &UIFloatingElement::side)
      .Field("type", &UIFloatingElement::type)
      .Field("designLimit", &UIFloatingElement::designLimit);
}
