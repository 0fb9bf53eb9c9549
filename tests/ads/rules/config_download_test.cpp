/*
 * Runs the rules download against a local HTTP server. A saved copy in the store usually supplies
 * both the starting rules and the address; the downloader fetches the document, which then becomes
 * current, is only saved for the next run, or is rejected. Requests advance while a test polls the
 * web layer and runs frames, which RunUntilFinished does until the handler reports the end. The
 * downloader and the handler are checked separately, because the handler keeps its own config
 * until RefreshConfig.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "ads/rules/ad_config_downloader.h"
#include "platform/net/web_requests.h"
#include "rules_fixture.h"
#include "support/http/loopback_http_server.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing_support::HttpReply;
using testing_support::LoopbackHttpServer;
using Source = Vexlo::Ads::Internal::AdConfigDownloader::ConfigSource;
using Vexlo::Ads::Internal::AdConfigDownloader;
using Vexlo::Ads::Internal::AdConfigHandler;

// Kept short because some faults last until this runs out; the fault tests also measure their
// duration against it.
constexpr auto kTotalTimeout = 1000ms;

// Builds a document with one group whose default set has entry enabled. The number of braces
// matters: the JSON library reads a list of name and value pairs as an object and other lists as
// an array, and countryGroups has to come out as an array of one object.
std::string Document(const std::string& id, const std::string& url) {
  return json{{"id", id}, {"remoteConfigUrl", url}, {"countryGroups", {{{"defaultConfig", {{"entryEnabled", true}}}}}}}
      .dump();
}

class ConfigDownloadTest : public rules_test::RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // The settings belong to the whole web layer and not to this fixture, so they are kept here
    // and put back in TearDown.
    saved_ = engine::WebRequests::Settings();
    engine::WebRequestSettings settings;
    settings.connectTimeout = 500ms;
    settings.totalTimeout = kTotalTimeout;
    engine::WebRequests::SetSettings(settings);
  }
  void TearDown() override {
    // Comes before the settings are restored, so that no request begun under this test's time-outs
    // is carried into the next test.
    engine::WebRequests::Shutdown();
    engine::WebRequests::SetSettings(saved_);
    RulesTest::TearDown();
  }

  // The connection check is replaced so that the outcome does not hang on the machine's network.
  // With an address in the saved copy, the download is already under way when Create returns.
  AdConfigHandler* CreateOnline() {
    AdConfigDownloader::Options options;
    options.isConnected = [] { return true; };
    return AdConfigHandler::Create(nullptr, options);
  }

  // Runs frames, polling the web requests as the main loop does, until the download ends.
  void RunUntilFinished(AdConfigHandler& handler, std::chrono::seconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The deadline runs on the wall clock, so a download that never ends fails the test instead of
    // hanging it.
    while (!handler.IsConfigDownloaded() && std::chrono::steady_clock::now() < deadline) {
      engine::WebRequests::Poll();
      Frames(1);
      std::this_thread::sleep_for(2ms);
    }
    // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
    ASSERT_TRUE(handler.IsConfigDownloaded()) << "the download did not end";
  }

  LoopbackHttpServer server_;
  engine::WebRequestSettings saved_;
};

TEST_F(ConfigDownloadTest, DownloadedRulesTakeOverAndAreSavedForTheNextRun) {
  // This document has no timeouts. The stored copy is later expected to hold snrTimeout 5, which
  // shows that the parsed rules are saved with their defaults and not the text as it arrived.
  server_.Route("/rules", HttpReply::Text(R"({"id":"remote","countryGroups":[{"countries":["en-GB"]}]})"));
  engine::Store::Get().SetString("AdConfig", Document("saved", server_.Url("/rules")));
  AdConfigHandler* handler = CreateOnline();
  EXPECT_EQ(handler->downloader->currentConfigSource, Source::Saved);
  EXPECT_TRUE(handler->downloader->isDownloadingConfig);
  RunUntilFinished(*handler);

  AdConfigDownloader* downloader = handler->downloader.Get();
  EXPECT_EQ(downloader->currentConfigSource, Source::Remote);
  EXPECT_TRUE(downloader->hasDownloadedConfig);
  EXPECT_FALSE(downloader->isDownloadingConfig);
  EXPECT_EQ(server_.RequestCount("/rules"), 1u);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "[AdConfigDownloader]  Url: " + server_.Url("/rules")));
  EXPECT_TRUE(log_.Contains("[AdConfigDownloader] Config [remote] downloaded successfully, setting as current"));
  // Stored in full, without a flush of its own.
  const json stored = json::parse(Stored("AdConfig"));
  EXPECT_EQ(stored["id"], "remote");
  EXPECT_EQ(stored["snrTimeout"], 5);
  EXPECT_FALSE(store_->flushedKeys.contains("AdConfig"));

  // The download changed the downloader's current config only; the handler stays with the rules it
  // started from until RefreshConfig.
  EXPECT_EQ(handler->config->id, "saved");
  handler->RefreshConfig();
  EXPECT_EQ(handler->config->id, "remote");
  EndRun();

  // The next run starts from it, before its own download.
  handler = CreateOnline();
  EXPECT_EQ(handler->downloader->currentConfigSource, Source::Saved);
  // No frame has run and nothing was polled since Create, so this id can only come from the store.
  EXPECT_EQ(handler->config->id, "remote");
}

TEST_F(ConfigDownloadTest, AddressOverrideWinsOverTheDocument) {
  server_.Route("/override", HttpReply::Text(Document("override", "")));
  server_.Route("/named", HttpReply::Text(Document("named", "")));
  engine::Store::Get().SetString("AdConfig", Document("saved", server_.Url("/named")));
  AdConfigDownloader::Options options;
  // Holds the download back until StartDownloader, which leaves time to set the override. Without
  // it Create would begin with the address in the saved copy.
  options.waitForConfigUrl = true;
  options.isConnected = [] { return true; };
  AdConfigHandler* handler = AdConfigHandler::Create(nullptr, options);
  handler->SetConfigUrl(server_.Url("/override"));
  handler->StartDownloader();
  RunUntilFinished(*handler);
  EXPECT_EQ(handler->downloader->currentConfig->id, "override");
  EXPECT_EQ(server_.RequestCount("/named"), 0u);
}

TEST_F(ConfigDownloadTest, DownloadAfterTheTimeOutIsSavedButNotAdopted) {
  server_.Route("/late", HttpReply::Text(Document("late", "")).After(300ms));
  // A remoteTimeout of 0 ends the wait within the next frames, while the reply is held back for
  // 300 ms, so the time-out comes first.
  engine::Store::Get().SetString(
      "AdConfig", json{{"id", "saved"}, {"remoteConfigUrl", server_.Url("/late")}, {"remoteTimeout", 0}}.dump());
  AdConfigHandler* handler = CreateOnline();
  handler->downloader->StartRemoteTimeout();
  // The second start is meant to be a repeat: it must do no more than log the warning.
  handler->downloader->StartRemoteTimeout();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[AdConfigDownloader] Trying to start remote timeout again"));
  RunUntilFinished(*handler);
  EXPECT_TRUE(handler->downloader->configDownloadTimedOut);
  // Both flags are set together, so IsConfigDownloaded means that nobody needs to wait any longer,
  // not that a document has arrived.
  EXPECT_TRUE(handler->downloader->isDownloadingConfig);

  // The request goes on after the time-out.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // RunUntilFinished would return at once here, because the handler already counts as finished, so
  // this loop waits for the request itself.
  while (handler->downloader->isDownloadingConfig && std::chrono::steady_clock::now() < deadline) {
    engine::WebRequests::Poll();
    Frames(1);
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_TRUE(log_.Contains("[AdConfigDownloader] Config [late] downloaded successfully after timeout, saving for next session"));
  EXPECT_EQ(handler->downloader->currentConfigSource, Source::Saved);
  EXPECT_EQ(handler->downloader->currentConfig->id, "saved");
  // The store and the current config now differ on purpose: the late document takes effect when
  // the next run loads it.
  EXPECT_EQ(json::parse(Stored("AdConfig"))["id"], "late");
}

class NamedAddressTest : public ConfigDownloadTest, public ::testing::WithParamInterface<const char*> {};

// Only http and https are fetched, whatever a document names.
TEST_P(NamedAddressTest, AddressOfAnotherKindIsRefused) {
  const std::string saved = Document("saved", GetParam());
  engine::Store::Get().SetString("AdConfig", saved);
  AdConfigHandler* handler = CreateOnline();
  RunUntilFinished(*handler);
  // Only the address is refused; the document naming it stays in force and, as checked below,
  // unchanged in the store.
  EXPECT_EQ(handler->downloader->currentConfigSource, Source::Saved);
  EXPECT_FALSE(handler->downloader->hasDownloadedConfig);
  EXPECT_EQ(LinesWithTag(engine::LogLevel::Error, "[AdConfigDownloader] Error downloading config: "), 1u);
  EXPECT_EQ(Stored("AdConfig"), saved);
}

INSTANTIATE_TEST_SUITE_P(Addresses, NamedAddressTest,
                         ::testing::Values("file:///etc/passwd", "ftp://127.0.0.1/rules", "gopher://127.0.0.1:70/",
                                           "/relative/rules.json", "not an address"));

TEST_F(ConfigDownloadTest, StringsFromTheDocumentAreLoggedWithoutControlCharacters) {
  // The escapes stand in a raw string, so the server sends them as JSON escapes and the control
  // characters exist only after parsing. Escape, line feed, carriage return and bell are dropped
  // from the log while the printable rest stays, which gives "a[2JFAKEb".
  server_.Route("/evil", HttpReply::Text(R"({"id":"a\u001b[2J\nFAKE\r\u0007b"})"));
  engine::Store::Get().SetString("AdConfig", Document("saved", server_.Url("/evil")));
  AdConfigHandler* handler = CreateOnline();
  RunUntilFinished(*handler);
  handler->RefreshConfig();
  // The locale gets control characters too, so that the loop below also covers whatever
  // RefreshSubConfig logs.
  handler->currentLocale = "\x1b]0;x\x07";
  handler->RefreshSubConfig();
  EXPECT_TRUE(log_.Contains("[AdConfigDownloader] Config [a[2JFAKEb] downloaded successfully"));
  for (const auto& line : log_.Lines()) {
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20 without
    // the cast, so any UTF-8 text would fail.
    for (const char c : line.text) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << line.text;
  }
}

// Each fault of the server ends the download within the net layer's time-out, with one error
// line, and leaves the rules in force and the stored copy as they were.
struct FaultCase {
  const char* name;
  HttpReply reply;
  const char* logged;
};

// googletest finds this overload by its argument type and prints the name in failure messages
// instead of the bytes of the struct.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

class DownloadFaultTest : public ConfigDownloadTest,
                          public ::testing::WithParamInterface<std::tuple<FaultCase, bool>> {};

TEST_P(DownloadFaultTest, FaultEndsInTimeAndKeepsTheRules) {
  const auto& [fault, withSavedCopy] = GetParam();
  server_.Route("/rules", fault.reply);
  std::string savedText;
  if (withSavedCopy) {
    savedText = Document("saved", server_.Url("/rules"));
    engine::Store::Get().SetString("AdConfig", savedText);
  }
  // A counter that has nothing to do with the download. It is read back as 3 at the end to show
  // that a fault leaves other stored state alone.
  engine::Store::Get().SetString("AdM_Counters", R"({"counters":{"races":{"name":"races","value":3,"sessionOnly":false}}})");

  const auto start = std::chrono::steady_clock::now();
  AdConfigDownloader::Options options;
  options.isConnected = [] { return true; };
  // The built-in rules name an address of the live service; without a saved copy the facade's
  // address override points the download here.
  options.waitForConfigUrl = !withSavedCopy;
  AdConfigHandler* handler = AdConfigHandler::Create(nullptr, options);
  if (!withSavedCopy) {
    handler->SetConfigUrl(server_.Url("/rules"));
    handler->StartDownloader();
  }
  RunUntilFinished(*handler);
  const auto took = std::chrono::steady_clock::now() - start;
  // The limit is 3 seconds in all: the total time-out of 1000 ms and 2 s of slack for polling and
  // slow machines.
  EXPECT_LT(took, kTotalTimeout + 2s);

  AdConfigDownloader* downloader = handler->downloader.Get();
  EXPECT_EQ(downloader->currentConfigSource, withSavedCopy ? Source::Saved : Source::Local);
  EXPECT_EQ(handler->config->id, withSavedCopy ? "saved" : "velmo-builtin-1");
  // The prefix is left this short so that it counts every error line of the downloader, both
  // failed transfers and unusable content, and exactly one is allowed.
  EXPECT_EQ(LinesWithTag(engine::LogLevel::Error, "[AdConfigDownloader] "), 1u);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, fault.logged)) << fault.name;
  // Covers both variants: a saved copy is unchanged, and without one savedText was never filled,
  // so nothing may have been stored.
  EXPECT_EQ(Stored("AdConfig"), savedText);
  EXPECT_EQ(StoredCounter("races"), 3);
}

// The expected text tells two kinds of fault apart: "Error downloading config" for a transfer that
// failed, "Config downloaded, but" for a reply that arrived with unusable content. The oversized
// body has 300 * 1024 = 307200 bytes, which is above the cap of 262144 named in its message.
const FaultCase kFaults[] = {
    {"Hang", HttpReply::NeverAnswer(), "[AdConfigDownloader] Error downloading config: "},
    {"SlowDrip", HttpReply::Drip(Document("drip", ""), 1, 100ms), "[AdConfigDownloader] Error downloading config: "},
    {"NotFound", HttpReply::Text("no such page", 404), "[AdConfigDownloader] Error downloading config: HTTP/1.1 404"},
    {"ServerError", HttpReply::Text("oops", 500), "[AdConfigDownloader] Error downloading config: HTTP/1.1 500"},
    {"Oversized", HttpReply::Oversized(300 * 1024, true),
     "[AdConfigDownloader] Error downloading config: Response body is larger than the cap of 262144 bytes"},
    {"InvalidJson", HttpReply::Text("{\"id\":\"half"), "[AdConfigDownloader] Config downloaded, but it's invalid: "},
    {"Empty", HttpReply::Text(""), "[AdConfigDownloader] Config downloaded, but it's empty!"},
    {"RedirectToFile", HttpReply::Redirect("file:///etc/passwd"), "[AdConfigDownloader] Error downloading config: "},
};

// Each fault runs without and with a saved copy, so 8 faults give 16 tests, with names such as
// HangWithSavedCopy.
INSTANTIATE_TEST_SUITE_P(Faults, DownloadFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kFaults), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "WithSavedCopy" : "WithBuiltInRules");
                         });

}  // namespace
