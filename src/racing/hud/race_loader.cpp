/*
 * Runs the loading screen from spawn to removal. LoadCurrentRace spawns it and calls Init, which
 * fills the texts and picture and ends in Show; Show starts the slide and fade and schedules
 * ShowFinished, which starts the Load routine. Load drives the bar from the scene operation and
 * fires LoadingFinishedEvent, after which the screen stays up until Hide is called. Hide is also
 * the way out when the track fails to load. The race and map pointers are taken once in Init, and
 * the map is null whenever the race is.
 */
#include "racing/hud/race_loader.h"

#include <algorithm>

#include "core/app/device.h"
#include "core/extensions/creation_helper.h"
#include "core/extensions/script_extensions.h"
#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/options.h"
#include "data/race_data.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/enum_field.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/time/game_time.h"
#include "data/sprite_manager.h"

engine::Ref<RaceLoader> RaceLoader::instance;
EventExtensions::EventDelegate RaceLoader::LoadingFinishedEvent;
EventExtensions::EventDelegate RaceLoader::HidingFinishedEvent;

namespace {
// The two events are static and outlive each loader, so their handlers are dropped here when the
// global state is reset.
const engine::GlobalState::SignUp reset([] {
  RaceLoader::LoadingFinishedEvent.Clear();
  RaceLoader::HidingFinishedEvent.Clear();
});
}  // namespace

namespace {

constexpr const char* kFallbackScene = "TrackTest";

// Shared by ReadField and WriteField, so a changed name no longer matches data saved under the old
// one.
constexpr engine::EnumName<RaceLoader::Splash::SplashEdgeSnap> kEdgeSnapNames[] = {
    {RaceLoader::Splash::SplashEdgeSnap::None, "None"},
    {RaceLoader::Splash::SplashEdgeSnap::Left, "Left"},
    {RaceLoader::Splash::SplashEdgeSnap::Right, "Right"},
};

void SetText(const engine::Ref<engine::TextMesh>& display, std::string text) {
  if (display) display->text = std::move(text);
}

}  // namespace

// Returns null when the spawn fails, but the scene load has been started by then, so a caller must
// not start another.
RaceLoader* RaceLoader::LoadCurrentRace() {
  auto* loader = CreationHelper::Spawn<RaceLoader>(templatePath, spawnPosition);
  if (!loader) {
    // Without its screen the race must still start: the race controller goes straight on when
    // there is no loading screen.
    const std::string scene = RaceData::current ? RaceData::current->GetTrackSceneName() : kFallbackScene;
    engine::Log::Error(engine::Str("[RaceLoader] No loading screen from \"", templatePath, "\"; loading \"",
                                   scene, "\" without it"));
    engine::SceneManager::Get().LoadSceneAsync(scene, true);
    return nullptr;
  }
  instance.Reset(loader);
  loader->Init();
  return loader;
}

bool RaceLoader::IsVisible() { return instance && instance->isVisible; }

// Expects no failure: a value that matches no case falls through to the last line.
std::string RaceLoader::GetInstructionsForRace(RaceType type) {
  switch (type) {
    case RaceType::Classic: return "Get to the finish line first";
    case RaceType::Duel: return "Race or destroy the opponent";
    case RaceType::Checkpoints: return "Go through the checkpoints";
    case RaceType::Destruction: return "There can be only one";
    case RaceType::Elimination: return "Don't be last when timer reaches 0";
  }
  return "Alea iacta est";
}

// A count of 9 gives "9", while 10 gives " - ".
std::string RaceLoader::LapsText(int laps) { return laps <= maxShownLaps ? std::to_string(laps) : " - "; }

// Nothing in this class calls Init on creation; whoever spawns the screen must. It also sets the
// instance itself, so it works without LoadCurrentRace.
void RaceLoader::Init() {
  instance.Reset(this);
  raceData = RaceData::current.get();
  mapData = raceData ? raceData->map : nullptr;
  if (!raceData) engine::Log::Warning(engine::Str("[RaceLoader] No race description; loading \"", kFallbackScene, "\""));

  if (auto* audio = GetComponent<engine::AudioSource>()) audio->SetVolume(Options::SoundVolume());
  // The full size has to be read before SetBarProgress(0) squeezes the bar to zero width, since
  // every later width is a fraction of it.
  if (barTransform) initialBarSize = barTransform->transform().LocalScale();
  SetBarProgress(0.0f);
  // Must come before Load runs, or the scene change would take the screen and its routine away.
  gameObject().SetPersistent();
  ChooseSplash();
  PlayJingle();
  ShowTexts();
  ShowGoal();
  Show();
}

// Scales the width from the stored full size, not from the current one, so calls do not compound:
// a full width of 2 at progress 0.25 gives 0.5. The value is clamped and kept even when there is
// no bar object, so BarProgress() still answers.
void RaceLoader::SetBarProgress(float progress) {
  barProgress = std::clamp(progress, 0.0f, 1.0f);
  if (!barTransform) return;
  engine::Vector3 scale = initialBarSize;
  scale.x = initialBarSize.x * barProgress;
  barTransform->transform().SetLocalScale(scale);
}

void RaceLoader::ChooseSplash() {
  if (splashes.empty()) return;
  // Stored before the picture is checked, so SplashIndex() reports the choice even without a
  // picture display.
  splashIndex = engine::Random::Shared().Range(0, static_cast<int>(splashes.size()));
  const Splash& splash = splashes[static_cast<size_t>(splashIndex)];
  if (!picDisplay) return;
  picDisplay->sprite = splash.sprite;
  // Keeps the snapped edge of the picture on the screen's edge when the screen is wider or
  // narrower than the picture.
  float shift = 0.0f;
  // The two edges shift by opposite amounts. With a UI range of 2.0 and the picture at about 1.78,
  // Left moves it by -0.22 and Right by +0.22; at exactly 16:9 both are 0.
  if (splash.edgeSnap == Splash::SplashEdgeSnap::Left) shift = pictureAspect - Device::UIRange();
  if (splash.edgeSnap == Splash::SplashEdgeSnap::Right) shift = Device::UIRange() - pictureAspect;
  engine::Transform& picture = picDisplay->transform();
  engine::Vector3 position = picture.LocalPosition();
  position.x += shift;
  picture.SetLocalPosition(position);
}

// Relies on Init having set the volume on the same audio source. A missing source, an empty list
// or a clip that does not load leaves the screen silent and the race start goes on.
void RaceLoader::PlayJingle() {
  auto* audio = GetComponent<engine::AudioSource>();
  if (!audio || audioClips.empty()) return;
  const std::string& path = audioClips[static_cast<size_t>(
      engine::Random::Shared().Range(0, static_cast<int>(audioClips.size())))];
  auto clip = engine::Resources::TryLoad<engine::AudioClip>(path);
  if (!clip) {
    engine::Log::Warning(engine::Str("[RaceLoader] No jingle \"", path, "\""));
    return;
  }
  audio->SetClip(std::move(clip));
  audio->Play();
}

void RaceLoader::ShowTexts() {
  if (!mapData) return;
  SetText(mapNameDisplay, mapData->displayName);
  SetText(mapLapsDisplay, LapsText(mapData->laps));
  SetText(modeDisplay, mapData->Parent() ? mapData->Parent()->GetDisplayName() : std::string());
  // raceData needs no check of its own, because mapData is only set from it.
  SetText(instructionDisplay, GetInstructionsForRace(raceData->raceType));
}

// Fills the trophy icon, the rewards still open and the collectable bonuses. The bonus figures are
// written even when no reward is left.
void RaceLoader::ShowGoal() {
  if (!mapData) return;
  if (positionIcon) {
    const SpriteManager* sprites = SpriteManager::Instance();
    positionIcon->sprite = sprites ? sprites->GetTrophyIcon(mapData->goal.GetTrophy()) : nullptr;
  }
  const Reward reward = mapData->goal.GetTotalNotEarnedReward();
  // With nothing left to earn the whole group is hidden, so its texts need no new values.
  if (rewardsGroup) rewardsGroup->SetActive(!reward.IsEmpty());
  if (!reward.IsEmpty()) {
    SetText(rewardGoldDisplay, std::to_string(reward.Gold()));
    SetText(rewardVipDisplay, std::to_string(reward.Vip()));
    SetText(rewardXPDisplay, std::to_string(reward.Exp()));
  }
  SetText(bonusGoldDisplay, std::to_string(mapData->GetCollectableGold()));
  SetText(bonusHPDisplay, std::to_string(mapData->GetCollectableHitPoints()));
  SetText(bonusXPDisplay, std::to_string(mapData->GetCollectableExp()));
}

// Puts everything in its starting pose and sets three timings going: the panels slide for 1
// second, the picture fades for 1 second and loading begins after 1.2, once both have had time to
// end.
void RaceLoader::Show() {
  if (topGroup) {
    engine::Transform& top = topGroup->transform();
    // Only Y is animated. The top panel goes from 4 down to 0.75 and the bottom one mirrors it,
    // from -4 up to -0.75.
    top.SetLocalPosition({top.LocalPosition().x, panelStartY, top.LocalPosition().z});
    engine::Tween::MoveLocalY(*topGroup, panelShownY, panelSlideTime);
  }
  if (botGroup) {
    engine::Transform& bot = botGroup->transform();
    bot.SetLocalPosition({bot.LocalPosition().x, -panelStartY, bot.LocalPosition().z});
    engine::Tween::MoveLocalY(*botGroup, -panelShownY, panelSlideTime);
  }
  if (picDisplay) {
    // Keeps the picture's own tint and clears only the alpha, which Update then raises.
    fadeColor = picDisplay->color;
    fadeColor.a = 0.0f;
    picDisplay->color = fadeColor;
  }
  currentFadeInTime = fadeInTime;
  fading = true;
  gameObject().SetActive(true);
  ScriptExtensions::Reinvoke(this, &RaceLoader::ShowFinished, showTime);
}

void RaceLoader::Update() {
  if (!fading) return;
  currentFadeInTime -= engine::Time::DeltaTime();
  // With 0.25 seconds left the alpha is 0.75. The last step sets exactly 1, because a long frame
  // can take the remaining time below zero and the formula would then pass 1.
  fadeColor.a = currentFadeInTime <= 0.0f ? 1.0f : 1.0f - currentFadeInTime / fadeInTime;
  if (picDisplay) picDisplay->color = fadeColor;
  if (currentFadeInTime <= 0.0f) fading = false;
}

void RaceLoader::ShowFinished() { ScriptExtensions::StartRoutine(this, &RaceLoader::Load); }

// A routine that gives up one frame per pass. The scene name is a local copy, so it stays valid
// across the waits and for the error message.
engine::Routine RaceLoader::Load() {
  const std::string scene = raceData ? raceData->GetTrackSceneName() : std::string(kFallbackScene);
  auto operation = engine::SceneManager::Get().LoadSceneAsync(scene, true);
  // The progress reaches 1 only once the track scene is the active one.
  while (operation->Progress() < 1.0f) {
    // Checked inside the loop, where progress is still below 1, so being done here means failure.
    // LoadingFinishedEvent is not fired on this path; listeners get only HidingFinishedEvent.
    if (operation->IsDone()) {
      // A failed load never reaches 1; waiting on would keep the screen up for ever.
      engine::Log::Error(engine::Str("[RaceLoader] The track scene \"", scene, "\" did not load"));
      Hide();
      co_return;
    }
    SetBarProgress(operation->Progress());
    co_await engine::NextFrame();
  }
  SetBarProgress(1.0f);
  // The track scene already runs during the extra second; its race controller waits for the
  // event.
  float extra = extraLoadingTime;
  // The frame in which the load completed already counts towards the second. With frames of 0.25
  // seconds the fourth pass reaches 0 and leaves the loop after three waits.
  for (;;) {
    extra -= engine::Time::DeltaTime();
    if (extra <= 0.0f) break;
    co_await engine::NextFrame();
  }
  // Set before the event, so a handler that reads it sees true.
  isLoaded = true;
  EventExtensions::Fire(LoadingFinishedEvent);
}

void RaceLoader::Hide() {
  // Fired before the destroy call, so handlers run while the screen still exists.
  EventExtensions::Fire(HidingFinishedEvent);
  engine::Destroy(&gameObject());
}

// Reads into a local splash and assigns it only at the end, so a failure leaves the caller's value
// untouched. Missing keys are accepted and keep the defaults, no sprite and None; an unknown edge
// name is an error.
bool ReadField(const engine::Json& json, RaceLoader::Splash& value, engine::LoadContext& context) {
  if (!json.is_object()) return false;
  RaceLoader::Splash splash;
  if (auto it = json.find("sprite"); it != json.end()) {
    using engine::ReadField;
    if (!ReadField(*it, splash.sprite, context)) return false;
  }
  if (auto it = json.find("edgeSnap"); it != json.end()) {
    if (!engine::ReadEnumField(*it, splash.edgeSnap, kEdgeSnapNames)) {
      context.Error("unknown edgeSnap");
      return false;
    }
  }
  value = std::move(splash);
  return true;
}

engine::Json WriteField(const RaceLoader::Splash& value, engine::SaveContext& context) {
  using engine::WriteField;
  return engine::Json{{"sprite", WriteField(value.sprite, context)},
                      {"edgeSnap", engine::WriteEnumField(value.edgeSnap, kEdgeSnapNames)}};
}

// Registers the scene references and content lists. Running state such as raceData and barProgress
// is left out; Init sets it.
void RaceLoader::DeclareType() {

  engine::Reflect<RaceLoader>("RaceLoader")
      .Base<engine::Behaviour>()
      .Field("topGroup", &RaceLoader::topGroup)
      .Field("botGroup", &RaceLoader::botGroup)
      .Field("mapNameDisplay", &RaceLoader::mapNameDisplay)
      .Field("mapLapsDisplay", &RaceLoader::mapLapsDisplay)
      .Field("modeDisplay", &RaceLoader::modeDisplay)
      .Field("instructionDisplay", &RaceLoader::instructionDisplay)
      .Field("positionIcon", &RaceLoader::positionIcon)
      .Field("rewardsGroup", &RaceLoader::rewardsGroup)
      .Field("rewardGoldDisplay", &RaceLoader::rewardGoldDisplay)
      .Field("rewardXPDisplay", &RaceLoader::rewardXPDisplay)
      .Field("rewardVipDisplay", &RaceLoader::rewardVipDisplay)
      .Field("bonusGoldDisplay", &RaceLoader::bonusGoldDisplay)
      .Field("bonusXPDisplay", &RaceLoader::bonusXPDisplay)
      .Field("bonusHPDisplay", &RaceLoader::bonusHPDisplay)
      .Field("picDisplay", &RaceLoader::picDisplay)
      .Field("audioClips", &RaceLoader::audioClips)
      .Field("splashes", &RaceLoader::splashes)
      .Field("isVisible", &RaceLoader::isVisible)
      .Field("barTransform", &RaceLoader::barTransform)
      .Method("ShowFinished", &RaceLoader::ShowFinished)
      .Routine("Load", &RaceLoader::Load);
}
