/*
 * Checks how the policy text is split into paragraphs, then drives the whole privacy screen
 * against a loopback server. The fixture serves a connectivity page and the policy, records each
 * close and show event, and points the spawned screen at its own server before Active is called.
 * From there the tests follow one path: read, load, scroll, accept, close. They also leave that
 * path through a stored marker, failed or hanging downloads and repeated closing.
 */
#include <gtest/gtest.h>

#include "ads/consent_screens/consent_screen_fixture.h"
#include "ads/consent_screens/policy_text.h"
#include "ads/consent_screens/privacy_closed_test.h"
#include "ads/consent_screens/privacy_policy.h"
#include "ads/consent_screens/stoppable_scroll.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/http/loopback_http_server.h"

namespace consent_test {
namespace {

using testing_support::HttpReply;

// The split happens at \r\n\r\n, and a single \r\n left inside a paragraph becomes \n. Two
// separators in a row keep an empty paragraph between them, and \n\n alone does not separate.
// Markup and entities pass through unchanged.
TEST(PolicyText, ParagraphsAreSeparatedByTwoWindowsLineBreaksOnly) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"one\r\n\r\ntwo\r\n\r\nthree", {"one", "two", "three"}},
      {"one\n\ntwo", {"one\n\ntwo"}},
      {"line\r\nbreak\r\n\r\n\r\n\r\nafter an empty one", {"line\nbreak", "", "after an empty one"}},
      {"", {""}},
      {"<b>kept</b> &amp; as written", {"<b>kept</b> &amp; as written"}},
  };
  for (const Case& c : cases) EXPECT_EQ(policy_text::Split(c.text).pieces, c.pieces) << c.text;
}

TEST(PolicyText, LongTextsAreCutIntoBoundedParagraphsAndCapped) {
  std::string words;
  while (words.size() < 3 * policy_text::kMaxParagraphBytes) words += "word ";
  // The text has no separator, so each cut comes from the size limit alone. Three times the limit
  // needs at least three pieces, and joining them must give back every byte, spaces at the cuts
  // included.
  const auto long_one = policy_text::Split(words);
  ASSERT_GE(long_one.pieces.size(), 3u);
  std::string joined;
  for (const auto& piece : long_one.pieces) {
    EXPECT_LE(piece.size(), policy_text::kMaxParagraphBytes);
    joined += piece;
  }
  EXPECT_EQ(joined, words) << "cut, nothing lost";

  std::string many;
  // Each round ends with a separator, so the text after the last one counts as one more, empty
  // paragraph. With a maximum of N there are N + 41 paragraphs: N are kept and 41 are left out.
  for (size_t i = 0; i < policy_text::kMaxParagraphs + 40; ++i) many += "p\r\n\r\n";
  const auto capped = policy_text::Split(many);
  EXPECT_EQ(capped.pieces.size(), policy_text::kMaxParagraphs);
  EXPECT_EQ(capped.leftOut, 41u);
  // Counts characters, not bytes: these 11 UTF-8 bytes are 8 characters. The literal is split
  // because the e after \x9f would otherwise be read as another hex digit.
  EXPECT_EQ(policy_text::CharacterCount("Stra\xc3\x9f" "e \xe2\x82\xac"), 8u);
}

class PrivacyPolicyTest : public ConsentScreenTest {
 protected:
  void SetUp() override {
    ConsentScreenTest::SetUp();
    server.Route("/connectivity.html", HttpReply::Text(AssetText("Tests/Consent/connectivity.html")));
    server.Route("/privacy_policy.txt", HttpReply::Text(AssetText("Tests/Consent/privacy_policy.txt")));
    PrivacyPolicy::onClosed.Add(this, &kTag, [this](bool accepted) { closes.push_back(accepted); });
    PrivacyPolicy::onShow.Add(this, &kTag, [this](bool) { ++shows; });
  }

  // The screen as the boot scene holds it, asking our server.
  PrivacyPolicy* Spawn(const std::string& policyPath = "/privacy_policy.txt") {
    // Qualified because this class's own Spawn hides the one in the base. The addresses are set
    // before Active, which is left to the caller.
    root = ConsentScreenTest::Spawn("Prefabs/Consent/PrivacyPolicy");
    if (!root) return nullptr;
    screen.Reset(root->GetComponent<PrivacyPolicy>());
    screen->url = server.Url(policyPath);
    screen->connectivityUrl = server.Url("/connectivity.html");
    return screen.Get();
  }
  // Active, a frame, the read button tapped.
  void ReadPolicy() {
    screen->Active();
    Frames(1);
    Finger::Tap(*Find(root, "Panel/ReadButton"));
  }
  void Accept() {
    Finger::Tap(*Find(root, "Panel/AcceptButton"));
    Frames(1);
  }
  // Gives the indices of the paragraphs whose own object is active, in rising order. Entries whose
  // object is gone are passed over.
  std::vector<int> Live() const {
    std::vector<int> live;
    for (size_t i = 0; i < screen->paragraphsObjs.size(); ++i) {
      const engine::UiRect* rect = screen->paragraphsObjs[i].Get();
      if (rect && rect->gameObject().ActiveSelf()) live.push_back(static_cast<int>(i));
    }
    return live;
  }
  // Both ends are included: Range(0, 3) gives 0, 1, 2, 3.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> range;
    for (int i = from; i <= to; ++i) range.push_back(i);
    return range;
  }
  engine::UiText* ErrorText() { return Get<engine::UiText>(root, "Panel/Viewport/ErrorText"); }
  // A drag on the policy, `distance` canvas units up (down when negative).
  void DragPolicy(float distance) {
    const engine::Vector2 centre = Finger::CentreOf(*Find(root, "Panel/Viewport"));
    Finger::Drag(centre, centre + engine::Vector2(0, distance), 6);
  }

  // Only the address matters: it is passed with both subscriptions as their key.
  static inline const int kTag = 0;
  testing_support::LoopbackHttpServer server;
  // A plain pointer, not to be used once the screen has closed and been destroyed. The Ref below
  // turns false at that point, which is how the tests see the destruction.
  engine::GameObject* root = nullptr;
  engine::Ref<PrivacyPolicy> screen;
  std::vector<bool> closes;
  int shows = 0;
};

TEST_F(PrivacyPolicyTest, WithTheMarkerStoredActiveClosesAtOnceWithoutARequest) {
  // The same key that accepting the policy sets to 1, so this start looks like one after an
  // earlier acceptance.
  Store().SetInt("quortel", 1);
  ASSERT_NE(Spawn(), nullptr);
  screen->Active();
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_FALSE(screen) << "destroyed in the same call";
  // Gives a request started by mistake two frames to reach the server before the count is read.
  Frames(2);
  EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(PrivacyPolicyTest, ThePolicyLoadsIntoFourLiveParagraphsThatFollowTheScrolling) {
  ASSERT_NE(Spawn(), nullptr);
  ReadPolicy();
  EXPECT_EQ(shows, 1);
  EXPECT_FALSE(Find(root, "Panel/ReadButton")->ActiveSelf()) << "a second press is not possible";
  RunUntil([&] { return screen->doneGenerating; });
  ASSERT_TRUE(screen->doneGenerating);
  EXPECT_EQ(server.RequestCount("/connectivity.html"), 1u);
  const size_t count = policy_text::Split(AssetText("Tests/Consent/privacy_policy.txt")).pieces.size();
  ASSERT_EQ(screen->paragraphsObjs.size(), count);
  // More than six paragraphs leave the window of four room to shift several times in each
  // direction.
  ASSERT_GT(count, 6u);
  EXPECT_EQ(Live(), Range(0, 3));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the templates and their pictures load whole";
  EXPECT_TRUE(Find(root, "Panel/Scrollbar")->ActiveSelf());
  EXPECT_FALSE(Find(root, "Panel/ProgressBar")->ActiveSelf());
  EXPECT_EQ(screen->paragraphsObjs[1]->GetComponent<engine::UiText>()->text,
            policy_text::Split(AssetText("Tests/Consent/privacy_policy.txt")).pieces[1]);

  // Reading on: the window moves one paragraph per shift and stays four wide.
  const int last = static_cast<int>(count) - 1;
  // The number of drags needed depends on the paragraph heights, so the loop runs until the last
  // index is reached. The cap of 80 ends it if the window stops moving, and the check after the
  // loop then fails.
  for (int drag = 0; drag < 80 && screen->currentMax < last; ++drag) {
    DragPolicy(260);
    EXPECT_EQ(Live(), Range(screen->currentMin, screen->currentMax));
    EXPECT_EQ(screen->currentMax - screen->currentMin, 3);
  }
  EXPECT_EQ(screen->currentMax, last);
  // And back to the top.
  for (int drag = 0; drag < 80 && screen->currentMin > 0; ++drag) {
    DragPolicy(-260);
    EXPECT_EQ(Live(), Range(screen->currentMin, screen->currentMax));
  }
  EXPECT_EQ(screen->currentMin, 0);

  Accept();
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_EQ(Store().GetInt("quortel", 0), 1);
  // Accept has already run one frame; the screen is expected to be gone after this second one.
  Frames(1);
  EXPECT_FALSE(screen);
  engine::GameObject* dispatch = engine::World::Get().Find("EventSystem");
  ASSERT_NE(dispatch, nullptr) << "the event dispatch outlives the screen";
  // Having no parent is what lets the dispatch stay when the screen's object tree is destroyed.
  EXPECT_EQ(dispatch->ParentObject(), nullptr);
  EXPECT_NE(dispatch->GetComponent<engine::UiEventSystem>(), nullptr);
}

TEST_F(PrivacyPolicyTest, AShortPolicyNeverShiftsAndMarkupIsShownAsWritten) {
  const std::string text = "<b>First</b>\r\n\r\n<i>second</i> &lt;\r\n\r\nthird\n\nstill third";
  server.Route("/short.txt", HttpReply::Text(text));
  ASSERT_NE(Spawn("/short.txt"), nullptr);
  ReadPolicy();
  RunUntil([&] { return screen->doneGenerating; });
  ASSERT_EQ(screen->paragraphsObjs.size(), 3u);
  EXPECT_EQ(screen->paragraphsObjs[0]->GetComponent<engine::UiText>()->text, "<b>First</b>");
  EXPECT_EQ(screen->paragraphsObjs[2]->GetComponent<engine::UiText>()->text, "third\n\nstill third");
  for (int drag = 0; drag < 4; ++drag) DragPolicy(400);
  EXPECT_EQ(screen->currentMin, 0);
  // The window keeps its starting range of 0 to 3 although the last index is 2, so currentMax can
  // lie past the end of the list and only indices 0 to 2 are live.
  EXPECT_EQ(screen->currentMax, 3);
  EXPECT_EQ(Live(), Range(0, 2));
}

// One way for the load to fail: whether the connectivity page can be reached, what the policy
// address answers, and the message the player must then see.
struct FailureCase {
  const char* what;
  bool probeAnswers;
  HttpReply policy;
  const char* shown;
};

TEST_F(PrivacyPolicyTest, EveryFailureShowsItsTextInBoundedTimeAndAcceptingStillWorks) {
  const FailureCase cases[] = {
      {"no connection", false, HttpReply::Text("unused"), "No internet connection."},
      {"server error", true, HttpReply::Text("gone", 500), "Unexpected error occurred."},
      {"policy over 1 MiB", true, HttpReply::Oversized(policy_text::kMaxBytes + 1, true), "Unexpected error occurred."},
      {"hanging server", true, HttpReply::NeverAnswer(), "Unexpected error occurred."},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    closes.clear();
    // The previous case stored the acceptance marker, and with it this screen would close as soon
    // as it became active.
    Store().DeleteAll();
    server.Route("/failing.txt", c.policy);
    ASSERT_NE(Spawn("/failing.txt"), nullptr);
    if (!c.probeAnswers) screen->connectivityUrl = "http://127.0.0.1:9/connectivity.html";
    ReadPolicy();
    // The default limit of 6 s lies above the 5 s allowed below, so a message that does not appear
    // fails the time check as well.
    const double seconds = RunUntil([&] { return ErrorText()->gameObject().ActiveSelf(); });
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(ErrorText()->text, c.shown);
    EXPECT_FALSE(Find(root, "Panel/Viewport/InitialText")->ActiveSelf());
    EXPECT_FALSE(screen->doneGenerating);
    EXPECT_TRUE(log.Contains(std::string("[PrivacyPolicy] : Error: ") + c.shown));
    Accept();
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_EQ(Store().GetInt("quortel", 0), 1);
    // Lets the closed screen go before the next case spawns its own.
    Frames(1);
  }
}

TEST_F(PrivacyPolicyTest, AcceptingWhileTheDownloadHangsClosesAtOnceAndNothingComesBack) {
  server.Route("/hanging.txt", HttpReply::NeverAnswer());
  ASSERT_NE(Spawn("/hanging.txt"), nullptr);
  ReadPolicy();
  // The visible progress bar shows that the download is under way, so the acceptance really
  // interrupts it.
  RunUntil([&] { return Find(root, "Panel/ProgressBar")->ActiveSelf(); });
  ASSERT_TRUE(Find(root, "Panel/ProgressBar")->ActiveSelf());
  Accept();
  EXPECT_EQ(closes, std::vector<bool>{true});
  // The condition cannot hold, so frames run for the full 2 s and a late result of the abandoned
  // download has time to show itself.
  RunUntil([] { return false; }, 2.0);
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_FALSE(log.Contains("[PrivacyPolicy] : error"));
}

TEST_F(PrivacyPolicyTest, CloseRunsItsEffectsOnceHoweverOftenItIsCalled) {
  ASSERT_NE(Spawn(), nullptr);
  screen->Active();
  Frames(1);
  PrivacyPolicy* raw = screen.Get();
  raw->Close();
  // Close leaves the object alive until a later frame, so the plain pointer may still be used here
  // and for IsClosed, but not after Frames.
  raw->Close();
  EXPECT_TRUE(raw->IsClosed());
  Frames(1);
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_FALSE(screen);
}

TEST_F(PrivacyPolicyTest, TheDevelopmentListenerHearsTheCloseAndLeavesNoHandlerBehind) {
  // The fixture has subscribed in SetUp already, so the test compares with this count instead of
  // with zero.
  const size_t before = PrivacyPolicy::onClosed.SubscriberCount();
  engine::GameObject* listener = engine::World::Get().CreateObject("PolicyListener");
  // The leading colons are needed: inside a fixture, plain Test means the testing framework's own
  // base class.
  auto* test = listener->AddComponent<::Test>();
  EXPECT_EQ(PrivacyPolicy::onClosed.SubscriberCount(), before + 1);
  ASSERT_NE(Spawn(), nullptr);
  screen->Active();
  Frames(2);
  EXPECT_FALSE(log.Contains("Policy privacy closed and continue"));
  Accept();
  Frames(2);
  EXPECT_TRUE(test->brik);
  EXPECT_TRUE(log.Contains("Policy privacy closed and continue"));
  engine::World::Get().Destroy(listener);
  Frames(1);
  EXPECT_EQ(PrivacyPolicy::onClosed.SubscriberCount(), before);
}

}  // namespace
}  // namespace consent_test
