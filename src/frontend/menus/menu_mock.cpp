/*
 * Draws a debug race launcher anew in each Update: track buttons down the left edge, a test track
 * at the bottom and the racer count beside them. A press sets a debug race for the current
 * `players`, then loads the scene. Once RaceData reports the current race finished, the same pass
 * also draws its results.
 */
#include "frontend/menus/menu_mock.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>

#include "data/race_data.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/debug_gui.h"
#include "platform/render/rect.h"
#include "platform/render/screen.h"
#include "platform/scenes/scene_manager.h"

namespace {

constexpr int kMinPlayers = 1;
constexpr int kMaxPlayers = 6;

// The captions of the first three buttons are no scene names; these are the tracks they start.
struct TrackButton {
  const char* caption;
  const char* scene;
};
constexpr TrackButton kTrackButtons[] = {
    {"Track1", "city_velmo"},
    {"Track2", "city_velmo_map2"},
    {"Track3", "Velmo_map_3"},
};
constexpr TrackButton kTestTrackButton{"TrackTest", "TrackTest"};

// Shortest text that reads back as the same float ("12.5", "3").
std::string PlainNumber(float value) {
  char text[32];
  // to_chars writes no terminating null, so the string is built from the range up to `end`.
  const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
  return std::string(text, end);
}

}  // namespace

void MenuMock::OnCreate() {
  // The screen is measured once, as 10 columns by 7 rows: 1000 by 700 gives cells of 100 by 100,
  // with the test button's top at 600.
  buttonWidth = static_cast<float>(engine::Screen::Width()) / 10.0f;
  buttonHeight = static_cast<float>(engine::Screen::Height()) / 7.0f;
}

void MenuMock::Update() {
  using engine::DebugGui;
  using engine::Rect;
  for (int row = 0; row < static_cast<int>(std::size(kTrackButtons)); ++row) {
    const TrackButton& button = kTrackButtons[row];
    if (DebugGui::Button(Rect{0, row * buttonHeight, buttonWidth, buttonHeight}, button.caption))
      StartRace(button.scene);
  }
  const float bottom = static_cast<float>(engine::Screen::Height()) - buttonHeight;
  if (DebugGui::Button(Rect{0, bottom, buttonWidth, buttonHeight}, kTestTrackButton.caption))
    StartRace(kTestTrackButton.scene);
  const std::string entry = DebugGui::TextField(Rect{buttonWidth, 0, buttonWidth, buttonHeight}, playersString);
  // Only a changed text goes through the rule; after a rejected edit the next pass draws the old
  // text again.
  if (entry != playersString) EnterPlayers(entry);
  if (RaceData::IsCurrentFinished()) DrawResults();
}

void MenuMock::EnterPlayers(std::string_view entry) {
  if (entry.empty()) {
    // `players` keeps its last count, so a race started with an empty field still uses it.
    playersString.clear();
    return;
  }
  long long value = 0;
  const char* first = entry.data();
  const char* last = first + entry.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // The whole entry must be a number: "4x" stops at the x and is dropped, while an overlong number
  // is read to its end and goes on.
  if (end != last) return;
  if (error == std::errc::result_out_of_range) {
    // On overflow from_chars leaves `value` at 0, so the sign picks the limit: twenty nines end as
    // 6, or as 1 with a minus in front.
    value = entry.front() == '-' ? LLONG_MIN : LLONG_MAX;
  } else if (error != std::errc{}) {
    return;
  }
  // Clamping comes before the narrowing to int; otherwise 4294967298 would typically wrap to 2
  // instead of giving 6.
  players = static_cast<int>(std::clamp<long long>(value, kMinPlayers, kMaxPlayers));
  playersString = std::to_string(players);
}

void MenuMock::CreateRaceData() { RaceData::SetDebugRace(players); }

void MenuMock::StartRace(const char* scene) {
  CreateRaceData();
  engine::SceneManager::Get().LoadScene(scene);
}

void MenuMock::DrawResults() {
  const RaceData& race = *RaceData::current;
  const float left = static_cast<float>(engine::Screen::Width()) / 2.0f;
  for (size_t place = 0; place < race.racerResults.size(); ++place) {
    const RaceResult& result = race.racerResults[place];
    // A result whose racerID is outside the racer list still gets its box, with an empty name.
    const bool known = result.racerID >= 0 && result.racerID < race.RacerCount();
    const std::string name = known ? race.racers[static_cast<size_t>(result.racerID)].name : std::string();
    engine::DebugGui::Box(
        engine::Rect{left, static_cast<float>(place) * buttonHeight, buttonWidth, buttonHeight},
        name + "\n" + PlainNumber(result.time) + "\n" + (result.cancelled ? "YES" : "NO"));
  }
}

void MenuMock::DeclareType() {
  engine::Reflect<MenuMock>("MenuMock")
      .Base<engine::Behaviour>()
      .Field("buttonWidth", &MenuMock::buttonWidth)
      .Field("buttonHeight", &MenuMock::buttonHeight)
      .Field("players", &MenuMock::players)
      .Field("playersString", &MenuMock::playersString)
      .Method("CreateRaceData", &MenuMock::CreateRaceData);
}
