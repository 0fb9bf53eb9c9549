/*
 * Plays scripted touches against two dispatchers: the menu one, which follows a single finger, and
 * the race one, which holds a control per finger. The tests place controls with colliders before a
 * camera, script touches at the matching screen points and run frames. A dispatcher looks for a
 * control where a touch begins and sends it the later events of that finger. The logging controls
 * write name and event to one shared list, which is compared in order. Switching off or losing
 * focus must release what is held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/touch/button.h"
#include "core/touch/mtouch_scam_controller.h"
#include "core/touch/multi_touch_button.h"
#include "core/touch/stouch_scam_controller.h"
#include "platform/app/app_lifecycle.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "support/core_test_fixture.h"
#include "support/log_capture.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::LogCapture;

// Dispatcher() builds its mask from this layer alone, 1 << 5 = 32, so a control placed on another
// layer can't be touched.
constexpr int kControlsLayer = 5;

// One list for all controls, so that the order of events across controls can be checked too. It
// lives as long as the process, hence the clear in SetUp.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class MenuControl : public Touchable {
 public:
  void OnTouchDown() override { Calls().push_back(gameObject().Name() + " down"); }
  void OnTouchDrag() override { Calls().push_back(gameObject().Name() + " drag"); }
  void OnTouchUp() override { Calls().push_back(gameObject().Name() + " up"); }
};

// Writes the same texts as MenuControl, but for the interface whose down and drag also carry a
// Vector2, which is ignored here.
class RaceControl : public MultiTouchable {
 public:
  void OnTouchDown(const Vector2&) override { Calls().push_back(gameObject().Name() + " down"); }
  void OnTouchDrag(const Vector2&) override { Calls().push_back(gameObject().Name() + " drag"); }
  void OnTouchUp() override { Calls().push_back(gameObject().Name() + " up"); }
};

// The target of the buttons, and a probe that looks, in its own update after the dispatcher's,
// whether the target was called already.
class Target : public engine::Behaviour {
 public:
  int acts = 0;
  void Act() { ++acts; }
};
class Probe : public engine::Behaviour {
 public:
  Target* target = nullptr;
  // -1 means that Update never ran, which keeps that case apart from 0, where it ran before the
  // target was called.
  int seenInUpdate = -1;
  void Update() override { seenInUpdate = target->acts; }
};

// Controls on real colliders in front of a camera at the origin looking along +z.
class TouchDispatchTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Buttons name their method as text, so Act must be registered under exactly the name that the
    // tests put into methodToCall.
    engine::Reflect<Target>("Target").Base<engine::Behaviour>().Method("Act", &Target::Act);
    Calls().clear();
    GameObject* camObject = GameObject::Create("Camera");
    camObject->SetTag("MainCamera");
    camera = camObject->AddComponent<engine::Camera>();
  }
  void TearDown() override {
    // Multi-touch is a global input switch. It is turned on again so that one test's setting
    // doesn't reach the next.
    engine::Input::SetMultiTouchEnabled(true);
    CoreTest::TearDown();
  }

  template <typename T>
  T* Control(const std::string& name, float x, int layer = kControlsLayer) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition(Vector3(x, 0, 10));
    // With a width of 2, controls at x = -3, 0 and 3 cover -4 to -2, -1 to 1 and 2 to 4, so they
    // don't overlap.
    object->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2, 2, 1));
    return object->AddComponent<T>();
  }
  // Projects from z = 10, the depth at which Control() places its objects, so the result lies on
  // the control with the same x.
  Vector2 ScreenOf(float x) const {
    const Vector3 p = camera->WorldToScreenPoint(Vector3(x, 0, 10));
    return Vector2(p.x, p.y);
  }
  template <typename D>
  D* Dispatcher() {
    GameObject* object = GameObject::Create("Touch");
    D* dispatcher = object->AddComponent<D>();
    dispatcher->layerMask = 1u << kControlsLayer;
    dispatcher->layerMaskVal = dispatcher->layerMask;
    return dispatcher;
  }
  void Step(std::vector<std::string>& expected) {
    Frames(1);
    EXPECT_EQ(Calls(), expected);
  }

  engine::Camera* camera = nullptr;
  // A screen point near the corner, away from the controls.
  const Vector2 empty_{5.0f, 5.0f};
};

TEST_F(TouchDispatchTest, MenuFollowsTheFirstFingerOnly) {
  Dispatcher<STouchSCamController>();
  Control<MenuControl>("Play", -3);
  Control<MenuControl>("Shop", 3);
  // Lets the new components start before the first touch arrives.
  Frames(1);

  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  Script().TouchDown(1, ScreenOf(3));  // a second finger: ignored
  Frames(1);
  Script().TouchMove(1, ScreenOf(3) + Vector2(4, 0));
  Script().TouchUp(1);
  Frames(2);
  // The second finger pressed, moved and lifted on Shop without a trace. Finger 0 rested
  // meanwhile, and a resting finger sends no drag.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Play down"}));
  Script().TouchUp(0);
  Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Play down", "Play up"}));
}

TEST_F(TouchDispatchTest, MenuControlsAreFoundOnlyWhereTheTouchBegins) {
  Dispatcher<STouchSCamController>();
  Control<MenuControl>("Play", -3);
  Control<MenuControl>("Blocker", 0, 0)->gameObject().transform().SetPosition(Vector3(3, 0, 5));
  Control<MenuControl>("Shop", 3);
  Frames(1);

  // Begins on empty space, slides over a control: nothing.
  Script().TouchDown(0, empty_);
  Frames(1);
  Script().TouchMove(0, ScreenOf(-3));
  Frames(1);
  Script().TouchUp(0);
  Frames(1);
  EXPECT_TRUE(Calls().empty());

  // Presses, slides off: drags go on, the release still arrives.
  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  Script().TouchMove(0, empty_);
  Frames(1);
  // Moves on by another 10 pixels each way, since a finger that stays put would give no second
  // drag.
  Script().TouchMove(0, empty_ + Vector2(10, 10));
  Frames(1);
  Script().TouchUp(0);
  Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Play down", "Play drag", "Play drag", "Play up"}));

  // A collider on a layer outside the mask does not stand in the way.
  Calls().clear();
  Script().Tap(0, ScreenOf(3));
  Frames(2);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Shop down", "Shop up"}));
}

TEST_F(TouchDispatchTest, MenuReleasesTheHeldControlWhenSwitchedOffOrFocusIsLost) {
  STouchSCamController* dispatcher = Dispatcher<STouchSCamController>();
  Control<MenuControl>("Play", -3);
  Frames(1);

  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  dispatcher->Toggle(false);
  // No frame has run since Toggle(false), so the up comes from that call itself. The real release
  // afterwards must not add another.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Play down", "Play up"}));
  EXPECT_FALSE(dispatcher->IsActive());
  Script().TouchUp(0);
  Frames(1);
  EXPECT_EQ(Calls().size(), 2u);

  dispatcher->Toggle(true);
  Calls().clear();
  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  // The app lost focus: whatever the input reports next, the control is let go at once.
  engine::AppLifecycle::Get().FocusChanged(false);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Play down", "Play up"}));
  // The scripted finger is still down. Further frames must bring neither a new press nor a second
  // up.
  Frames(2);
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(TouchDispatchTest, AControlDestroyedWhileHeldIsForgotten) {
  Dispatcher<STouchSCamController>();
  MenuControl* play = Control<MenuControl>("Play", -3);
  Frames(1);
  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  engine::Destroy(&play->gameObject());
  // The finger goes on moving and then lifts although its control is gone. A dispatcher that kept
  // the bare pointer would call into a destroyed object here.
  Script().TouchMove(0, empty_);
  Frames(1);
  Script().TouchUp(0);
  Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Play down"}));
}

TEST_F(TouchDispatchTest, ButtonsCallTheirTargetAfterTheUpdate) {
  Dispatcher<STouchSCamController>();
  Target* target = GameObject::Create("Menu")->AddComponent<Target>();
  Button* button = Control<Button>("Start", -3);
  // A button needs both parts: the object to call and the registered name of the method.
  button->control.Reset(target);
  button->methodToCall = "Act";
  Probe* probe = GameObject::Create("Probe")->AddComponent<Probe>();
  probe->target = target;
  Frames(1);

  Script().Tap(0, ScreenOf(-3));
  Frames(1);
  EXPECT_EQ(probe->seenInUpdate, 0);  // not during the touch handling
  EXPECT_EQ(target->acts, 1);         // but in the same frame
}

// Covers two set-up mistakes, a missing target and a method name that isn't registered. Each must
// end in a logged error that helps to find the button or the name, and Act must not run.
TEST_F(TouchDispatchTest, AButtonWithoutTargetOrWithAnUnknownMethodLogs) {
  Dispatcher<STouchSCamController>();
  Target* target = GameObject::Create("Menu")->AddComponent<Target>();
  Button* orphan = Control<Button>("Orphan", -3);
  orphan->methodToCall = "Act";
  Button* typo = Control<Button>("Typo", 3);
  typo->control.Reset(target);
  typo->methodToCall = "Actt";
  Frames(1);

  // The capture begins after the set-up frame, so the messages it finds come from the taps.
  LogCapture log;
  Script().Tap(0, ScreenOf(-3));
  Frames(2);
  Script().Tap(0, ScreenOf(3));
  Frames(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Orphan has no target for \"Act\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Actt\""));
  EXPECT_EQ(target->acts, 0);
}

TEST_F(TouchDispatchTest, RaceHoldsOneControlPerFinger) {
  Dispatcher<MTouchSCamController>();
  Control<RaceControl>("Brake", -3);
  Control<RaceControl>("Nitro", 3);
  Frames(1);

  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  Script().TouchDown(1, ScreenOf(3));
  Frames(1);
  // Finger 1 leaves while finger 0 still holds Brake. The drag that Brake gets next shows that
  // removing one finger's entry leaves the other's intact.
  Script().TouchUp(1);
  Frames(1);
  Script().TouchMove(0, ScreenOf(-3) + Vector2(3, 0));
  Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Brake down", "Nitro down", "Nitro up", "Brake drag"}));

  // A finger beginning on empty space holds nothing, even when it slides over a control.
  Script().TouchDown(2, empty_);
  Frames(1);
  Script().TouchMove(2, ScreenOf(3));
  Frames(1);
  Script().TouchUp(0);
  Script().TouchUp(2);
  Frames(1);
  EXPECT_EQ(Calls().back(), "Brake up");
  // The four earlier calls plus Brake's up. Finger 2 added nothing, neither by sliding over Nitro
  // nor by lifting.
  EXPECT_EQ(Calls().size(), 5u);
}

TEST_F(TouchDispatchTest, RaceToggleOffReleasesEveryHeldControl) {
  MTouchSCamController* dispatcher = Dispatcher<MTouchSCamController>();
  Control<RaceControl>("Brake", -3);
  Control<RaceControl>("Throttle", 3);
  Frames(1);
  Script().TouchDown(0, ScreenOf(-3));
  Script().TouchDown(1, ScreenOf(3));
  Frames(1);
  // Both controls must be held at this point, or the check for an empty collection after the
  // toggle would prove nothing.
  ASSERT_EQ(dispatcher->touchedObjects.size(), 2u);

  dispatcher->Toggle(false);
  // Both releases come from within Toggle(false), Brake on finger 0 before Throttle on finger 1.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Brake down", "Throttle down", "Brake up", "Throttle up"}));
  EXPECT_TRUE(dispatcher->touchedObjects.empty());
  Script().TouchUp(0);
  Script().TouchUp(1);
  Frames(2);
  // The real releases find nothing held any more, so the count stays at two downs and two ups.
  EXPECT_EQ(Calls().size(), 4u);
}

// A control that switches the dispatcher off when released, as a pause button does.
class PauseControl : public RaceControl {
 public:
  MTouchSCamController* dispatcher = nullptr;
  // Logs first and then calls back into the dispatcher. On a focus loss this Toggle runs while the
  // dispatcher is still releasing controls, so the collection of held ones can change in the
  // middle of that work.
  void OnTouchUp() override {
    RaceControl::OnTouchUp();
    dispatcher->Toggle(false);
  }
};

TEST_F(TouchDispatchTest, RaceReleasesSafelyWhenAHandlerSwitchesTheDispatcherOff) {
  MTouchSCamController* dispatcher = Dispatcher<MTouchSCamController>();
  RaceControl* brake = Control<RaceControl>("Brake", -3);
  PauseControl* pause = Control<PauseControl>("Pause", 0);
  pause->dispatcher = dispatcher;
  Control<RaceControl>("Nitro", 3);
  Frames(1);
  Script().TouchDown(0, ScreenOf(-3));
  Script().TouchDown(1, ScreenOf(0));
  Script().TouchDown(2, ScreenOf(3));
  Frames(1);
  // Brake's object goes while held; focus loss lets go of the rest.
  engine::Destroy(&brake->gameObject());
  engine::AppLifecycle::Get().FocusChanged(false);
  // Brake gets no up because its object was destroyed. Pause and Nitro get one each, so the nested
  // Toggle neither cuts the release short nor repeats it.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Brake down", "Pause down", "Nitro down", "Pause up", "Nitro up"}));
  EXPECT_TRUE(dispatcher->touchedObjects.empty());
}

TEST_F(TouchDispatchTest, MultiTouchButtonCallsItsTarget) {
  Dispatcher<MTouchSCamController>();
  Target* target = GameObject::Create("Controls")->AddComponent<Target>();
  MultiTouchButton* nitro = Control<MultiTouchButton>("Nitro", 3);
  nitro->control.Reset(target);
  nitro->methodToCall = "Act";
  Frames(1);
  // Uses finger 3 with no other finger down: the race dispatcher must not expect numbering to
  // start at 0.
  Script().Tap(3, ScreenOf(3));
  Frames(2);
  EXPECT_EQ(target->acts, 1);
}

}  // namespace
}  // namespace core_test
