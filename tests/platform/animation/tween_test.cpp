// Tweens: default curve and length, delays, time scale, loops, completion by name and by
// function, and what happens when their objects go away.
#include <gtest/gtest.h>

#include "animation_test_support.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "support/log_capture.h"

namespace {

using namespace engine;

// Counts the completions it receives by name; fades itself in and out forever like a glow.
class Receiver : public Behaviour {
 public:
  // Raised by all three methods, so it counts calls in total and not per method.
  int done = 0;
  void Done() { ++done; }
  // Each fade names the other method as its completion, so one call keeps the pair going for as
  // long as the object lives. The names are looked up by reflection, so both methods must be
  // registered.
  void FadeIn() {
    ++done;
    Tween::Alpha(gameObject(), 1.0f, 0.25f).OnComplete(*this, "FadeOut");
  }
  void FadeOut() {
    ++done;
    Tween::Alpha(gameObject(), 0.0f, 0.25f).OnComplete(*this, "FadeIn");
  }
};

class TweenTest : public animation_test::AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    // Registration comes before any test body, since OnComplete looks methods up by name; the type
    // name given here is also the one the error message shows.
    Reflect<Receiver>("TweenReceiver")
        .Base<Behaviour>()
        .Method("Done", &Receiver::Done)
        .Method("FadeIn", &Receiver::FadeIn)
        .Method("FadeOut", &Receiver::FadeOut);
    object_ = GameObject::Create("Panel");
    receiver_ = object_->AddComponent<Receiver>();
  }
  GameObject* object_ = nullptr;
  Receiver* receiver_ = nullptr;
};

TEST_F(TweenTest, UnnamedCurveIsEaseOutExpoOverOneSecondAndEndsExactlyOnTarget) {
  const Vector3 to(10.0f, -3.3f, 0.7f);
  TweenHandle move = Tween::MoveLocal(*object_, to);
  Seconds(0.5f);
  // Halfway, the curve stands at 0.96875, so x is already about 9.69.
  EXPECT_NEAR(object_->transform().LocalPosition().x, 10.0f * Evaluate(Ease::OutExpo, 0.5f), 1e-3f);
  EXPECT_TRUE(move.IsActive());
  Seconds(0.5f);
  // The last step has to land on the target itself, and the finished tween leaves the active
  // count.
  EXPECT_EQ(object_->transform().LocalPosition(), to);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayAndCurveAndNamedCompletion) {
  // The delay comes on top of the length, so the move runs from 0.5 s to 1.0 s and is halfway, at
  // x = 2, at 0.75 s.
  Tween::MoveLocalX(*object_, 4.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(*receiver_, "Done");
  Seconds(0.5f);
  EXPECT_NEAR(object_->transform().LocalPosition().x, 0.0f, 1e-3f) << "still waiting";
  Seconds(0.25f);
  EXPECT_NEAR(object_->transform().LocalPosition().x, 2.0f, 1e-3f);
  EXPECT_EQ(receiver_->done, 0);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(object_->transform().LocalPosition().x, 4.0f);
  EXPECT_EQ(receiver_->done, 1);
  Seconds(1.0f);
  EXPECT_EQ(receiver_->done, 1) << "called once";
}

TEST_F(TweenTest, CompletionByNameReachesEveryComponentOfAnObject) {
  auto* second = object_->AddComponent<Receiver>();
  GameObject* other = GameObject::Create("Other");
  // Naming an object instead of a component as the receiver calls the method on both of its
  // Receivers. The tweened object and the one that is told need not be the same.
  Tween::Scale(*other, Vector3(2), 0.1f).OnComplete(*object_, "Done");
  Seconds(0.2f);
  EXPECT_EQ(receiver_->done, 1);
  EXPECT_EQ(second->done, 1);
}

TEST_F(TweenTest, UnknownMethodNameIsLoggedAndNothingIsCalled) {
  testing_support::LogCapture log;
  // The name is misspelt on purpose. The error appears as soon as OnComplete is called, not when
  // the tween ends.
  Tween::Scale(*object_, Vector3(2), 0.1f).OnComplete(*receiver_, "Dnoe");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Tween] TweenReceiver has no method named \"Dnoe\""));
  Tween::Scale(*object_, Vector3(2), 0.1f).OnComplete(*GameObject::Create("Empty"), "Done");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No component of object Empty has a method named \"Done\""));
  Seconds(0.2f);
  // A completion that could not be found does not stop the tween from reaching its target.
  EXPECT_EQ(object_->transform().LocalScale(), Vector3(2));
  EXPECT_EQ(receiver_->done, 0);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutCallingBack) {
  GameObject* card = GameObject::Create("Card");
  bool called = false;
  // Holds both kinds of completion, by name and by function, and neither may run once the card is
  // gone.
  Tween::MoveLocalY(*card, 5.0f, 0.5f).OnComplete(*receiver_, "Done").OnComplete([&] { called = true; });
  Seconds(0.2f);
  Destroy(card);
  Seconds(0.5f);
  EXPECT_EQ(receiver_->done, 0);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedReceiverIsNotCalledButTheTweenStillFinishes) {
  GameObject* card = GameObject::Create("Card");
  Tween::MoveLocalY(*card, 5.0f, 0.5f).OnComplete(*receiver_, "Done");
  // Removes only the component. receiver_ must not be read after this, so the checks look at the
  // card and the active count.
  Destroy(receiver_);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(card->transform().LocalPosition().y, 5.0f);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, CancelByTargetStopsWhereItStandsOrJumpsToTheEnd) {
  // Two tweens run on the Panel and one on another object; cancelling by target ends both of the
  // first and leaves the other.
  Tween::MoveLocalX(*object_, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete(*receiver_, "Done");
  Tween::Scale(*object_, Vector3(3), 1.0f).SetEase(Ease::Linear);
  GameObject* other = GameObject::Create("Other");
  Tween::MoveLocalX(*other, 10.0f, 1.0f);
  Seconds(0.5f);
  EXPECT_TRUE(Tween::IsTweening(*object_));
  Tween::Cancel(*object_);
  EXPECT_FALSE(Tween::IsTweening(*object_));
  EXPECT_TRUE(Tween::IsTweening(*other)) << "other objects keep theirs";
  // A plain cancel leaves the object where it was and calls no completion, so half a second later
  // x is unchanged.
  const float stopped = object_->transform().LocalPosition().x;
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(object_->transform().LocalPosition().x, stopped);
  EXPECT_EQ(receiver_->done, 0);

  Tween::MoveLocalX(*object_, -2.0f, 1.0f).OnComplete(*receiver_, "Done");
  Seconds(0.1f);
  // With true the tween is finished instead of dropped: x jumps to -2 after only a tenth of a
  // second, and the completion is called.
  Tween::Cancel(*object_, true);
  EXPECT_FLOAT_EQ(object_->transform().LocalPosition().x, -2.0f);
  EXPECT_EQ(receiver_->done, 1);
}

TEST_F(TweenTest, TimeScaleHoldsTweensUnlessTheyIgnoreIt) {
  GameObject* held = GameObject::Create("Held");
  GameObject* free = GameObject::Create("Free");
  Tween::MoveLocalX(*held, 1.0f, 0.5f);
  Tween::MoveLocalX(*free, 1.0f, 0.5f).SetIgnoreTimeScale();
  // At scale 0 game time stands still while frames go on, so only the tween that ignores the scale
  // gets its 0.6 s.
  Time::SetTimeScale(0.0f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(held->transform().LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(free->transform().LocalPosition().x, 1.0f);
  // The scale is shared by everything that runs, so it is set back. The held tween still has its
  // full 0.5 s to go, which the next 0.6 s cover.
  Time::SetTimeScale(1.0f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(held->transform().LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, ScaleFromJumpsThereAndReturns) {
  object_->transform().SetLocalScale(Vector3(1.5f));
  // The end value is the scale the object had at the call, 1.5, and the argument is where it
  // starts.
  Tween::ScaleFrom(*object_, Vector3(3.0f), 0.5f);
  Frames(1);
  // The shrinking has begun by now, so the bound sits well above 1.5 without asking for the full
  // 3.
  EXPECT_GT(object_->transform().LocalScale().x, 2.0f);
  Seconds(0.5f);
  EXPECT_EQ(object_->transform().LocalScale(), Vector3(1.5f));
}

TEST_F(TweenTest, PingPongLoopRocksBackAndForthForever) {
  object_->transform().SetLocalEulerAngles(Vector3(0, 0, 10));
  // Turns 18 degrees from the present 10, in passes of 0.5 s that alternate in direction: 28 at
  // 0.5 s, 19 halfway back, 10 at 1.0 s. At 3.5 s seven passes are done, an odd number, so it
  // stands at 28 again. A count of -1 never ends, so Done is never called.
  Tween::RotateAroundLocal(*object_, Vector3(0, 0, 1), 18.0f, 0.5f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1)
      .OnComplete(*receiver_, "Done");
  auto roll = [&] { return math::DeltaAngle(0.0f, object_->transform().LocalEulerAngles().z); };
  Seconds(0.5f);
  EXPECT_NEAR(roll(), 28.0f, 1e-2f);
  Seconds(0.25f);
  EXPECT_NEAR(roll(), 19.0f, 1e-2f);
  Seconds(0.25f);
  EXPECT_NEAR(roll(), 10.0f, 1e-2f);
  Seconds(2.5f);
  EXPECT_NEAR(roll(), 28.0f, 1e-2f);
  EXPECT_EQ(receiver_->done, 0);
  EXPECT_TRUE(Tween::IsTweening(*object_));
}

TEST_F(TweenTest, RestartLoopsPlayTheirCountThenComplete) {
  // Three passes of 0.2 s, each starting again from 0. At 0.3 s the second pass is half done, so x
  // is 0.5; at 0.6 s the completion comes once, for the whole run and not for each pass.
  Tween::MoveLocalX(*object_, 1.0f, 0.2f)
      .SetEase(Ease::Linear)
      .SetLoops(3, TweenLoop::Restart)
      .OnComplete(*receiver_, "Done");
  Seconds(0.3f);
  EXPECT_NEAR(object_->transform().LocalPosition().x, 0.5f, 1e-3f);
  Seconds(0.3f);
  EXPECT_EQ(receiver_->done, 1);
  EXPECT_FLOAT_EQ(object_->transform().LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, AlphaFadesEveryRendererOfAHierarchyFromItsOwnAlpha) {
  auto* sprite = object_->AddComponent<SpriteRenderer>();
  GameObject* label = GameObject::Create("Label");
  label->transform().SetParent(&object_->transform());
  auto* text = label->AddComponent<TextMesh>();
  text->color = Color(1, 0, 0, 0.5f);
  GameObject* plane = GameObject::Create("Plane");
  plane->transform().SetParent(&object_->transform());
  auto* mesh = plane->AddComponent<MeshRenderer>();
  auto shared = std::make_shared<Material>("Transparent");
  mesh->SetSharedMaterial(shared);

  // Each renderer fades from its own alpha: halfway the sprite has gone from 1 to 0.5 and the text
  // from 0.5 to 0.25. A single common alpha would make them equal.
  Tween::Alpha(*object_, 0.0f, 0.5f).SetEase(Ease::Linear);
  Seconds(0.25f);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(text->color.a, 0.25f, 1e-3f);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
  EXPECT_FLOAT_EQ(text->color.a, 0.0f);
  EXPECT_EQ(text->color.r, 1.0f) << "only the alpha changes";
  // After the fade the mesh holds a material of its own; writing to the shared one would fade
  // every mesh that uses it.
  EXPECT_FLOAT_EQ(mesh->SharedMaterial()->MainColor().a, 0.0f);
  EXPECT_FLOAT_EQ(shared->MainColor().a, 1.0f) << "the shared material is left alone";

  // Unlike Alpha, this moves all four channels, so the text also becomes opaque again.
  Tween::Color(*text, Color(0, 0, 1, 1), 0.1f);
  Seconds(0.2f);
  EXPECT_EQ(text->color, (Color{0, 0, 1, 1}));
}

TEST_F(TweenTest, CompletionsThatStartTweensKeepAGlowPulsing) {
  object_->AddComponent<SpriteRenderer>()->color = Color(1, 1, 1, 0);
  receiver_->FadeIn();
  // The completions fall at 0.25, 0.5, 0.75 and 1.0 s; the extra 0.05 s leaves room for small
  // slips where one fade hands over to the next.
  Seconds(1.05f);
  EXPECT_EQ(receiver_->done, 5);  // the first FadeIn and four completions
  // The chain never ends by itself; destroying the faded object breaks it, as that fade then ends
  // without a completion.
  Destroy(object_);
  Seconds(1.0f);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ValueTweensAndHandlesThatOutliveTheirTween) {
  float seen = -1.0f;
  TweenHandle value =
      Tween::Value(nullptr, 1.4f, -0.4f, 0.5f, [&](float v) { seen = v; }).SetEase(Ease::Linear);
  Seconds(0.25f);
  EXPECT_NEAR(seen, 0.5f, 1e-3f);
  value.Cancel();
  Seconds(0.5f);
  EXPECT_NEAR(seen, 0.5f, 1e-3f);
  // A handle of an ended tween changes nothing.
  value.SetEase(Ease::OutBack).SetDelay(3).OnComplete([&] { seen = 99; });
  EXPECT_FALSE(value.IsActive());
  EXPECT_EQ(TweenHandle().IsActive(), false);

  // A zero-length tween lands on its target in the next frame.
  Tween::MoveLocalZ(*object_, 7.0f, 0.0f).OnComplete(*receiver_, "Done");
  Frames(1);
  EXPECT_FLOAT_EQ(object_->transform().LocalPosition().z, 7.0f);
  EXPECT_EQ(receiver_->done, 1);
}

}  // namespace
