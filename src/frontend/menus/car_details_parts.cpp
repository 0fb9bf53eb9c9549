/*
 * Drives the small display pieces of the car screen: the action buttons, the lock banner, the
 * price box, the new-car label and the price on a list card. The pieces share no state; a caller
 * hands each its values and it writes them to its linked texts, icons and groups, testing those
 * links for null first. Two keep running afterwards: the banner recounts every second through a
 * repeating invoke, and the label animates in Update until it disables itself. The DeclareType
 * methods register the linked fields and the methods that are invoked by name.
 */
#include "frontend/menus/car_details_parts.h"

#include "core/extensions/helper.h"
#include "data/sprite_manager.h"
#include "frontend/widgets/decorations.h"
#include "frontend/widgets/menu_button.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/game_time.h"

namespace {

void Switch(const engine::Ref<ColoredMenuButton>& button, bool coloured) {
  if (button) button->ToggleColor(coloured);
}

void Show(const engine::Ref<ColoredMenuButton>& button, bool shown) {
  if (button) button->Toggle(shown);
}

}  // namespace

// Does nothing if the button or its pulser is missing, so a layout without the pulse still works.
void CarDetailsButtons::PulseRepair(bool pulse) {
  if (!repairButton) return;
  SpritePulser* pulser = repairButton->gameObject().GetComponentInChildren<SpritePulser>(true);
  if (!pulser) return;
  if (pulse) {
    pulser->Play();
  } else {
    pulser->Stop();
  }
}

// Derives all seven buttons from the state. Respray, repair and upgrades only change colour, while
// play, skip, buy and unlock appear or disappear. A Repairable car in the race flow gets a
// coloured repair button and a visible play button; in the garage the same car gets no play
// button.
void CarDetailsButtons::SetForState(CarState state, bool isInGarage, bool isCarColorable) {
  // Stopped before the switch, so that an unknown state, which returns early, does not leave the
  // pulse running.
  PulseRepair(false);
  bool repair = false, upgrades = true, play = false, skip = false, buy = false, unlock = false;
  switch (state) {
    case CarState::Ready: play = !isInGarage; break;
    case CarState::Repairable: repair = true; play = !isInGarage; break;
    case CarState::BeingRepaired: skip = true; break;
    case CarState::Unlocked: upgrades = false; buy = true; break;
    case CarState::Locked: upgrades = false; unlock = true; break;
    default:
      engine::Log::Error(engine::Str("[CarDetailsButtons] Unknown state: ", static_cast<int>(state)));
      return;
  }
  // Depends on the car alone, not on its state.
  Switch(resprayButton, isCarColorable);
  Switch(repairButton, repair);
  PulseRepair(repair);
  Switch(upgradesButton, upgrades);
  Show(playButton, play);
  Show(skipButton, skip);
  Show(buyButton, buy);
  Show(unlockButton, unlock);
}

// Takes both delays in seconds; a delay of zero or less leaves its part out of the text.
void CarDetailsLock::ShowTimeLock(int repairDelay, int upgradeDelay) {
  gameObject().SetActive(true);
  if (timeDisplayGroup) timeDisplayGroup->SetActive(true);
  if (levelDisplayGroup) levelDisplayGroup->SetActive(false);
  repairSecondsToGo = repairDelay;
  upgradeSecondsToGo = upgradeDelay;
  // Without this, a second call would leave two repeating timers and the countdown would run twice
  // as fast.
  CancelInvoke("UpdateTime");
  // Writes the text at once, because the first repeat comes a second later.
  UpdateTime();
  InvokeRepeating("UpdateTime", 1.0f, 1.0f);
}

void CarDetailsLock::ShowLevelLock(int level, const Price&) {
  // The banner now shows a level, so the countdown has no reason to keep running.
  CancelInvoke("UpdateTime");
  gameObject().SetActive(true);
  if (timeDisplayGroup) timeDisplayGroup->SetActive(false);
  if (levelDisplayGroup) levelDisplayGroup->SetActive(true);
  // Levels count from zero inside and from one on screen: level 0 is shown as "1".
  if (levelDisplay) levelDisplay->text = std::to_string(level + 1);
}

void CarDetailsLock::Hide() {
  CancelInvoke("UpdateTime");
  gameObject().SetActive(false);
}

// Each value is written before it is lowered. With 2 seconds of repair and no upgrade, successive
// calls show 2, then 1, then an empty text. When both run, they share one line, joined by " , ".
void CarDetailsLock::UpdateTime() {
  std::string text;
  if (repairSecondsToGo > 0) {
    text = "Repairing: " + Helper::SecondsToTimeString(repairSecondsToGo);
    --repairSecondsToGo;
  }
  if (upgradeSecondsToGo > 0) {
    const std::string upgrading = "Upgrading: " + Helper::SecondsToTimeString(upgradeSecondsToGo);
    text = text.empty() ? upgrading : text + " , " + upgrading;
    --upgradeSecondsToGo;
  }
  if (timeDisplay) timeDisplay->text = text;
}

// Gold is tested first, so a price that has both is shown in gold. The box is also made visible
// and put at its plain position.
void CarDetailsPrice::SetPrice(const std::string& label, const Price& price) {
  if (priceLabelDisplay) priceLabelDisplay->text = label;
  const SpriteManager* sprites = SpriteManager::Instance();
  if (price.HasGoldPrice()) {
    if (iconDisplay && sprites) iconDisplay->sprite = sprites->menuGoldLight;
    if (priceDisplay) priceDisplay->text = Helper::numberFormatter.N0(price.Gold());
  } else if (price.HasVipPrice()) {
    if (iconDisplay && sprites) iconDisplay->sprite = sprites->menuVipLight;
    if (priceDisplay) priceDisplay->text = Helper::numberFormatter.N0(price.Vip());
  }
  if (timeGroup) timeGroup->SetActive(false);
  ShowAt(plainX);
}

void CarDetailsPrice::SetPriceAndTime(const std::string& label, const Price& price, int seconds) {
  // Has to come first: SetPrice hides the time group and moves the box to plainX, and the lines
  // below undo both.
  SetPrice(label, price);
  if (timeGroup) timeGroup->SetActive(true);
  if (timeDisplay) timeDisplay->text = Helper::SecondsToTimeString(seconds);
  ShowAt(timedX);
}

void CarDetailsPrice::ShowAt(float x) {
  gameObject().SetActive(true);
  // Only x is replaced, so the height and depth set in the scene are kept.
  engine::Vector3 p = transform().LocalPosition();
  p.x = x;
  transform().SetLocalPosition(p);
}

void CarDetailsPrice::Hide() { gameObject().SetActive(false); }

// Runs its body once, however often it is called. The flare's scale must be read before Draw
// changes it, and a second reading could pick up a shrunken flare as the base size.
void CarDetailsNewCarLabel::Init() {
  if (initialized) return;
  initialized = true;
  if (label) mat = label->Material();
  if (flare) initialScale = flare->transform().LocalScale();
  Reset();
  // Keeps Update from running until Play enables it.
  SetEnabled(false);
}

void CarDetailsNewCarLabel::Reset() {
  currentTime = 0.0f;
  if (flare) flare->SetActive(false);
  // With the cutoff at minX, the reveal is back at its starting point.
  if (mat) mat->SetFloat("_CutoffX", minX);
}

// Finds the method by name, so "Play" has to match the registration in DeclareType.
void CarDetailsNewCarLabel::PlayDelayed(float delayTime) { Invoke("Play", delayTime); }

void CarDetailsNewCarLabel::Play() {
  // Covers a Play that comes before any explicit Init. It must precede SetEnabled(true), since the
  // first Init disables the component.
  Init();
  currentTime = 0.0f;
  if (flare) {
    engine::Vector3 p = flare->transform().LocalPosition();
    p.x = minX;
    flare->transform().SetLocalPosition(p);
    flare->SetActive(true);
  }
  if (mat) mat->SetFloat("_CutoffX", minX);
  SetEnabled(true);
}

void CarDetailsNewCarLabel::Toggle(bool enable) {
  Init();
  // Drops a delayed Play still pending, which would otherwise start the sweep after the label was
  // switched off.
  CancelInvoke();
  gameObject().SetActive(enable);
  if (enable) {
    Reset();
  } else {
    SetEnabled(false);
  }
}

bool CarDetailsNewCarLabel::IsActive() const { return gameObject().ActiveSelf(); }

void CarDetailsNewCarLabel::Update() {
  currentTime += engine::Time::DeltaTime();
  // Avoids a division by zero below; a time of zero or less simply ends the sweep almost at once.
  const float length = time > 0.0f ? time : 0.001f;
  if (currentTime >= length) {
    // Draws the exact end position, since the last frame usually overshoots the length.
    Draw(1.0f);
    SetEnabled(false);
    if (flare) flare->SetActive(false);
    return;
  }
  Draw(currentTime / length);
}

// Takes progress from 0 to 1 and moves the cutoff and the flare to the same x. With minX -1 and
// maxX 1, a progress of 0.25 gives x = -0.5.
void CarDetailsNewCarLabel::Draw(float p) {
  const float x = minX + (maxX - minX) * p;
  if (mat) mat->SetFloat("_CutoffX", x);
  if (!flare) return;
  // The flare grows over the first tenth, flickers between 0.8 and 1.2 of its size, then shrinks
  // over the last tenth. Progress 0.05 gives 0.5, and so does 0.95.
  float factor = (1.0f - p) * 10.0f;
  if (p < 0.1f) {
    factor = p * 10.0f;
  } else if (p < 0.9f) {
    factor = engine::Random::Shared().Range(0.8f, 1.2f);
  }
  // Scales from the stored original, so the factors do not multiply up from frame to frame.
  flare->transform().SetLocalScale(initialScale * factor);
  engine::Vector3 pos = flare->transform().LocalPosition();
  pos.x = x;
  flare->transform().SetLocalPosition(pos);
}

void CarPriceDisplay::Set(const std::string& label, const Price& price) {
  gameObject().SetActive(true);
  if (priceLabel) priceLabel->text = label;
  // Reads the VIP amount whatever the price holds, so callers should pass a price in VIP.
  if (priceDisplay) priceDisplay->text = std::to_string(price.Vip());
}

void CarPriceDisplay::Hide() { gameObject().SetActive(false); }

void CarDetailsButtons::DeclareType() {
  engine::Reflect<CarDetailsButtons>("CarDetailsButtons")
      .Base<engine::Behaviour>()
      .Field("resprayButton", &CarDetailsButtons::resprayButton)
      .Field("repairButton", &CarDetailsButtons::repairButton)
      .Field("upgradesButton", &CarDetailsButtons::upgradesButton)
      .Field("playButton", &CarDetailsButtons::playButton)
      .Field("skipButton", &CarDetailsButtons::skipButton)
      .Field("buyButton", &CarDetailsButtons::buyButton)
      .Field("unlockButton", &CarDetailsButtons::unlockButton);
}

void CarDetailsLock::DeclareType() {
  // UpdateTime is registered because ShowTimeLock schedules it by that name; renaming one means
  // renaming both.
  engine::Reflect<CarDetailsLock>("CarDetailsLock")
      .Base<engine::Behaviour>()
      .Field("timeDisplayGroup", &CarDetailsLock::timeDisplayGroup)
      .Field("timeDisplay", &CarDetailsLock::timeDisplay)
      .Field("levelDisplayGroup", &CarDetailsLock::levelDisplayGroup)
      .Field("levelDisplay", &CarDetailsLock::levelDisplay)
      .Method("UpdateTime", &CarDetailsLock::UpdateTime);
}

void CarDetailsPrice::DeclareType() {
  engine::Reflect<CarDetailsPrice>("CarDetailsPrice")
      .Base<engine::Behaviour>()
      .Field("priceDisplay", &CarDetailsPrice::priceDisplay)
      .Field("priceLabelDisplay", &CarDetailsPrice::priceLabelDisplay)
      .Field("iconDisplay", &CarDetailsPrice::iconDisplay)
      .Field("timeGroup", &CarDetailsPrice::timeGroup)
      .Field("timeDisplay", &CarDetailsPrice::timeDisplay);
}

void CarDetailsNewCarLabel::DeclareType() {
  engine::Reflect<CarDetailsNewCarLabel>("CarDetailsNewCarLabel")
      .Base<engine::Behaviour>()
      .Field("flare", &CarDetailsNewCarLabel::flare)
      .Field("label", &CarDetailsNewCarLabel::label)
      .Field("minX", &CarDetailsNewCarLabel::minX)
      .Field("maxX", &CarDetailsNewCarLabel::maxX)
      .Field("time", &CarDetailsNewCarLabel::time)
      .Method("Play", &CarDetailsNewCarLabel::Play);
}

void CarPriceDisplay::DeclareType() {
  engine::Reflect<CarPriceDisplay>("CarPriceDisplay")
      .Base<ScrollListItem>()
      .Field("priceDisplay", &CarPriceDisplay::priceDisplay)
      .Field("priceLabel", &CarPriceDisplay::priceLabel);
}
