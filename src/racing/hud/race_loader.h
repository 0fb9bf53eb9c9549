#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/extensions/event_extensions.h"
#include "data/race_types.h"
#include "platform/math/vector_math.h"
#include "platform/reflect/field_codec.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "platform/schedule/routine.h"

class MapData;
class RaceData;

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// The loading screen between the menu and a race: the map's name, laps, mode, an instruction
// for the race type, the trophy already won and the rewards still to earn over a splash
// picture. It survives the scene change, loads the track scene of the current race
// asynchronously while its bar fills, waits one more second and then tells the race
// controller, which hides and removes it before the race begins.
class RaceLoader : public engine::Behaviour {
 public:
  static void DeclareType();

  struct Splash {
    // Which edge of the picture stays on the screen's edge when the screen is not 16:9.
    enum class SplashEdgeSnap { None = 0, Left = 1, Right = 2 };

    std::shared_ptr<engine::Sprite> sprite;
    SplashEdgeSnap edgeSnap = SplashEdgeSnap::None;
  };

  static constexpr const char* templatePath = "Prefabs/RaceLoader";
  // Where the screen is made, out of the way of the menu and the track.
  static inline const engine::Vector3 spawnPosition{0.0f, 0.0f, -20.0f};
  // The splash pictures are drawn for a 16:9 screen.
  static constexpr float pictureAspect = 16.0f / 9.0f;
  static constexpr float showTime = 1.2f;
  static constexpr float panelSlideTime = 1.0f;
  static constexpr float panelStartY = 4.0f;
  static constexpr float panelShownY = 0.75f;
  static constexpr float extraLoadingTime = 1.0f;
  // Lap counts above this do not fit the display.
  static constexpr int maxShownLaps = 9;

  static engine::Ref<RaceLoader> instance;
  // Raised once, when the track scene is loaded and the extra second has passed.
  static EventExtensions::EventDelegate LoadingFinishedEvent;
  // Raised when the screen hides, just before it is removed.
  static EventExtensions::EventDelegate HidingFinishedEvent;

  engine::Ref<engine::GameObject> topGroup;
  engine::Ref<engine::GameObject> botGroup;
  engine::Ref<engine::TextMesh> mapNameDisplay;
  engine::Ref<engine::TextMesh> mapLapsDisplay;
  engine::Ref<engine::TextMesh> modeDisplay;
  engine::Ref<engine::TextMesh> instructionDisplay;
  engine::Ref<engine::SpriteRenderer> positionIcon;
  engine::Ref<engine::GameObject> rewardsGroup;
  engine::Ref<engine::TextMesh> rewardGoldDisplay;
  engine::Ref<engine::TextMesh> rewardXPDisplay;
  engine::Ref<engine::TextMesh> rewardVipDisplay;
  engine::Ref<engine::TextMesh> bonusGoldDisplay;
  engine::Ref<engine::TextMesh> bonusXPDisplay;
  engine::Ref<engine::TextMesh> bonusHPDisplay;
  engine::Ref<engine::SpriteRenderer> picDisplay;
  bool isLoaded = false;
  // The jingles' clip paths. They are loaded when one plays, so that a missing one costs a log
  // line rather than the whole screen.
  std::vector<std::string> audioClips;
  std::vector<Splash> splashes;
  bool isVisible = false;
  engine::Ref<engine::GameObject> barTransform;

  // The menu's race start: makes the screen for RaceData::current and sets it going. None when
  // the template cannot be made.
  static RaceLoader* LoadCurrentRace();
  static bool IsVisible();
  static std::string GetInstructionsForRace(RaceType type);
  // The lap count as the screen shows it.
  static std::string LapsText(int laps);

  // Becomes the loading screen of the current race and starts loading once it has shown.
  void Init();
  void ShowFinished();
  engine::Routine Load();
  // Raises HidingFinishedEvent and removes the screen at once.
  void Hide();

  void Update() override;

  // 0..1, as the bar shows it.
  float BarProgress() const { return barProgress; }
  // The splash shown, -1 before Init or without splashes.
  int SplashIndex() const { return splashIndex; }

 private:
  void SetBarProgress(float progress);
  void ChooseSplash();
  void PlayJingle();
  void ShowTexts();
  void ShowGoal();
  void Show();

  RaceData* raceData = nullptr;
  MapData* mapData = nullptr;
  static constexpr float fadeInTime = 1.0f;
  float currentFadeInTime = fadeInTime;
  bool fading = false;
  engine::Color fadeColor = engine::Color::White();
  engine::Vector3 initialBarSize{1.0f};
  float barProgress = 0.0f;
  int splashIndex = -1;
};

bool ReadField(const engine::Json& json, RaceLoader::Splash& value, engine::LoadContext& context);
engine::Json WriteField(const RaceLoader::Splash& value, engine::SaveContext& context);
