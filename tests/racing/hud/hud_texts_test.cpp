/*
 * Checks the HUD's small displays one at a time, with no race around them. Display builds an
 * object and wires its text mesh; the test then feeds values through Init, Set, SetTarget or
 * AddCollected and reads the text, scale or colour back. Cars and drivetrains are disabled
 * components whose fields the tests write by hand, and displays that follow a target are brought
 * up to date by calling Refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/options.h"
#include "hud_test_support.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/world.h"
#include "racing/hud/hud_displays.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"

namespace hud_test {
namespace {

// The pointer to member says which field of T receives the mesh. It is filled right after T is
// added, so Init and the first frame find it set. The object belongs to the scene, not to the
// caller.
template <typename T>
T* Display(const char* name, engine::Ref<engine::TextMesh> T::*field) {
  engine::GameObject* object = engine::GameObject::Create(name);
  auto* mesh = object->AddComponent<engine::TextMesh>();
  auto* display = object->AddComponent<T>();
  display->*field = mesh;
  return display;
}

std::string Text(const engine::Ref<engine::TextMesh>& mesh) { return mesh ? mesh->text : "<none>"; }

TEST_F(HudTest, PositionsShowAsOrdinalsAndTheLastPlaceFirst) {
  PositionDisplay* position = Display<PositionDisplay>("Position", &PositionDisplay::display);
  position->Init(4);
  EXPECT_EQ(Text(position->display), "4th") << "the last place shows until a position arrives";

  // Positions count from 0. 10, 11 and 12 guard the teens, which take "th" despite ending in 1, 2
  // and 3, and 110 does the same past one hundred, as 111 ends in 11. Positions beyond the four
  // racers given to Init are accepted too.
  const struct {
    int position;
    const char* text;
  } cases[] = {{0, "1st"}, {1, "2nd"}, {2, "3rd"}, {3, "4th"}, {10, "11th"}, {11, "12th"},
               {12, "13th"}, {20, "21st"}, {21, "22nd"}, {22, "23rd"}, {110, "111th"}};
  for (const auto& c : cases) {
    position->Set(c.position);
    EXPECT_EQ(Text(position->display), c.text) << "position " << c.position;
  }
}

TEST_F(HudTest, APositionChangePopsOnceAndEasesBackInHalfASecond) {
  PositionDisplay* position = Display<PositionDisplay>("Position", &PositionDisplay::display);
  // A resting size other than 1 tells a pop that multiplies the object's own scale (2.0 x 1.2 =
  // 2.4) from one that sets a fixed size.
  position->transform().SetLocalScale(engine::Vector3(2.0f));
  position->Init(4);

  position->Set(3);
  EXPECT_FLOAT_EQ(position->transform().LocalScale().x, 2.4f) << "jumps to 1.2x";
  Seconds(0.25f);
  const float halfway = position->transform().LocalScale().x;
  EXPECT_GT(halfway, 2.0f);
  EXPECT_LT(halfway, 2.4f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(position->transform().LocalScale().x, 2.0f);
  EXPECT_FALSE(position->animating);

  // The same position every frame must not pop again.
  for (int i = 0; i < 10; ++i) {
    position->Set(3);
    Frames(1);
    EXPECT_FLOAT_EQ(position->transform().LocalScale().x, 2.0f) << "frame " << i;
  }
  EXPECT_EQ(position->currentPosition, 3);
}

TEST_F(HudTest, EasingCurvesMeetTheirEnds) {
  EXPECT_FLOAT_EQ(PositionDisplay::EaseInSine(1.2f, 1.0f, 0.0f), 1.2f);
  EXPECT_NEAR(PositionDisplay::EaseInSine(1.2f, 1.0f, 1.0f), 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(PositionDisplay::EaseInBack(0.0f, 1.0f, 1.0f), 1.0f);
  EXPECT_LT(PositionDisplay::EaseInBack(0.0f, 1.0f, 0.3f), 0.0f) << "pulls back first";
  EXPECT_FLOAT_EQ(PositionDisplay::EaseInCirc(0.0f, 1.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(PositionDisplay::EaseInCirc(0.0f, 1.0f, 0.0f), 0.0f);
}

TEST_F(HudTest, LapTextCountsFromOneAndChangesOnlyOnANewLap) {
  LapDisplay* lap = Display<LapDisplay>("Lap", &LapDisplay::display);
  lap->Init(3);
  EXPECT_EQ(Text(lap->display), "Lap: 1/3");

  // The rows run in order on one display, so each builds on the lap before it. Laps count from 0:
  // lap 1 of 3 reads "2/3". Repeating lap 1 does nothing unless forced, and then it pops with the
  // same text.
  const struct {
    int lap;
    bool force;
    const char* text;
    bool pops;
  } cases[] = {{0, false, "Lap: 1/3", false}, {1, false, "Lap: 2/3", true}, {1, false, "Lap: 2/3", false},
               {1, true, "Lap: 2/3", true},   {2, false, "Lap: 3/3", true}};
  for (const auto& c : cases) {
    // Lets the previous pop run out, so a size above 1.01 one frame after Set belongs to this row
    // alone.
    Seconds(1.0f);
    lap->Set(c.lap, c.force);
    EXPECT_EQ(Text(lap->display), c.text) << "lap " << c.lap;
    Frames(1);
    EXPECT_EQ(lap->transform().LocalScale().x > 1.01f, c.pops) << "lap " << c.lap << " force " << c.force;
  }
  // Pops one after another end on the resting size, not on a growing one.
  lap->Set(0, true);
  Frames(3);
  lap->Set(1, true);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(lap->transform().LocalScale().x, 1.0f);
}

TEST_F(HudTest, SpeedShowsInTheChosenUnitsAndSettlesOnTheCarsSpeed) {
  // MPH is 0.62 of KPH: 200 x 0.62 = 124. For 7.3 the expected 44 fits truncating 36.5 to 36
  // before converting: 36 x 2 x 0.62 = 44.6. Truncating only at the end would give 45.
  const struct {
    SpeedDisplayUnits units;
    const char* unitText;
    float carSpeed;  // the vehicle model's speed; shown x5, truncated
    int settled;
  } cases[] = {{SpeedDisplayUnits::KPH, "KMH", 20.0f, 200}, {SpeedDisplayUnits::MPH, "MPH", 20.0f, 124},
               {SpeedDisplayUnits::KPH, "KMH", 0.0f, 0},     {SpeedDisplayUnits::MPH, "MPH", 7.3f, 44}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unitText + std::string(" ") + std::to_string(c.carSpeed));
    Options::SetSpeedUnits(c.units);
    engine::GameObject* car = engine::GameObject::Create("Car");
    auto* dt = car->AddComponent<Drivetrain>();
    dt->SetEnabled(false);
    SpeedDisplay* speed = Display<SpeedDisplay>("Speed", &SpeedDisplay::display);
    speed->unitsDisplay = speed->gameObject().AddComponent<engine::TextMesh>();
    // Also covers the unit text on its own mesh.
    engine::GameObject* units = engine::GameObject::Create("Units");
    speed->unitsDisplay = units->AddComponent<engine::TextMesh>();

    speed->SetTarget(dt);
    EXPECT_EQ(Text(speed->unitsDisplay), c.unitText);
    EXPECT_EQ(Text(speed->display), "0");

    // Set only after SetTarget, so the display starts at 0 and has to climb.
    dt->veloAbs = c.carSpeed;
    int shown = 0;
    int previous = 0;
    int reachedAt = -1;
    for (int frame = 0; frame < 600; ++frame) {
      engine::FrameLoop::RunFrames(1);
      speed->Refresh();
      shown = std::stoi(Text(speed->display));
      EXPECT_GE(shown, previous) << "a rising speed never drops back, frame " << frame;
      EXPECT_LE(shown, c.settled) << "never above the car's speed, frame " << frame;
      previous = shown;
      if (shown == c.settled && reachedAt < 0) reachedAt = frame;
    }
    EXPECT_EQ(shown, c.settled) << "reaches the car's speed";
    // Easing by 2 x delta leaves a gap under one unit after about 2.6 s from 200; that last
    // unit snaps instead of creeping on for as long again.
    EXPECT_LE(reachedAt, 180) << "settles within three seconds";

    dt->forcedStop = true;
    // No frames run between these calls, so the fall to 0 comes from Refresh alone.
    for (int frame = 0; frame < 600; ++frame) speed->Refresh();
    EXPECT_EQ(Text(speed->display), "0") << "a held car reads 0";
    engine::World::Get().Destroy(car);
    engine::World::Get().Destroy(&speed->gameObject());
    engine::World::Get().Destroy(units);
    Frames(1);
  }
  // The chosen units are static and would carry over into later tests.
  Options::SetSpeedUnits(SpeedDisplayUnits::KPH);
}

TEST_F(HudTest, HitPointsAndGoldShowTheirCounts) {
  engine::GameObject* carObject = engine::GameObject::Create("Car");
  auto* car = carObject->AddComponent<Car>();
  car->SetEnabled(false);
  car->maxHitPoints = 10;
  car->hitPoints = 10;
  HitpointDisplay* hp = Display<HitpointDisplay>("HP", &HitpointDisplay::display);
  hp->SetTarget(car);
  EXPECT_EQ(Text(hp->display), "10/10");
  for (int points : {7, 7, 1, 0}) {
    car->hitPoints = points;
    hp->Refresh();
    EXPECT_EQ(Text(hp->display), std::to_string(points) + "/10");
  }
  // A lost target must neither be read nor blank the text: the count stays at the 0/10 left by the
  // loop.
  hp->SetTarget(nullptr);
  hp->Refresh();
  EXPECT_EQ(Text(hp->display), "0/10") << "a lost car leaves the last count";

  CollectedGoldDisplay* gold = Display<CollectedGoldDisplay>("Gold", &CollectedGoldDisplay::display);
  gold->Refresh();
  EXPECT_EQ(Text(gold->display), "0");
  const struct {
    int add;
    const char* text;
  } picks[] = {{5, "5"}, {10, "15"}, {0, "15"}, {250, "265"}};
  for (const auto& p : picks) {
    gold->AddCollected(p.add);
    EXPECT_EQ(Text(gold->display), p.text);
  }
}

TEST_F(HudTest, WrongWayBlinksBetweenFullAndHalfOpacityEverySecond) {
  WrongWayDisplay* wrongWay = Display<WrongWayDisplay>("WrongWay", &WrongWayDisplay::display);
  Frames(1);
  std::vector<float> alphas;
  for (int i = 0; i < 4; ++i) {
    Seconds(1.0f);
    alphas.push_back(wrongWay->display->color.a);
  }
  // Samples one second apart alternate, so a full blink takes two seconds. The exact comparison
  // holds because the opacity switches between two values and does not fade.
  EXPECT_EQ(alphas, (std::vector<float>{1.0f, 0.5f, 1.0f, 0.5f}));
  wrongWay->Toggle(false);
  EXPECT_FALSE(wrongWay->gameObject().ActiveSelf());
}

TEST_F(HudTest, TheProgressBarWithoutATrackHidesEveryMarkerAndIgnoresUnknownRacers) {
  engine::GameObject* barObject = engine::GameObject::Create("Progress");
  auto* bar = barObject->AddComponent<RaceProgressBar>();
  bar->xMin = -2;
  bar->xMax = 3;
  for (int i = 0; i < 3; ++i) bar->racerIndicators.emplace_back(engine::GameObject::Create("Marker"));
  // An empty slot among the markers has to be tolerated as well. Its index 3 is removed below,
  // along with one index before the list and one beyond it.
  bar->racerIndicators.emplace_back(nullptr);
  Frames(2);
  EXPECT_FLOAT_EQ(bar->length, 5.0f);
  EXPECT_EQ(bar->racerCount, 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(bar->racerIndicators[static_cast<size_t>(i)]->ActiveSelf()) << i;
  bar->RemoveRacer(-1);
  bar->RemoveRacer(3);
  bar->RemoveRacer(17);
  Frames(1);
}

}  // namespace
}  // namespace hud_test
