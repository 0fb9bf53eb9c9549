/*
 * The race's small readouts, which write into text meshes or move markers along a bar. Texts
 * change when a setter or Refresh is called, while the position pop, the progress markers and the
 * wrong-way blink run by themselves from Update or a repeating timer. The speed and hit-point
 * displays hold a reference to their target, and Refresh has to be called again for the text to
 * follow it. Lap and time texts share the tweened ScaleFrom pop; the position display eases its
 * own scale by hand. Texts that are not wired are skipped.
 */
#include "racing/hud/hud_displays.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/helper.h"
#include "core/extensions/script_extensions.h"
#include "data/options.h"
#include "platform/animation/easing.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"

namespace {

constexpr float kPopFactor = 1.2f;
// The lap and best-time texts jump to twice their size and shrink back.
constexpr float kScaleFromFactor = 2.0f;
constexpr float kScaleFromTime = 0.5f;
constexpr float kSpeedFollowRate = 2.0f;
constexpr float kSpeedSettle = 1.0f;

void SetText(const engine::Ref<engine::TextMesh>& mesh, const std::string& text) {
  if (mesh) mesh->text = text;
}

// A running scale-from is finished first, so that repeated pops start from the resting size.
void ScaleFrom(engine::GameObject& object) {
  engine::Tween::Cancel(object, true);
  const engine::Vector3 scale = object.transform().LocalScale();
  engine::Tween::ScaleFrom(object, scale * kScaleFromFactor, kScaleFromTime);
}

}  // namespace

// --- Position

void PositionDisplay::Init(int positionCount) {
  // Must run before the first Set, which jumps to `fromScale`, and not during a pop, when the
  // enlarged scale would be taken as the resting one. The text begins with the count itself, so
  // with 8 positions it shows the last place.
  baseScale = transform().LocalScale();
  fromScale = baseScale * kPopFactor;
  SetText(display, Helper::IntToOrdinal(positionCount));
}

void PositionDisplay::Set(int position) {
  // Repeated calls with the same position return here, so they do not restart the pop. Positions
  // count from 0: position 0 is shown as the ordinal of 1.
  if (position == currentPosition) return;
  currentPosition = position;
  SetText(display, Helper::IntToOrdinal(position + 1));
  transform().SetLocalScale(fromScale);
  currentTime = 0.0f;
  animating = true;
}

void PositionDisplay::Update() {
  if (!animating) return;
  // `baseScale.x` is the divisor below, so a zero scale skips the easing.
  if (currentTime < time && baseScale.x != 0.0f) {
    const float e = EaseInSine(fromScale.x, baseScale.x, currentTime / time);
    // Only x is eased, and the other axes follow by the same ratio, which keeps the proportions.
    // With a base of (1, 2, 1) the pop starts at (1.2, 2.4, 1.2).
    transform().SetLocalScale(baseScale * (e / baseScale.x));
    // Time is added after the scale is set, so the first frame shows the full pop size.
    currentTime += engine::Time::DeltaTime();
  } else {
    // Lands exactly on the resting scale, which the last eased frame may have stopped short of.
    transform().SetLocalScale(baseScale);
    animating = false;
  }
}

void PositionDisplay::Toggle(bool enable) { gameObject().SetActive(enable); }

float PositionDisplay::EaseInSine(float start, float end, float v) {
  return engine::Evaluate(engine::Ease::InSine, start, end, v);
}

float PositionDisplay::EaseInBack(float start, float end, float v) {
  return engine::Evaluate(engine::Ease::InBack, start, end, v);
}

float PositionDisplay::EaseInCirc(float start, float end, float v) {
  return engine::Evaluate(engine::Ease::InCirc, start, end, v);
}

// --- Lap

void LapDisplay::Init(int laps) {
  lapCount = laps;
  // Forced because `currentLap` may already be 0 while the lap count in the text is new.
  Set(0, true);
}

void LapDisplay::Set(int lap, bool force) {
  if (lap == currentLap && !force) return;
  currentLap = lap;
  // Laps count from 0, so lap 1 of 3 reads "Lap: 2/3".
  SetText(display, engine::Str("Lap: ", lap + 1, "/", lapCount));
  if (gameObject().ActiveInHierarchy()) ScaleFrom(gameObject());
}

void LapDisplay::Toggle(bool enable) { gameObject().SetActive(enable); }

// --- Times

void BestLapTimeDisplay::Set(const std::string& text) {
  SetText(display, "best " + text);
  if (gameObject().ActiveInHierarchy()) ScaleFrom(gameObject());
}

void TimeDisplay::SetTime(const std::string& text) { SetText(timeDisplay, text); }

void TimeDisplay::SetBestTime(const std::string& text) {
  if (!canShowBestTime) return;
  if (bestLapTimeDisplay) {
    // Switched on here, so the text can stay hidden until there is a best time to show.
    bestLapTimeDisplay->gameObject().SetActive(true);
    bestLapTimeDisplay->text = text;
  }
  if (timeDisplay && timeDisplay->gameObject().ActiveInHierarchy()) ScaleFrom(timeDisplay->gameObject());
}

// --- Speed

void SpeedDisplay::SetTarget(Drivetrain* drivetrain) {
  target.Reset(drivetrain);
  const bool mph = Options::SpeedUnits() == SpeedDisplayUnits::MPH;
  SetText(unitsDisplay, mph ? "MPH" : "KMH");
  speedFactor = mph ? mphFactor : kmhFactor;
  Refresh();
  // Puts the eased value straight on the new target's speed, so the next Refresh does not glide
  // over from the previous target.
  lastSpeed = currentSpeed;
}

// Meant to run once a frame, as each call eases by that frame's time; a second call in the same
// frame would double the pace. At 0.02 s a frame, a shown 50 moves to 52 on its way to 100.
void SpeedDisplay::Refresh() {
  currentSpeed = target ? static_cast<float>(target->GetDisplaySpeed()) * speedFactor : 0.0f;
  // The eased value stays fractional; only the text is cut to whole numbers, so the display
  // reaches the car's speed instead of stalling just below it.
  lastSpeed = engine::math::Lerp(lastSpeed, currentSpeed, kSpeedFollowRate * engine::Time::DeltaTime());
  // The easing creeps on through the last unit for seconds: under one unit counts as there.
  if (std::fabs(currentSpeed - lastSpeed) < kSpeedSettle) lastSpeed = currentSpeed;
  SetText(display, std::to_string(ShownSpeed()));
}

// --- Hit points

void HitpointDisplay::SetTarget(Car* car) {
  // With no car the maximum becomes 0 and Refresh returns early, leaving the text as it was.
  target.Reset(car);
  maxVal = car ? car->maxHitPoints : 0;
  Refresh();
}

void HitpointDisplay::InitForTarget() {
  // Takes the maximum anew without redrawing; the text picks it up when the hit points next
  // change, since Refresh skips an unchanged value.
  if (target) maxVal = target->maxHitPoints;
}

void HitpointDisplay::Refresh() {
  if (!target || target->hitPoints == currVal) return;
  currVal = target->hitPoints;
  SetText(display, engine::Str(currVal, "/", maxVal));
}

// --- Gold

void CollectedGoldDisplay::AddCollected(int gold) {
  // `gold` is the amount just gained, not a new total.
  totalCollected += gold;
  Refresh();
}

void CollectedGoldDisplay::Refresh() { SetText(display, std::to_string(totalCollected)); }

// --- Wrong way

void WrongWayDisplay::Start() { ScriptExtensions::InvokeRepeating(this, &WrongWayDisplay::Tick, 1.0f, 1.0f); }

void WrongWayDisplay::Tick() {
  const bool wasEven = even;
  even = !even;
  // Alternates between half and full opacity once a second, so a whole blink takes two seconds.
  if (display) display->color.a = wasEven ? 0.5f : 1.0f;
}

void WrongWayDisplay::Toggle(bool enable) { gameObject().SetActive(enable); }

// --- Progress bar

void RaceProgressBar::Start() {
  // The controller and its racer count are read once, so both have to be ready by now. Without a
  // controller the count is 0: all markers are hidden and Update does nothing.
  trackController = TrackController::instance;
  racerCount = trackController ? trackController->racerCount : 0;
  activeRacers = Helper::GetOrderedIntList(0, racerCount);
  // The lower limit of 0 matters because a negative count cast to size_t would become a huge size.
  activeRacerProgresses.assign(static_cast<size_t>(std::max(racerCount, 0)), 0.0f);
  // Hides the markers beyond the field: with 4 racers and 8 markers, indices 4 to 7 go off.
  for (size_t i = static_cast<size_t>(std::max(racerCount, 0)); i < racerIndicators.size(); ++i) {
    if (racerIndicators[i]) racerIndicators[i]->SetActive(false);
  }
  length = xMax - xMin;
}

void RaceProgressBar::Update() {
  if (!trackController) return;
  // The smaller of the two counts keeps the index inside the marker list when there are more
  // racers than markers.
  const int markers = std::min(racerCount, static_cast<int>(racerIndicators.size()));
  for (int id = 0; id < markers; ++id) {
    engine::GameObject* marker = racerIndicators[static_cast<size_t>(id)].Get();
    if (!marker) continue;
    engine::Transform& t = marker->transform();
    engine::Vector3 p = t.LocalPosition();
    // The clamp keeps a marker on the bar when progress falls outside 0 to 1. With `xMin` -2 and
    // `xMax` 2, a progress of 0.25 gives x = -1. The other two coordinates stay as placed.
    p.x = xMin + length * engine::math::Clamp01(trackController->GetRacerProgress(id));
    t.SetLocalPosition(p);
  }
}

// The marker is hidden but keeps its slot, because ids serve as indices into the list. An id with
// no marker is still taken out of `activeRacers`, and removing it twice changes nothing more.
void RaceProgressBar::RemoveRacer(int id) {
  if (id >= 0 && id < static_cast<int>(racerIndicators.size()) && racerIndicators[static_cast<size_t>(id)]) {
    racerIndicators[static_cast<size_t>(id)]->SetActive(false);
  }
  activeRacers.erase(std::remove(activeRacers.begin(), activeRacers.end(), id), activeRacers.end());
}

void PositionDisplay::DeclareType() {

  // The scales and the animation state are left out, as Init and Set fill them at run time.
  engine::Reflect<PositionDisplay>("PositionDisplay")
      .Base<engine::Behaviour>()
      .Field("display", &PositionDisplay::display)
      .Field("time", &PositionDisplay::time);
}

void LapDisplay::DeclareType() {
  engine::Reflect<LapDisplay>("LapDisplay").Base<engine::Behaviour>().Field("display", &LapDisplay::display);
}

void BestLapTimeDisplay::DeclareType() {
  engine::Reflect<BestLapTimeDisplay>("BestLapTimeDisplay").Base<engine::Behaviour>().Field("display", &BestLapTimeDisplay::display);
}

void TimeDisplay::DeclareType() {
  engine::Reflect<TimeDisplay>("TimeDisplay")
      .Base<engine::Behaviour>()
      .Field("timeDisplay", &TimeDisplay::timeDisplay)
      .Field("bestLapTimeDisplay", &TimeDisplay::bestLapTimeDisplay)
      .Field("canShowBestTime", &TimeDisplay::canShowBestTime);
}

void SpeedDisplay::DeclareType() {
  // The target and the speed factor are not declared; they come from SetTarget.
  engine::Reflect<SpeedDisplay>("SpeedDisplay")
      .Base<engine::Behaviour>()
      .Field("display", &SpeedDisplay::display)
      .Field("unitsDisplay", &SpeedDisplay::unitsDisplay);
}

void HitpointDisplay::DeclareType() {
  engine::Reflect<HitpointDisplay>("HitpointDisplay").Base<engine::Behaviour>().Field("display", &HitpointDisplay::display);
}

void CollectedGoldDisplay::DeclareType() {
  engine::Reflect<CollectedGoldDisplay>("CollectedGoldDisplay")
      .Base<engine::Behaviour>()
      .Field("display", &CollectedGoldDisplay::display);
}

void WrongWayDisplay::DeclareType() {
  engine::Reflect<WrongWayDisplay>("WrongWayDisplay")
      .Base<engine::Behaviour>()
      .Field("display", &WrongWayDisplay::display)
      .Method("Tick", &WrongWayDisplay::Tick);
}

void RaceProgressBar::DeclareType() {
  engine::Reflect<RaceProgressBar>("RaceProgressBar")
      .Base<engine::Behaviour>()
      .Field("xMin", &RaceProgressBar::xMin)
      .Field("xMax", &RaceProgressBar::xMax)
      .Field("racerIndicators", &RaceProgressBar::racerIndicators);
}
