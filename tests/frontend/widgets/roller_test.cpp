/*
 * Drives the rolling strips of the menus at three levels: the roller's motion by direct calls, the
 * scroll list's layout and bounds, and a card button reached by scripted touches through the touch
 * controller. Rollers move only as frames pass, so the tests issue input, run frames and then read
 * currentCoord. Coordinates are in world units while fingers move in pixels, and a drag is divided
 * by the 1280 pixel screen width. The list tests add cards first and fit the bounds afterwards,
 * since the bounds depend on the length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/touch/stouch_scam_controller.h"
#include "frontend/menu_test_support.h"
#include "frontend/widgets/menu_input_gate.h"
#include "frontend/widgets/roller.h"
#include "frontend/widgets/roller_buttons.h"
#include "frontend/widgets/scroll_list.h"
#include "platform/physics/box_collider.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace menu_test {
namespace {

using engine::Vector2;
using engine::Vector3;

class RollerTest : public FrontendTest {
 protected:
  HorizontalRoller& MakeRoller(float start, float end) {
    auto* roller = engine::GameObject::Create("Strip")->AddComponent<HorizontalRoller>();
    roller->start = start;
    roller->end = end;
    return *roller;
  }
  // A flick of `pixels` to the right between two frames, then the finger lifts.
  static void Fling(Roller& roller, float pixels) {
    roller.Pressed(Vector2(100, 300));
    roller.Dragged(Vector2(100 + pixels, 300));
    roller.Released();
  }
};

TEST_F(RollerTest, AFlingCoastsSlowingByATenthEachFrameAndComesToRest) {
  HorizontalRoller& roller = MakeRoller(-100, 100);
  // The bounds at -100 and 100 are far out of reach, so damping alone ends this coast.
  Fling(roller, 64);  // 64 of 1280 pixels: 0.05 a frame
  float expected = 0.0f;
  float speed = 64.0f / 1280.0f;
  int frames = 0;
  // Replays the coast in the roller's own order: move by the full speed first, then damp. The
  // steps run 0.05, 0.045, 0.0405 and so on, so the sum stays below 0.5. Damping before moving
  // would lose the first 0.05.
  while (std::fabs(speed) >= roller.speedSleepTreshold) {
    expected += speed;
    speed *= Roller::freeDamping;
    ++frames;
  }
  // The few extra frames let the roller notice that its speed is under the threshold, zero it and
  // disable itself.
  Frames(frames + 5);
  EXPECT_NEAR(roller.currentCoord, expected, 1e-4f);
  EXPECT_EQ(roller.speed, 0.0f);
  EXPECT_FALSE(roller.Enabled()) << "a roller at rest sleeps";
  EXPECT_NEAR(roller.transform().LocalPosition().x, expected, 1e-4f);
}

TEST_F(RollerTest, AFlingStopsExactlyOnTheBoundItHits) {
  // 640 pixels give a speed of 0.5 a frame, beyond either bound in a single step. The roller must
  // land on the bound itself, hence the exact comparison, and drop its remaining speed.
  for (float pixels : {640.0f, -640.0f}) {
    HorizontalRoller& roller = MakeRoller(-0.3f, 0.2f);
    Fling(roller, pixels);
    Frames(60);
    EXPECT_EQ(roller.currentCoord, pixels > 0 ? 0.2f : -0.3f);
    EXPECT_EQ(roller.speed, 0.0f);
  }
}

TEST_F(RollerTest, AHeldRollerFollowsTheFingerAndAReversedOneMovesAgainstIt) {
  HorizontalRoller& forward = MakeRoller(-10, 10);
  HorizontalRoller& reversed = MakeRoller(-10, 10);
  reversed.reverse = true;
  for (Roller* roller : {static_cast<Roller*>(&forward), static_cast<Roller*>(&reversed)}) {
    roller->Pressed(Vector2(0, 0));
    // 128 of 1280 pixels is a shift of 0.1; the checks accept anything past 0.09 in the right
    // direction.
    roller->Dragged(Vector2(128, 0));
  }
  Frames(30);
  EXPECT_GT(forward.currentCoord, 0.09f);
  EXPECT_LT(reversed.currentCoord, -0.09f);
  EXPECT_TRUE(forward.Enabled()) << "a held roller stays awake at rest";
}

class ScrollListTest : public FrontendTest {
 protected:
  HorizontalScrollList& MakeList(int slots) {
    engine::GameObject* object = engine::GameObject::Create("List");
    auto* list = object->AddComponent<HorizontalScrollList>();
    for (int i = 0; i < slots; ++i) {
      engine::GameObject* slot = engine::GameObject::Create("Slot");
      slot->transform().SetParent(&object->transform(), false);
      // Slots stack downwards one unit apart, the first at y 0.5 and the second at -0.5; each is
      // one row of the list.
      slot->transform().SetLocalPosition(Vector3(0, 0.5f - i * 1.0f, 0));
      list->slots.emplace_back(slot);
    }
    list->elementLength = 1.0f;
    list->offset = 0.1f;
    // Init() comes last, once the slots, element length and offset it works with are in place.
    list->Init();
    return *list;
  }
  static engine::Transform& Card() { return engine::GameObject::Create("Card")->transform(); }
};

TEST_F(ScrollListTest, CardsFillTheRowsColumnAfterColumn) {
  HorizontalScrollList& list = MakeList(2);
  std::vector<engine::Transform*> cards;
  for (int i = 0; i < 5; ++i) {
    cards.push_back(&Card());
    list.AddElement(*cards.back());
  }
  // A column is filled from top to bottom before the next begins, and columns are elementLength +
  // offset = 1.1 apart.
  const Vector3 expected[] = {{0, 0.5f, 0}, {0, -0.5f, 0}, {1.1f, 0.5f, 0}, {1.1f, -0.5f, 0}, {2.2f, 0.5f, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(cards[i]->LocalPosition().x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(cards[i]->LocalPosition().y, expected[i].y, 1e-5f) << i;
    EXPECT_EQ(cards[i]->Parent(), &list.transform());
  }
  EXPECT_EQ(list.ColumnCount(), 3);
  // The length counts one offset before the first column and one after each: 0.1 + 3 * 1.1 = 3.4.
  EXPECT_NEAR(list.GetLength(), 0.1f + 3 * 1.1f, 1e-5f);

  list.Clear();
  EXPECT_EQ(list.elementCount, 0);
  // Without the slots going back, this card would land where the sixth one was due, at x 2.2,
  // instead of at 0.
  engine::Transform& again = Card();
  list.AddElement(again);
  EXPECT_NEAR(again.LocalPosition().x, 0.0f, 1e-5f) << "clearing puts the slots back";
}

TEST_F(ScrollListTest, ContentNarrowerThanTheScreenIsCentredAndCannotMove) {
  HorizontalScrollList& list = MakeList(2);
  for (int i = 0; i < 5; ++i) list.AddElement(Card());
  list.FitBoundsToLength();  // 3.4 wide on a 3.56 wide screen
  // The first card's centre sits 0.1 + 0.5 from the content's left end, so centring 3.4 units puts
  // it at -1.1. Equal start and end leave the list no room to roll.
  const float centred = 0.1f + 0.5f - 3.4f / 2.0f;
  EXPECT_NEAR(list.start, centred, 1e-5f);
  EXPECT_NEAR(list.end, centred, 1e-5f);
  EXPECT_NEAR(list.currentCoord, list.end, 1e-5f);

  // Eleven cards in two rows make six columns, 0.1 + 6 * 1.1 = 6.7 units, now wider than the
  // screen's 3.56.
  for (int i = 0; i < 6; ++i) list.AddElement(Card());  // 6 columns: 6.7 wide
  list.FitBoundsToLength();
  const float range = 1280.0f / 720.0f;
  EXPECT_NEAR(list.end, 0.1f + 0.5f - range, 1e-4f) << "the first card at the left edge";
  // Rolling left lowers the coordinate, so start is the smaller bound: end is about -1.178 and
  // start lies the overhang of 3.144 below it, at about -4.322.
  EXPECT_NEAR(list.start, list.end - (list.GetLength() - 2 * range), 1e-4f) << "the last at the right edge";
  list.FocusElement(3);
  // Two column steps below end give about -3.378, still above start, so the far bound plays no
  // part here.
  EXPECT_NEAR(list.currentCoord, list.end - 2 * 1.1f, 1e-4f);
}

TEST_F(ScrollListTest, AnEmptyListCountsNoColumnWithOneSlotAndOneWithMore) {
  // Both lists are empty, so the slot count alone decides the result; ColumnCount() cannot be used
  // to test for emptiness, while elementCount can.
  EXPECT_EQ(MakeList(1).ColumnCount(), 0);
  EXPECT_EQ(MakeList(2).ColumnCount(), 1);
}

// A card button under the menus' dispatcher, at depth 5 in front of a camera looking along +z.
class RollerButtonTest : public FrontendTest {
 protected:
  // Counts the calls that reach it through the button's control and methodToCall.
  class Receiver : public engine::Behaviour {
   public:
    int taps = 0;
    void Tapped() { ++taps; }
  };

  void SetUp() override {
    FrontendTest::SetUp();
    // The button names its method by a string, so the type and "Tapped" must be registered before
    // a tap can find them.
    engine::Reflect<Receiver>("RollerButtonTestReceiver").Base<engine::Behaviour>().Method("Tapped", &Receiver::Tapped);
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<engine::Camera>();
    engine::GameObject::Create("Touch")->AddComponent<STouchSCamController>();
    receiver = engine::GameObject::Create("Receiver")->AddComponent<Receiver>();
    roller = engine::GameObject::Create("Strip")->AddComponent<HorizontalRoller>();
    roller->start = -10;
    roller->end = 10;
    engine::GameObject* card = engine::GameObject::Create("Card");
    card->transform().SetPosition(Vector3(0, 0, 5));
    card->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2, 2, 0.1f));
    button = card->AddComponent<MenuRollerButton>();
    button->roller.Reset(roller);
    button->control.Reset(receiver);
    button->methodToCall = "Tapped";
    // Lets the new objects go through a frame before the camera is asked where the card appears on
    // the screen.
    Frames(1);
    const Vector3 p = camera->WorldToScreenPoint(Vector3(0, 0, 5));
    centre = Vector2(p.x, p.y);
  }

  engine::Camera* camera = nullptr;
  Receiver* receiver = nullptr;
  HorizontalRoller* roller = nullptr;
  MenuRollerButton* button = nullptr;
  Vector2 centre;
};

TEST_F(RollerButtonTest, ATapActsAndADragOrALongPressOnlyRolls) {
  struct Case {
    const char* name;
    float movePixels;
    float holdSeconds;
    bool acts;
  };
  const Case cases[] = {
      {"a still tap", 0.0f, 0.0f, true},
      {"a tap that trembles inside the dead zone", 8.0f, 0.1f, true},
      {"a drag past the dead zone", 30.0f, 0.1f, false},
      {"a press held for half a second", 0.0f, 0.55f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    receiver->taps = 0;
    // All cases share one roller and receiver, and the drag leaves the strip displaced, so each
    // case begins again from coordinate 0 with no taps counted.
    roller->MoveToStart();
    roller->currentCoord = 0.0f;
    Script().TouchDown(0, centre);
    Frames(1);
    // A still press sends no move event at all, which keeps it distinct from a tremble.
    if (c.movePixels > 0) {
      Script().TouchMove(0, centre + Vector2(c.movePixels, 0));
      Frames(1);
    }
    Seconds(c.holdSeconds);
    Script().TouchUp(0);
    Frames(2);
    EXPECT_EQ(receiver->taps, c.acts ? 1 : 0);
    // Picks out the 30 pixel drag; the 8 pixel tremble stays in the dead zone and is judged by its
    // tap alone.
    if (c.movePixels > 10) {
      EXPECT_GT(roller->currentCoord, 0.0f) << "the drag rolled the list";
    }
  }
}

TEST_F(RollerButtonTest, ATouchThatBeginsWithTheGateClosedIsIgnoredToItsEnd) {
  MenuInputGate::open = false;
  Script().TouchDown(0, centre);
  // The touch has to be processed while the gate is still closed. Without this frame the gate
  // would already be open when the press is first seen, and the test would cover an ordinary tap.
  Frames(1);
  MenuInputGate::open = true;
  Script().TouchUp(0);
  Frames(2);
  EXPECT_EQ(receiver->taps, 0);
  // Opening the gate before the finger lifts must not revive the touch, neither as a tap nor as a
  // hold on the strip.
  EXPECT_FALSE(roller->isHeld);
}

}  // namespace
}  // namespace menu_test
