/*
 * Runs the age gate from start to settings against a loopback HTTP server, a temporary data folder
 * and an in-memory store. A test typically serves a reply, makes a gate and lets StartAndWait pump
 * frames until isConfigSet. Connected, the gate downloads, maps and caches the document; offline
 * or after a failure it takes the cached copy, and without a usable one the built-in defaults. The
 * settings are read through static members of AgeTagManager, which is why NewGate resets them
 * before each start.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "ads/consent/age_gate_fixture.h"
#include "support/http/loopback_http_server.h"
#include "support/log_capture.h"

namespace {

using namespace std::chrono_literals;
using ads_test::AgeGateTest;
using engine::LogLevel;
using testing_support::HttpReply;
using testing_support::LogCapture;
using testing_support::LoopbackHttpServer;

// Log lines of one level that come from the age gate.
size_t GateLines(const LogCapture& log, LogLevel level) {
  size_t count = 0;
  for (const auto& line : log.Lines()) {
    if (line.level == level && line.text.find("[AgeTagManager] ") != std::string::npos) ++count;
  }
  return count;
}

bool AnyLineHas(const LogCapture& log, char c) {
  for (const auto& line : log.Lines()) {
    if (line.text.find(c) != std::string::npos) return true;
  }
  return false;
}

class AgeTagManagerTest : public AgeGateTest {
 protected:
  // Call it before the gate starts, since it also points ageTagConfigUrl at the route, and the
  // gate learns the address from there.
  void Serve(HttpReply reply) {
    server_.Route("/age.json", std::move(reply));
    AdParameters::current.ageTagConfigUrl = server_.Url("/age.json");
  }

  LoopbackHttpServer server_;
};

TEST_F(AgeTagManagerTest, FirstStartOfflineUsesTheBuiltInDefaultsWithoutAsking) {
  // A good document is on offer, so the request count of 0 below shows that the gate did not ask,
  // not that the server had nothing.
  Serve(HttpReply::Text(ShippedTestDocument()));
  AgeTagManager* gate = NewGate();
  int noConnection = 0, finished = 0;
  gate->NoInternetConnection.Add(gate, &noConnection, [&] { ++noConnection; });
  gate->ConfigurationFinished.Add(gate, &finished, [&](bool) { ++finished; });

  StartAndWait(gate, false);

  ASSERT_TRUE(AgeTagManager::isConfigSet());
  const AgeTagConfig* config = AgeTagManager::currentConfig();
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->SystemEnabled);
  EXPECT_TRUE(config->AutoComplete);
  EXPECT_EQ(config->TagForChildDirectedTreatment, 13);
  EXPECT_EQ(config->tag_for_under_age_of_consent, 13);
  EXPECT_EQ(config->DefaultDate, "24.05.1998");
  EXPECT_EQ(config->DefaultAge, 21);
  EXPECT_EQ(config->ESRB, "E");
  EXPECT_EQ(config->Scenarios.at("age>rating"), "content_rating");
  EXPECT_EQ(server_.RequestCount("/age.json"), 0u);
  EXPECT_EQ(noConnection, 1);
  // Listeners hear of the missing connection instead; ConfigurationFinished stays silent on this
  // offline start.
  EXPECT_EQ(finished, 0);
}

TEST_F(AgeTagManagerTest, DownloadIsMappedCachedAsReceivedAndLogged) {
  const std::string document = ShippedTestDocument();
  Serve(HttpReply::Text(document));
  AgeTagManager* gate = NewGate();
  std::vector<bool> finished;
  gate->ConfigurationFinished.Add(gate, &finished, [&](bool mapped) { finished.push_back(mapped); });
  LogCapture log;

  StartAndWait(gate, true);

  const AgeTagConfig* config = AgeTagManager::currentConfig();
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->SystemEnabled);
  EXPECT_FALSE(config->AutoComplete);
  EXPECT_EQ(config->TagForChildDirectedTreatment, 12);
  EXPECT_EQ(config->tag_for_under_age_of_consent, 15);
  EXPECT_EQ(config->DefaultDate, "01.06.2000");
  EXPECT_EQ(config->DefaultAge, 18);
  EXPECT_EQ(config->ESRB, "E10+");
  EXPECT_EQ(config->Scenarios.at("age=rating"), "content_rating");
  EXPECT_EQ(finished, std::vector<bool>{true});
  // The cache holds the received text rather than a rewritten config, so a later start parses the
  // same document again.
  EXPECT_EQ(CacheText(), document);

  struct stat file {};
  ASSERT_EQ(stat(AgeConfigCache::FilePath().c_str(), &file), 0);
  // The mask drops the file-type bits; 0600 leaves reading and writing to the owner alone.
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists(AgeConfigCache::FilePath() + ".tmp"));

  // No age is stored, and -1 lies below both thresholds, 12 and 15, so both tags are true.
  EXPECT_EQ(gate->age, -1);
  EXPECT_EQ(gate->tagForChildDirectedTreatment, true);
  EXPECT_EQ(gate->tagForUnderAgeOfConsent, true);
  // The whole config goes out as one message. Scenarios follow the order of the map keys, where
  // '<' sorts before '=' and '=' before '>'; the rating follows its label with no separator.
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "[AgeTagManager] SystemEnabled: True\nAutoComplete: False\n"
                           "TagForChildDirectedTreatment: 12\ntag_for_under_age_of_consent: 15\n"
                           "DefaultDate: 01.06.2000\nDefaultAge: 18\nESRBE10+\n"
                           "age<rating=user_age;\nage=rating=content_rating;\nage>rating=custom_age"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AgeTagManagerTest, SwitchedOffInAnyLetterCaseLeavesOtherFieldsEmpty) {
  Serve(HttpReply::Text(R"({"SYSTEMENABLED": false})"));
  StartAndWait(NewGate(), true);
  const AgeTagConfig* config = AgeTagManager::currentConfig();
  ASSERT_TRUE(config);
  EXPECT_FALSE(config->SystemEnabled);
  // Absent members stay at 0 or empty; the built-in 13 is not filled in for a document that
  // mapped.
  EXPECT_EQ(config->TagForChildDirectedTreatment, 0);
  EXPECT_EQ(config->tag_for_under_age_of_consent, 0);
  EXPECT_TRUE(config->Scenarios.empty());
  EXPECT_FALSE(config->ESRB.has_value());
  EXPECT_EQ(CacheText(), R"({"SYSTEMENABLED": false})");
}

TEST_F(AgeTagManagerTest, SecondStartOfflineUsesTheCacheWithItsRatingInLowerCase) {
  Serve(HttpReply::Text(ShippedTestDocument()));
  StartAndWait(NewGate(), true);
  ASSERT_EQ(AgeTagManager::currentConfig()->ESRB, "E10+");

  LogCapture log;
  // NewGate clears the static settings but leaves the data folder, as a relaunch would. The
  // download path upper-cases the rating and the cache path does not, so the same document gives
  // E10+ first and e10+ now.
  StartAndWait(NewGate(), false);
  const AgeTagConfig* config = AgeTagManager::currentConfig();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->TagForChildDirectedTreatment, 12);
  EXPECT_EQ(config->ESRB, "e10+");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[AgeTagManager] No internet connection; using the cached settings"));
  EXPECT_EQ(server_.RequestCount("/age.json"), 1u);
}

TEST_F(AgeTagManagerTest, UnreadableCacheOfflineGivesTheDefaults) {
  WriteCache("{\"systemenabled\": fals");
  LogCapture log;
  StartAndWait(NewGate(), false);
  ASSERT_TRUE(AgeTagManager::currentConfig());
  EXPECT_EQ(AgeTagManager::currentConfig()->ESRB, "E");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[AgeTagManager] Cached age settings are unreadable (not valid JSON); using the built-in defaults"));
  // The damaged copy is left in place, neither deleted nor overwritten with the defaults.
  EXPECT_EQ(CacheText(), "{\"systemenabled\": fals");
}

TEST_F(AgeTagManagerTest, ACacheThatCannotBeWrittenKeepsTheDownloadInForce) {
  // A file where the cache folder should be.
  std::ofstream(engine::AppPaths::DataDir() + "/AgeConfig") << "in the way";
  Serve(HttpReply::Text(R"({"systemenabled": true, "tagforchilddirectedtreatment": 9})"));
  LogCapture log;
  StartAndWait(NewGate(), true);
  ASSERT_TRUE(AgeTagManager::currentConfig());
  EXPECT_EQ(AgeTagManager::currentConfig()->TagForChildDirectedTreatment, 9);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[AgeTagManager] Age settings could not be cached"));
}

TEST_F(AgeTagManagerTest, ImplausibleDefaultDateIsReplacedByOurs) {
  Serve(HttpReply::Text(R"({"systemenabled": true, "defaultdate": "31.02.2001"})"));
  LogCapture log;
  StartAndWait(NewGate(), true);
  ASSERT_TRUE(AgeTagManager::currentConfig());
  EXPECT_EQ(AgeTagManager::currentConfig()->DefaultDate, "24.05.1998");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Default date \"31.02.2001\" is not a plausible date"));
}

TEST_F(AgeTagManagerTest, ControlCharactersOfServedTextsNeverReachTheLog) {
  Serve(HttpReply::Text(
      R"({"systemenabled": true, "esrb": "t\u001b[2J\r\nfake line", "defaultdate": "1.1.2000\u0007",
          "scenarios": {"age<rating\n": "user_age\u001b"}})"));
  LogCapture log;
  StartAndWait(NewGate(), true);
  ASSERT_TRUE(AgeTagManager::currentConfig());
  EXPECT_FALSE(AnyLineHas(log, '\x1b'));
  EXPECT_FALSE(AnyLineHas(log, '\r'));
  EXPECT_FALSE(AnyLineHas(log, '\x07'));
  // The escape, carriage return and line feed inside the rating are dropped, and the remaining
  // "t[2Jfake line" is upper-cased; the closing line feed is the log text's own.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "ESRBT[2JFAKE LINE\n"));
}

TEST_F(AgeTagManagerTest, StoredAgeIsMinusOneUntilSetAndSavedAtOnce) {
  EXPECT_EQ(AgeTagManager::GetAge(), -1);
  AgeTagManager::SetAge(14);
  EXPECT_EQ(AgeTagManager::GetAge(), 14);
  EXPECT_EQ(engine::Store::Get().GetInt("UserAge", -1), 14);
}

// Every way the download can go wrong: it ends within the time-out, one error line says what
// happened and what is used instead, and the cached copy stays as it was.
struct DownloadFault {
  // Becomes part of the test's name, so it must be unique and made of characters googletest
  // accepts there, such as letters and digits.
  const char* name;
  // A function rather than a finished reply, so each test that uses the fault builds its own.
  std::function<HttpReply()> reply;
  // The document arrived but did not map: the gate tells its listeners so.
  bool documentArrived = false;
};

// Some bodies would map if the transport were ignored: the slow one is blanks and {}, and the 500
// reply would switch the system off. The fallback checks fail if either is accepted. Rows ending
// in true deliver a whole document that does not map.
const DownloadFault kFaults[] = {
    {"Hang", [] { return HttpReply::NeverAnswer(); }},
    {"SlowDrip", [] { return HttpReply::Drip(std::string(4000, ' ') + "{}", 16, 100ms); }},
    {"NotFound", [] { return HttpReply::Text("no such page", 404); }},
    {"ServerError", [] { return HttpReply::Text("{\"systemenabled\": false}", 500); }},
    {"OversizedDeclared", [] { return HttpReply::Oversized(300 * 1024, true); }},
    {"OversizedChunked", [] { return HttpReply::Oversized(300 * 1024, false); }},
    {"InvalidJson", [] { return HttpReply::Text("{\"systemenabled\": tru"); }, true},
    {"WrongTypes", [] { return HttpReply::Text(R"({"systemenabled": "yes"})"); }, true},
    {"NotAnObject", [] { return HttpReply::Text("[true, 13]"); }, true},
    {"RedirectToFile", [] { return HttpReply::Redirect("file:///etc/passwd"); }},
};

// The bool says whether a cached copy exists beforehand, so the ten faults give twenty tests.
class DownloadFaultTest : public AgeTagManagerTest,
                          public ::testing::WithParamInterface<std::tuple<DownloadFault, bool>> {};

TEST_P(DownloadFaultTest, FallsBackWithinTheTimeOutAndLosesNothing) {
  const auto& [fault, cached] = GetParam();
  // Chosen to differ from the defaults, false and 7 here against true and 13, which lets the
  // checks tell the two fallbacks apart.
  const std::string previous = R"({"SystemEnabled": false, "TagForChildDirectedTreatment": 7, "ESRB": "t"})";
  if (cached) WriteCache(previous);
  Serve(fault.reply());
  AgeTagManager* gate = NewGate();
  std::vector<bool> finished;
  gate->ConfigurationFinished.Add(gate, &finished, [&](bool mapped) { finished.push_back(mapped); });
  LogCapture log;

  const double seconds = StartAndWait(gate, true);

  ASSERT_TRUE(AgeTagManager::isConfigSet()) << fault.name;
  // StartAndWait would give up only at 8 seconds, so staying below 4 shows that the gate ended the
  // attempt itself.
  EXPECT_LT(seconds, 4.0) << fault.name;
  const AgeTagConfig* config = AgeTagManager::currentConfig();
  ASSERT_TRUE(config);
  if (cached) {
    EXPECT_FALSE(config->SystemEnabled);
    EXPECT_EQ(config->TagForChildDirectedTreatment, 7);
    EXPECT_EQ(CacheText(), previous);
  } else {
    EXPECT_TRUE(config->SystemEnabled);
    EXPECT_EQ(config->TagForChildDirectedTreatment, 13);
    EXPECT_FALSE(std::filesystem::exists(AgeConfigCache::FilePath()));
  }
  EXPECT_EQ(GateLines(log, LogLevel::Error), 1u) << fault.name;
  EXPECT_TRUE(log.Contains(LogLevel::Error, cached ? "; using the cached settings"
                                                   : "; using the built-in defaults"));
  // A document that arrived but did not map reports false once; a transfer that failed reports
  // nothing.
  EXPECT_EQ(finished, fault.documentArrived ? std::vector<bool>{false} : std::vector<bool>{});
  EXPECT_FALSE(std::filesystem::exists(AgeConfigCache::FilePath() + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DownloadFaultTest, ::testing::Combine(::testing::ValuesIn(kFaults), ::testing::Bool()),
    [](const auto& info) {
      // Gives names such as HangCached and HangFresh.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Cached" : "Fresh");
    });

TEST_F(AgeTagManagerTest, NoAddressFallsBackAtOnce) {
  AdParameters::current.ageTagConfigUrl = "";
  LogCapture log;
  StartAndWait(NewGate(), true);
  ASSERT_TRUE(AgeTagManager::isConfigSet());
  EXPECT_EQ(GateLines(log, LogLevel::Error), 1u);
}

}  // namespace
