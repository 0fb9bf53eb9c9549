/*
 * Runs the scene manager against small JSON scenes written to a temporary asset root, then
 * inspects the world, the active scene name and the error log. The fixture registers the two
 * behaviour types under the names the scene files use, points the asset root at its own folder and
 * routes lifecycle notes into its own log. Tests load at once, at the end of a frame or over
 * several frames, and step the engine with Frames, because Start callbacks and queued loads need a
 * frame to run. A last fixture skips this setup and loads from the regular asset root.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/register_types.h"
#include "platform/base/app_paths.h"
#include "platform/reflect/type_registry.h"
#include "platform/resources/resources.h"
#include "platform/scene/ref.h"
#include "platform/scenes/scene_manager.h"
#include "platform/schedule/routine_runner.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::World;
using testing_support::LogCapture;

// Points at the running fixture's log between SetUp and TearDown and is null otherwise. Markers
// are created by the scene loader, so they cannot be handed a log directly.
std::vector<std::string>* sceneLog = nullptr;

// Logs "label:Callback" for its lifecycle.
class Marker : public engine::Behaviour {
 public:
  std::string label;
  // Filled from a path string in the scene file, such as "Door/Handle".
  engine::Ref<GameObject> partner;
  void Start() override { Note("Start"); }
  void OnDestroy() override { Note("Destroy"); }

 private:
  void Note(const char* what) {
    if (sceneLog) sceneLog->push_back(label + ":" + what);
  }
};

// Lives across scene changes and drives them from a routine.
class Keeper : public engine::Behaviour {
 public:
  std::string next;
  std::vector<std::string> seen;
  // The operation handle is a local of the coroutine, so it stays alive across both waits. The
  // first entry shows that the routine resumed after the switch, the second that it also survives
  // a later frame.
  engine::Routine Travel() {
    auto operation = SceneManager::Get().LoadSceneAsync(next);
    co_await engine::WaitFor(operation);
    seen.push_back(SceneManager::Get().ActiveSceneName() + (operation->Succeeded() ? " ok" : " failed"));
    co_await engine::NextFrame();
    seen.push_back("still running");
  }
};

// Scenes are written into a resource root of their own for each test.
class SceneManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base setup comes first; registration has to precede the first load, since scene files
    // name component types by these strings.
    EngineTest::SetUp();
    engine::Reflect<Marker>("ScsMarker")
        .Base<engine::Behaviour>()
        .Field("label", &Marker::label)
        .Field("partner", &Marker::partner);
    engine::Reflect<Keeper>("ScsKeeper").Base<engine::Behaviour>().Routine("Travel", &Keeper::Travel);
    // mkdtemp overwrites the X characters in place, so the pattern must be a writable array and
    // not a string literal.
    char pattern[] = "/tmp/velmo-scenes-XXXXXX";
    root_ = mkdtemp(pattern);
    std::filesystem::create_directories(root_ / "Scenes");
    engine::AppPaths::SetAssetRoot(root_.string());
    sceneLog = &log;
    // Lift refers to Door/Handle although Door comes later in the file, so references can only be
    // resolved once all objects of the scene exist.
    WriteScene("Garage", R"({"settings": {"fog": 0.5}, "objects": [
      {"name": "Lift", "components": [{"type": "ScsMarker", "fields": {"label": "lift", "partner": "Door/Handle"}}]},
      {"name": "Door", "children": [{"name": "Handle", "components": [{"type": "ScsMarker", "fields": {"label": "handle"}}]}]}
    ]})");
    WriteScene("Track", R"({"objects": [
      {"name": "Start", "components": [{"type": "ScsMarker", "fields": {"label": "start"}}]},
      {"name": "Finish", "components": [{"type": "ScsMarker", "fields": {"label": "finish"}}]}
    ]})");
  }
  void TearDown() override {
    // The base teardown runs while sceneLog is still set, so a Destroy note made during it has a
    // live vector to go to. The pointer must be cleared before the fixture, and the vector with
    // it, goes away.
    EngineTest::TearDown();
    sceneLog = nullptr;
    engine::AppPaths::SetAssetRoot(VELMO_ASSET_DIR);
    // With an error code, remove_all reports failure through it and does not throw, so a cleanup
    // problem cannot fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  void WriteScene(const std::string& name, const std::string& text) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before a load reads it.
    std::ofstream(root_ / "Scenes" / (name + ".json")) << text;
  }
  // Frames until the operation is done (at most `limit`); the number it took.
  int FramesUntilDone(const engine::SceneLoadOperation& operation, int limit = 100) {
    // The limit keeps an operation that never finishes from hanging the run. A return value equal
    // to the limit may therefore mean "not done", which is why callers also check the outcome.
    int frames = 0;
    while (!operation.IsDone() && frames < limit) {
      Frames(1);
      ++frames;
    }
    return frames;
  }

  std::filesystem::path root_;
  std::vector<std::string> log;
};

TEST_F(SceneManagerTest, LoadSceneNowBuildsTheSceneAndMakesItActive) {
  ASSERT_TRUE(SceneManager::Get().LoadSceneNow("Garage"));
  EXPECT_EQ("Garage", SceneManager::Get().ActiveSceneName());
  // 0.5 has an exact binary form, so comparing without a tolerance is sound here.
  EXPECT_EQ(0.5, SceneManager::Get().ActiveSceneSettings()["fog"].get<double>());
  GameObject* lift = World::Get().Find("Lift");
  ASSERT_NE(nullptr, lift);
  // References in a scene start at a root's name and may cross roots.
  EXPECT_EQ(World::Get().Find("Door/Handle"), lift->GetComponent<Marker>()->partner.Get());
  // Lift and Door are the roots; Handle sits below Door and does not count.
  EXPECT_EQ(2u, World::Get().Roots().size());
}

TEST_F(SceneManagerTest, LoadingASceneDestroysEveryObjectNotMarkedToSurvive) {
  SceneManager::Get().LoadSceneNow("Garage");
  GameObject* anchor = GameObject::Create("Anchor");
  GameObject* manager = GameObject::Create("Manager");
  // Only the root is marked persistent. Manager is expected to survive because it is a child of
  // Anchor.
  manager->transform().SetParent(&anchor->transform());
  anchor->SetPersistent();
  GameObject* loose = GameObject::Create("Loose");
  engine::Ref<GameObject> looseRef = loose;
  // This frame lets the Garage markers log their Start. Clearing the log afterwards leaves just
  // what the next load causes, and Track's own Start notes are absent because no frame follows
  // that load.
  Frames(1);
  log.clear();
  ASSERT_TRUE(SceneManager::Get().LoadSceneNow("Track"));
  EXPECT_FALSE(looseRef);
  EXPECT_EQ(nullptr, World::Get().Find("Lift"));
  EXPECT_EQ(manager, World::Get().Find("Anchor/Manager"));
  EXPECT_NE(nullptr, World::Get().Find("Finish"));
  EXPECT_EQ((std::vector<std::string>{"lift:Destroy", "handle:Destroy"}), log);
  EXPECT_EQ("Track", SceneManager::Get().ActiveSceneName());
}

TEST_F(SceneManagerTest, ASceneBehavesInFileOrder) {
  SceneManager::Get().LoadSceneNow("Track");
  // Start runs in the first frame after the load, not during it, so the log is filled here.
  Frames(1);
  EXPECT_EQ((std::vector<std::string>{"start:Start", "finish:Start"}), log);
}

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
  SceneManager::Get().LoadSceneNow("Garage");
  SceneManager::Get().LoadScene("Track");
  // The request alone changes nothing: name and objects are still Garage's until the frame has
  // run.
  EXPECT_EQ("Garage", SceneManager::Get().ActiveSceneName());
  EXPECT_NE(nullptr, World::Get().Find("Lift"));
  Frames(1);
  EXPECT_EQ("Track", SceneManager::Get().ActiveSceneName());
  EXPECT_EQ(nullptr, World::Get().Find("Lift"));
  EXPECT_NE(nullptr, World::Get().Find("Start"));
}

TEST_F(SceneManagerTest, AsyncProgressClimbsAndReachesOneOnlyWhenTheSceneIsActive) {
  SceneManager::Get().LoadSceneNow("Garage");
  auto operation = SceneManager::Get().LoadSceneAsync("Track");
  EXPECT_FALSE(operation->IsDone());
  float last = operation->Progress();
  EXPECT_GE(last, 0.0f);
  int frames = 0;
  // Each pass checks three things that must flip in the same frame: progress equal to exactly 1,
  // IsDone, and Track being active. Progress may pause between frames but never fall back.
  while (!operation->IsDone() && frames < 100) {
    Frames(1);
    ++frames;
    const float progress = operation->Progress();
    EXPECT_GE(progress, last);
    EXPECT_LE(progress, 1.0f);
    const bool active = SceneManager::Get().ActiveSceneName() == "Track";
    EXPECT_EQ(progress == 1.0f, active) << "frame " << frames;
    EXPECT_EQ(operation->IsDone(), active) << "frame " << frames;
    last = progress;
  }
  EXPECT_TRUE(operation->IsDone());
  EXPECT_TRUE(operation->Succeeded());
  // More than one frame shows that the work is really spread out.
  EXPECT_GT(frames, 1);
  EXPECT_NE(nullptr, World::Get().Find("Finish"));
}

TEST_F(SceneManagerTest, TheLowPriorityHintTakesMoreFrames) {
  // The returned handle is a temporary that lives until the end of the full statement, so the
  // reference passed on stays valid for the whole wait.
  const int normal = FramesUntilDone(*SceneManager::Get().LoadSceneAsync("Track"));
  const int slow = FramesUntilDone(*SceneManager::Get().LoadSceneAsync("Garage", true));
  EXPECT_GT(slow, normal);
  EXPECT_EQ("Garage", SceneManager::Get().ActiveSceneName());
}

TEST_F(SceneManagerTest, AsyncLoadsAreServedInTheOrderAsked) {
  auto first = SceneManager::Get().LoadSceneAsync("Garage");
  auto second = SceneManager::Get().LoadSceneAsync("Track");
  FramesUntilDone(*first);
  EXPECT_EQ("Garage", SceneManager::Get().ActiveSceneName());
  // The second load must not finish along with the first, or Garage would never be seen as active.
  EXPECT_FALSE(second->IsDone());
  FramesUntilDone(*second);
  EXPECT_EQ("Track", SceneManager::Get().ActiveSceneName());
}

TEST_F(SceneManagerTest, PersistentObjectsKeepTheirRoutinesAcrossALoad) {
  SceneManager::Get().LoadSceneNow("Garage");
  GameObject* keeperObject = GameObject::Create("Keeper");
  keeperObject->SetPersistent();
  auto* keeper = keeperObject->AddComponent<Keeper>();
  // The target has to be set before the routine starts, because its body runs at once and reads it
  // before the first wait.
  keeper->next = "Track";
  keeper->StartRoutine("Travel");
  Frames(20);
  EXPECT_EQ((std::vector<std::string>{"Track ok", "still running"}), keeper->seen);
  EXPECT_FALSE(keeper->IsDestroyed());
}

TEST_F(SceneManagerTest, TheLoadedEventNamesTheScene) {
  std::vector<std::string> loaded;
  // The address of this static, together with that of the list, identifies the subscription for
  // Remove.
  static const char kTag = 0;
  SceneManager::Get().sceneLoaded.Add(&loaded, &kTag, [&](const std::string& name) { loaded.push_back(name); });
  SceneManager::Get().LoadSceneNow("Garage");
  SceneManager::Get().LoadScene("Track");
  Frames(1);
  // The handler holds a reference to a local list, so it must be removed before the test returns.
  SceneManager::Get().sceneLoaded.Remove(&loaded, &kTag);
  EXPECT_EQ((std::vector<std::string>{"Garage", "Track"}), loaded);
}

TEST_F(SceneManagerTest, AMissingSceneIsAnErrorAndTheOldSceneStays) {
  SceneManager::Get().LoadSceneNow("Garage");
  LogCapture capture;
  EXPECT_FALSE(SceneManager::Get().SceneExists("Pitlane"));
  EXPECT_FALSE(SceneManager::Get().LoadSceneNow("Pitlane"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Pitlane"));
  // Even for a missing scene a usable operation comes back; the failure shows in Succeeded once it
  // is done.
  auto operation = SceneManager::Get().LoadSceneAsync("Pitlane");
  FramesUntilDone(*operation);
  EXPECT_TRUE(operation->IsDone());
  EXPECT_FALSE(operation->Succeeded());
  EXPECT_EQ("Garage", SceneManager::Get().ActiveSceneName());
  EXPECT_NE(nullptr, World::Get().Find("Lift"));
}

TEST_F(SceneManagerTest, AMalformedSceneIsAnErrorAndTheOldSceneStays) {
  SceneManager::Get().LoadSceneNow("Garage");
  WriteScene("Broken", R"({"objects": [)");
  // Valid JSON but with an array at the top, whereas Broken is cut off in the middle. Both kinds
  // must be refused before the old scene is touched.
  WriteScene("Listed", R"([1, 2, 3])");
  LogCapture capture;
  EXPECT_FALSE(SceneManager::Get().LoadSceneNow("Broken"));
  EXPECT_FALSE(SceneManager::Get().LoadSceneNow("Listed"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Broken"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Listed"));
  EXPECT_EQ("Garage", SceneManager::Get().ActiveSceneName());
  EXPECT_NE(nullptr, World::Get().Find("Lift"));
}

TEST_F(SceneManagerTest, FaultsInsideASceneNameTheSceneAndTheName) {
  WriteScene("Faulty", R"({"objects": [
    {"name": "A", "components": [{"type": "ScsMystery"}, {"type": "ScsMarker", "fields": {"labl": "x", "partner": "Nowhere/Child"}}]},
    {"template": "Prefabs/Gone"},
    "not an object"
  ]})");
  LogCapture capture;
  // Faults in single entries do not fail the load: it returns true, and object A exists despite
  // its bad components.
  EXPECT_TRUE(SceneManager::Get().LoadSceneNow("Faulty"));
  // The names include their quotes, so the message must quote them. The scene path and the name
  // have to appear in the same error line.
  for (const char* name : {"\"ScsMystery\"", "\"labl\"", "\"Nowhere/Child\"", "\"Prefabs/Gone\""}) {
    bool found = false;
    for (const auto& line : capture.Lines()) {
      found |= line.level == engine::LogLevel::Error && line.text.find("Scenes/Faulty") != std::string::npos &&
               line.text.find(name) != std::string::npos;
    }
    EXPECT_TRUE(found) << name;
  }
  EXPECT_NE(nullptr, World::Get().Find("A"));
}

TEST_F(SceneManagerTest, SceneNamesCannotLeaveTheScenesFolder) {
  // The target file really exists, and a plain join of folder and name would reach it. The refusal
  // therefore comes from the name itself, not from an absent file.
  std::filesystem::create_directories(root_ / "Secret");
  std::ofstream(root_ / "Secret" / "Vault.json") << R"({"objects": [{"name": "Gold"}]})";
  EXPECT_FALSE(SceneManager::Get().SceneExists("../Secret/Vault"));
  EXPECT_FALSE(SceneManager::Get().LoadSceneNow("../Secret/Vault"));
  EXPECT_EQ(nullptr, World::Get().Find("Gold"));
}

// The committed smoke scene, from the real resource root.
class SmokeSceneTest : public testing_support::EngineTest {};

TEST_F(SmokeSceneTest, TheEngineSmokeSceneLoads) {
  // Component types must be known before the load, otherwise the scene's components could not be
  // created by name.
  engine::RegisterPlatformTypes();
  LogCapture capture;
  ASSERT_TRUE(SceneManager::Get().SceneExists("EngineSmoke"));
  ASSERT_TRUE(SceneManager::Get().LoadSceneNow("EngineSmoke"));
  EXPECT_EQ(0u, capture.Count(engine::LogLevel::Error));
  EXPECT_NE(nullptr, World::Get().Find("Root/Cube"));
  EXPECT_NE(nullptr, World::Get().Find("Main Camera"));
  EXPECT_NE(nullptr, World::Get().Find("Root/Marker/Tip"));
  Frames(5);
}

}  // namespace
