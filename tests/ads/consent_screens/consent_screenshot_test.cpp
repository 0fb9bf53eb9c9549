/*
 * Walks the birth date window and the privacy screen through their states and writes a PNG of each
 * one. The fixture starts offscreen drawing on top of the consent fixture, and Shoot turns the
 * last drawn frame into a file. Where a test also counts colours, a blank or nearly uniform
 * picture fails it; the other pictures are only written and checked for width. A derived fixture
 * changes the screen size through its constructor, which runs before SetUp reads it.
 */
#include <gtest/gtest.h>

#include <set>

#include "ads/consent_screens/age_tag_window_example.h"
#include "ads/consent_screens/consent_screen_fixture.h"
#include "ads/consent_screens/privacy_policy.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_dropdown.h"
#include "support/drawing.h"
#include "support/http/loopback_http_server.h"

namespace consent_test {
namespace {

using testing_support::HttpReply;

// The two consent screens drawn offscreen, as a player sees them on a 1280x720 screen (or the
// size a derived fixture sets).
class ConsentScreenshotTest : public ConsentScreenTest {
 protected:
  void SetUp() override {
    ConsentScreenTest::SetUp();
    engine::DeviceInfo::SetScreen(width_, height_, 160.0f);
    engine::Screen::SetSize(width_, height_);
    // Without a drawing context the test body is skipped, but TearDown still runs, so Stop is also
    // called after a failed start.
    if (!drawing_.StartAndJoin(width_, height_)) GTEST_SKIP() << testing_support::Drawing::kNoContext;
  }
  void TearDown() override {
    drawing_.Stop();
    ConsentScreenTest::TearDown();
  }

  engine::Image Shoot(const std::string& what) {
    Frames(2);
    engine::Image image = testing_support::Drawing::LastFrame();
    const std::string path = std::string(CONSENT_SHOT_DIR) + "/consent_" + what + ".png";
    EXPECT_TRUE(engine::WritePng(path, image)) << path;
    EXPECT_EQ(image.width, width_);
    return image;
  }
  // A drawn screen has many colours.
  static size_t Colours(const engine::Image& image) {
    std::set<uint32_t> seen;
    // Samples one pixel in 97 and stops at 500 distinct colours, which is plenty for the tests'
    // limit of 50. At 1280x720 that is about 9500 samples, and since 97 does not divide the width,
    // the sampled columns shift from row to row. Alpha is ignored.
    for (size_t i = 0; i + 3 < image.rgba.size() && seen.size() < 500; i += 4 * 97)
      seen.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
    return seen.size();
  }

  int width_ = 1280;
  int height_ = 720;

 private:
  testing_support::Drawing drawing_;
};

class ConsentUprightScreenshotTest : public ConsentScreenshotTest {
 protected:
  ConsentUprightScreenshotTest() {
    width_ = 720;
    height_ = 1280;
  }
};

TEST_F(ConsentScreenshotTest, TheBirthDateWindowWithItsListOpenAndItsError) {
  engine::GameObject* root = Spawn("Prefabs/Consent/AgeTagWindow");
  ASSERT_NE(root, nullptr);
  root->GetComponent<AgeTagWindowExample>()->Show();
  EXPECT_GT(Colours(Shoot("birth_date")), 50u);

  auto* day = Get<engine::UiDropdown>(root, "Panel/Day");
  Finger::Tap(day->gameObject());
  ASSERT_TRUE(day->IsExpanded());
  EXPECT_GT(Colours(Shoot("birth_date_list")), 50u);

  // Row4's parent is Panel and Panel's parent is the list object, so the tap is aimed at the list
  // itself and not at a row.
  Finger::Tap(*day->List()->transform().Find("Panel/Row4")->gameObject().ParentObject()->ParentObject());
  Get<engine::UiDropdown>(root, "Panel/Day")->SetValue(30);
  Get<engine::UiDropdown>(root, "Panel/Month")->SetValue(1);
  Finger::Tap(*Find(root, "Panel/Confirm"));
  // One frame passes between the tap and the check of its effect.
  Frames(1);
  ASSERT_TRUE(Find(root, "Panel/ErrorText")->ActiveSelf());
  Shoot("birth_date_wrong");
}

TEST_F(ConsentScreenshotTest, ThePrivacyScreenBeforeAndWithThePolicy) {
  testing_support::LoopbackHttpServer server;
  server.Route("/connectivity.html", HttpReply::Text(AssetText("Tests/Consent/connectivity.html")));
  server.Route("/privacy_policy.txt", HttpReply::Text(AssetText("Tests/Consent/privacy_policy.txt")));
  engine::GameObject* root = Spawn("Prefabs/Consent/PrivacyPolicy");
  ASSERT_NE(root, nullptr);
  auto* screen = root->GetComponent<PrivacyPolicy>();
  screen->url = server.Url("/privacy_policy.txt");
  screen->connectivityUrl = server.Url("/connectivity.html");
  screen->Active();
  EXPECT_GT(Colours(Shoot("privacy_intro")), 50u);

  Finger::Tap(*Find(root, "Panel/ReadButton"));
  // The returned time is ignored, so the assertion after it is what catches a load that ran into
  // the limit.
  RunUntil([&] { return screen->doneGenerating; });
  ASSERT_TRUE(screen->doneGenerating);
  EXPECT_GT(Colours(Shoot("privacy_policy")), 50u);
  const engine::Vector2 centre = Finger::CentreOf(*Find(root, "Panel/Viewport"));
  Finger::Drag(centre, centre + engine::Vector2(0, 200), 6);
  Shoot("privacy_policy_scrolled");
}

TEST_F(ConsentUprightScreenshotTest, TheBirthDateWindowFitsAnUprightPhone) {
  engine::GameObject* root = Spawn("Prefabs/Consent/AgeTagWindow");
  ASSERT_NE(root, nullptr);
  root->GetComponent<AgeTagWindowExample>()->Show();
  EXPECT_GT(Colours(Shoot("birth_date_upright")), 50u);
  // Confirms without touching the lists: the preset date is accepted and the window hides itself.
  Finger::Tap(*Find(root, "Panel/Confirm"));
  Frames(1);
  EXPECT_FALSE(root->ActiveSelf()) << "the confirm button takes the finger on this screen too";
}

}  // namespace
}  // namespace consent_test
