/*
 * Drives WebRequests against an HTTP server on the loopback interface, so the tests control the
 * answers, delays and failures. Get starts a request and hands back a shared handle, Poll moves
 * the running requests along, and the result is read once IsDone is true. The settings and the
 * running requests belong to the whole process, so the fixture ends the requests and restores the
 * settings after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/net/web_requests.h"
#include "support/engine_fixture.h"
#include "support/http/loopback_http_server.h"

namespace {

using namespace std::chrono_literals;
using engine::WebRequest;
using engine::WebRequests;
using testing_support::HttpReply;
using testing_support::LoopbackHttpServer;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      // Unset and set to an empty string are different states, so a variable that did not exist
      // before is removed again.
      unsetenv(name_);
    }
  }

 private:
  // Kept as a bare pointer, so the name has to outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

class WebRequestTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    saved_ = WebRequests::Settings();
  }
  void TearDown() override {
    // Requests end before the settings change back, and before server_ is destroyed, which happens
    // after TearDown.
    WebRequests::Shutdown();
    WebRequests::SetSettings(saved_);
    EngineTest::TearDown();
  }

  // Polls the way the main loop does, a frame at a time, until the request ends.
  static void Finish(const std::shared_ptr<WebRequest>& request, std::chrono::seconds limit = 10s) {
    // A steady clock is used so that a change of the system time cannot stretch or cut the wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
      WebRequests::Poll();
      std::this_thread::sleep_for(2ms);
    }
    // A failed ASSERT here returns from this helper only; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(request->IsDone()) << request->Url() << " did not finish";
  }

  // Builds on fresh default settings, not on the current ones, so a call without maxBody sets the
  // cap to 8 MiB whatever an earlier call chose.
  void Limit(std::chrono::milliseconds total, size_t maxBody = 8 * 1024 * 1024) {
    engine::WebRequestSettings settings;
    settings.connectTimeout = 1000ms;
    settings.totalTimeout = total;
    settings.maxBodyBytes = maxBody;
    WebRequests::SetSettings(settings);
  }

  LoopbackHttpServer server_;
  engine::WebRequestSettings saved_;
};

TEST_F(WebRequestTest, SuccessGivesTheBodyAndFullProgress) {
  server_.Route("/config.json", HttpReply::Text(R"({"id":"remote"})"));
  auto request = WebRequests::Get(server_.Url("/config.json"));
  // A valid address is not finished straight away, even with a fast server; it takes polling to
  // get there.
  EXPECT_FALSE(request->IsDone());
  Finish(request);

  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Text(), R"({"id":"remote"})");
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
  // One count means the request was sent once, with no silent retry.
  EXPECT_EQ(server_.RequestCount("/config.json"), 1u);
  EXPECT_EQ(WebRequests::RunningCount(), 0u);
}

TEST_F(WebRequestTest, EmptyBodyIsASuccessWithEmptyText) {
  server_.Route("/empty", HttpReply::Text(""));
  auto request = WebRequests::Get(server_.Url("/empty"));
  Finish(request);
  // Empty text alone does not mean failure. HasError is what tells an empty answer from a failed
  // one.
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Text(), "");
}

class WebRequestStatusTest : public WebRequestTest, public ::testing::WithParamInterface<int> {};

TEST_P(WebRequestStatusTest, ErrorStatusGivesErrorTextAndNoBody) {
  const int status = GetParam();
  // The server sends a body along with the status, so the empty Text below shows that the error
  // page is dropped and cannot be taken for content.
  server_.Route("/doc", HttpReply::Text("the server's own error page", status));
  auto request = WebRequests::Get(server_.Url("/doc"));
  Finish(request);

  ASSERT_TRUE(request->HasError());
  EXPECT_NE(request->Error().find(std::to_string(status)), std::string::npos) << request->Error();
  EXPECT_EQ(request->Text(), "");
  EXPECT_EQ(request->ResponseCode(), status);
}

INSTANTIATE_TEST_SUITE_P(Statuses, WebRequestStatusTest,
                         ::testing::Values(400, 403, 404, 500, 503));

TEST_F(WebRequestTest, NotFoundNamesTheStatusLine) {
  server_.Route("/missing", HttpReply::Text("gone", 404));
  auto request = WebRequests::Get(server_.Url("/missing"));
  Finish(request);
  // The error is the whole status line, not the body "gone".
  EXPECT_EQ(request->Error(), "HTTP/1.1 404 Not Found");
}

TEST_F(WebRequestTest, FollowsHttpRedirects) {
  server_.Route("/old", HttpReply::Redirect("/new", 301));
  server_.Route("/new", HttpReply::Text("moved here"));
  auto request = WebRequests::Get(server_.Url("/old"));
  Finish(request);
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Text(), "moved here");
  EXPECT_EQ(server_.RequestCount("/new"), 1u);
}

TEST_F(WebRequestTest, RedirectToFileIsRefused) {
  const std::filesystem::path secret =
      std::filesystem::temp_directory_path() / ("velmo-net-secret-" + std::to_string(getpid()));
  // The file really exists, so a client that followed the redirect would succeed and return its
  // text. An error therefore means refusal, not a missing file.
  std::ofstream(secret) << "local secret";
  server_.Route("/steal", HttpReply::Redirect("file://" + secret.string()));

  auto request = WebRequests::Get(server_.Url("/steal"));
  Finish(request);
  // Removed before the checks, because a failing ASSERT would leave the test and the file behind.
  std::filesystem::remove(secret);

  ASSERT_TRUE(request->HasError());
  EXPECT_EQ(request->Text(), "");
  EXPECT_NE(request->Error().find("file"), std::string::npos) << request->Error();
}

TEST_F(WebRequestTest, RedirectChainOfTenIsFollowedButElevenIsRefused) {
  for (int hop = 0; hop < 11; ++hop) {
    server_.Route("/hop" + std::to_string(hop),
                  HttpReply::Redirect("/hop" + std::to_string(hop + 1)));
  }
  // Replaces the redirect set in the loop, so going from /hop0 to /hop10 takes exactly ten
  // redirects.
  server_.Route("/hop10", HttpReply::Text("end of ten"));
  server_.Route("/hop11", HttpReply::Text("end of eleven"));

  auto ten = WebRequests::Get(server_.Url("/hop0"));
  Finish(ten);
  EXPECT_FALSE(ten->HasError()) << ten->Error();
  EXPECT_EQ(ten->Text(), "end of ten");

  // Turns the last page back into a redirect, which makes the chain eleven long. /hop11 has to
  // stay at zero requests: the limit stops the client before it asks, not after.
  server_.Route("/hop10", HttpReply::Redirect("/hop11"));
  auto eleven = WebRequests::Get(server_.Url("/hop0"));
  Finish(eleven);
  ASSERT_TRUE(eleven->HasError());
  EXPECT_NE(eleven->Error().find("redirect"), std::string::npos) << eleven->Error();
  EXPECT_EQ(eleven->Text(), "");
  EXPECT_EQ(server_.RequestCount("/hop11"), 0u);
}

TEST_F(WebRequestTest, NeverAnsweringServerEndsInATimeOut) {
  // The total of 1 s lies well below both the 5 s bound checked below and the 10 s that Finish
  // waits, so it is clear which of them ended the request.
  Limit(1000ms);
  server_.Route("/silent", HttpReply::NeverAnswer());
  const auto start = std::chrono::steady_clock::now();
  auto request = WebRequests::Get(server_.Url("/silent"));
  Finish(request);
  const auto took = std::chrono::steady_clock::now() - start;

  ASSERT_TRUE(request->HasError());
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
  // Ended by our time-out, not by the polling loop giving up.
  EXPECT_LT(took, 5s);
  EXPECT_EQ(request->Text(), "");
}

TEST_F(WebRequestTest, TimeOutCoversASlowButLiveServer) {
  Limit(500ms);
  // One byte every 100 ms would take about 10 seconds for 100 bytes. Data keeps arriving, so a
  // limit on silence would not trigger; only one on the total time ends this at 500 ms.
  server_.Route("/drip", HttpReply::Drip(std::string(100, 'd'), 1, 100ms));
  auto request = WebRequests::Get(server_.Url("/drip"));
  Finish(request);
  ASSERT_TRUE(request->HasError());
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

// A declared length can be refused from the header. A chunked body announces none, so its bytes
// have to be counted as they arrive.
struct OversizedCase {
  const char* name;
  bool declareLength;
};

class WebRequestOversizedTest : public WebRequestTest,
                                public ::testing::WithParamInterface<OversizedCase> {};

TEST_P(WebRequestOversizedTest, BodyOverTheCapIsRefused) {
  // The 5 s total leaves time for the cap to act first; a time-out would give a different error
  // text.
  Limit(5000ms, 1000);
  server_.Route("/big", HttpReply::Oversized(200 * 1000, GetParam().declareLength));
  auto request = WebRequests::Get(server_.Url("/big"));
  Finish(request);
  ASSERT_TRUE(request->HasError());
  EXPECT_NE(request->Error().find("cap of 1000 bytes"), std::string::npos) << request->Error();
  EXPECT_EQ(request->Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Lengths, WebRequestOversizedTest,
                         ::testing::Values(OversizedCase{"declared", true},
                                           OversizedCase{"chunked", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A request's own cap tightens the settings' one but never loosens it.
TEST_F(WebRequestTest, ARequestsOwnCapAppliesWhenItIsTheSmaller) {
  // The smaller cap wins. For 3000 bytes, 2000 against 4000 gives 2000 and refuses, while 1000000
  // against 4000 gives 4000 and passes. The 5000 bytes further down exceed that same 4000, and the
  // error names the cap that applied.
  Limit(5000ms, 4000);
  server_.Route("/doc", HttpReply::Text(std::string(3000, 'd')));
  auto tight = WebRequests::Get(server_.Url("/doc"), 2000);
  auto loose = WebRequests::Get(server_.Url("/doc"), 1000000);
  Finish(tight);
  Finish(loose);
  EXPECT_NE(tight->Error().find("cap of 2000 bytes"), std::string::npos) << tight->Error();
  EXPECT_FALSE(loose->HasError()) << loose->Error();
  EXPECT_EQ(loose->Text().size(), 3000u);

  server_.Route("/big", HttpReply::Text(std::string(5000, 'b')));
  auto capped = WebRequests::Get(server_.Url("/big"), 1000000);
  Finish(capped);
  EXPECT_NE(capped->Error().find("cap of 4000 bytes"), std::string::npos) << capped->Error();
}

TEST_F(WebRequestTest, BodyExactlyAtTheCapIsTaken) {
  // The cap is inclusive: 1000 bytes against a cap of 1000 pass.
  Limit(5000ms, 1000);
  server_.Route("/fits", HttpReply::Text(std::string(1000, 'f')));
  auto request = WebRequests::Get(server_.Url("/fits"));
  Finish(request);
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Text().size(), 1000u);
}

class WebRequestAddressTest : public WebRequestTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(WebRequestAddressTest, BadAddressIsDoneAtOnceWithAnError) {
  auto request = WebRequests::Get(GetParam());
  // There is no Finish here: Get itself has to refuse the address, without a poll and without
  // leaving anything running.
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->HasError());
  EXPECT_EQ(request->Text(), "");
  EXPECT_EQ(WebRequests::RunningCount(), 0u);
}

// The list includes an address without a scheme, schemes other than http, a space in the host and
// an IPv6 bracket that is never closed.
INSTANTIATE_TEST_SUITE_P(Addresses, WebRequestAddressTest,
                         ::testing::Values("", "not an address", "http://", "127.0.0.1/x",
                                           "ftp://127.0.0.1/x", "file:///etc/passwd",
                                           "javascript:alert(1)", "http://exa mple.com/",
                                           "http://[::1/x"));

TEST_F(WebRequestTest, ProgressRisesThroughADripToOne) {
  // Ten pieces of 100 bytes, 40 ms apart, take around 0.4 s. Sampling every 2 ms is fine enough to
  // catch values between 0 and 1.
  server_.Route("/slow", HttpReply::Drip(std::string(1000, 's'), 100, 40ms));
  auto request = WebRequests::Get(server_.Url("/slow"));
  std::vector<float> seen;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // Written out instead of calling Finish, because the progress has to be recorded after each
  // poll.
  while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
    WebRequests::Poll();
    seen.push_back(request->Progress());
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(request->IsDone());
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
  // Equal neighbours count as sorted, so progress may stand still between pieces but may not fall.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; }));
}

TEST_F(WebRequestTest, LoopbackNeverGoesThroughTheProxy) {
  // A second server plays the proxy and records whatever reaches it.
  LoopbackHttpServer proxy;
  server_.Route("/direct", HttpReply::Text("no proxy"));
  ScopedEnv httpProxy("http_proxy", proxy.Url(""));
  ScopedEnv allProxy("ALL_PROXY", proxy.Url(""));
  // Lists only an unrelated host, so the exemption for loopback cannot come from the environment.
  ScopedEnv noProxy("no_proxy", "example.org");

  auto direct = WebRequests::Get(server_.Url("/direct"));
  // The same server by name, since localhost has to be recognised as well as the numeric address.
  auto byName = WebRequests::Get("http://localhost:" + std::to_string(server_.Port()) + "/direct");
  Finish(direct);
  Finish(byName);
  EXPECT_EQ(direct->Text(), "no proxy") << direct->Error();
  EXPECT_EQ(byName->Text(), "no proxy") << byName->Error();
  EXPECT_EQ(proxy.Requests().size(), 0u);

  // The proxy setting itself is live: any other host goes through it.
  auto elsewhere = WebRequests::Get("http://velmo.invalid/x");
  // The outcome is not checked, because .invalid is a reserved domain that does not exist. What
  // matters is that the proxy was asked.
  Finish(elsewhere);
  EXPECT_EQ(proxy.Requests().size(), 1u);
}

TEST_F(WebRequestTest, DroppedRequestIsCancelled) {
  server_.Route("/silent", HttpReply::NeverAnswer());
  {
    // The handle lives only in this inner scope. Once it is gone, the next Poll has to drop the
    // request, so a caller who wants the result must keep the handle.
    auto request = WebRequests::Get(server_.Url("/silent"));
    WebRequests::Poll();
    EXPECT_EQ(WebRequests::RunningCount(), 1u);
  }
  WebRequests::Poll();
  EXPECT_EQ(WebRequests::RunningCount(), 0u);
}

TEST_F(WebRequestTest, ShutdownEndsRunningRequestsWithAnError) {
  server_.Route("/silent", HttpReply::NeverAnswer());
  auto request = WebRequests::Get(server_.Url("/silent"));
  // Gets the request under way, so that Shutdown meets one that is running.
  WebRequests::Poll();
  WebRequests::Shutdown();
  // The handle stays usable after Shutdown and reads as done, so code waiting on it does not wait
  // forever.
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->HasError());

  // And requests work again afterwards.
  server_.Route("/after", HttpReply::Text("again"));
  auto next = WebRequests::Get(server_.Url("/after"));
  Finish(next);
  EXPECT_EQ(next->Text(), "again") << next->Error();
}

TEST_F(WebRequestTest, StoppingTheServerReleasesHeldConnections) {
  // Held by pointer so that the server can be destroyed in the middle of the test.
  auto server = std::make_unique<LoopbackHttpServer>();
  server->Route("/silent", HttpReply::NeverAnswer());
  server->Route("/drip", HttpReply::Drip(std::string(100, 'd'), 1, 1000ms));
  auto silent = WebRequests::Get(server->Url("/silent"));
  auto drip = WebRequests::Get(server->Url("/drip"));
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // Both requests have to reach the server first. Stopping it earlier would test a connection that
  // was never made instead of one being held open.
  while (server->Requests().size() < 2 && std::chrono::steady_clock::now() < deadline) {
    WebRequests::Poll();
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_EQ(server->Requests().size(), 2u);
  // Has to return although one connection is waiting for an answer and the other has most of its
  // body still to come.
  server.reset();
  Finish(silent);
  Finish(drip);
  // Ended by the server going away, long before the default time-out.
  EXPECT_TRUE(silent->HasError());
  EXPECT_TRUE(drip->HasError());
  EXPECT_EQ(silent->Error().find("timed out"), std::string::npos) << silent->Error();
  EXPECT_EQ(drip->Error().find("timed out"), std::string::npos) << drip->Error();
}

TEST_F(WebRequestTest, ManyRequestsRunTogether) {
  for (int i = 0; i < 8; ++i) {
    // The 50 ms delay keeps the answers back long enough for the requests to overlap, and the
    // number in each body shows whether an answer went to the wrong request.
    server_.Route(
        "/r" + std::to_string(i),
        HttpReply::Text("body " + std::to_string(i)).After(std::chrono::milliseconds(50)));
  }
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int i = 0; i < 8; ++i)
    requests.push_back(WebRequests::Get(server_.Url("/r" + std::to_string(i))));
  // Polling for the first request moves the others along too, so the order of waiting does not
  // matter.
  for (auto& request : requests) Finish(request);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(requests[i]->Text(), "body " + std::to_string(i));
}

}  // namespace
