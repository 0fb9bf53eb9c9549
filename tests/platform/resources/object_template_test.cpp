/*
 * Checks how object templates, loaded by path or parsed from inline JSON, become trees of live
 * objects. Many tests spawn a template, find children by their path under the root and read back
 * poses, component fields and references. Others give the builder wrong input and look in a log
 * capture for errors that name the source and the fault. The component types come from
 * TemplateTest, whose SetUp registers them before a test builds anything.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/resources/object_template.h"
#include "platform/scene/layers.h"
#include "support/log_capture.h"
#include "template_components.h"

namespace resources_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing_support::LogCapture;

// Compares axis by axis, so a failure names the axis that is off. The tolerance takes up the
// rounding of poses that come out of composed transforms.
void ExpectVecNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance) << "x";
  EXPECT_NEAR(expected.y, actual.y, tolerance) << "y";
  EXPECT_NEAR(expected.z, actual.z, tolerance) << "z";
}

// Null stands for two outcomes: the template did not load, or it loaded and its build was refused,
// as happens with Fan.
GameObject* Spawn(const std::string& path, const engine::SpawnOptions& options = {}) {
  auto tpl = engine::Resources::Load<engine::ObjectTemplate>(path);
  return tpl ? engine::Instantiate(*tpl, options) : nullptr;
}

// Takes a path with slashes, so "Body/Seat" is the Seat under Body, and gives null when nothing is
// there. Inactive objects are found too, which the checks on Spare depend on.
GameObject* Child(GameObject* root, const char* path) {
  engine::Transform* t = root->transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

class ObjectTemplateTest : public TemplateTest {};

TEST_F(ObjectTemplateTest, BuildsTheTreeWithNamesTagsLayersAndPoses) {
  LogCapture log;
  GameObject* car = Spawn("Tests/Templates/Vehicle");
  ASSERT_NE(nullptr, car);
  EXPECT_EQ(0u, log.Count(engine::LogLevel::Error));
  EXPECT_EQ("Vehicle", car->Name());
  EXPECT_EQ("Player", car->Tag());
  // 9 is the layer that SetUp names "TestCars". Body has a layer of its own and does not take over
  // the root's.
  EXPECT_EQ(9, car->Layer());
  EXPECT_EQ(4, Child(car, "Body")->Layer());
  ExpectVecNear(Vector3(1, 2, 3), car->transform().Position());
  ExpectVecNear(Vector3(0, 90, 0), car->transform().LocalEulerAngles());
  // This scale doubles the seat's offset checked next: 2 + 0.5 * 2 = 3 in y. The turn of 90
  // degrees about y does not move a purely vertical offset.
  ExpectVecNear(Vector3(2, 2, 2), car->transform().LocalScale());
  // Seat at (0, 0.5, 0) in the body, scaled by 2 and moved with the car.
  ExpectVecNear(Vector3(1, 3, 3), Child(car, "Body/Seat")->transform().Position());
  // Counts direct children, so Seat is left out, while Spare is included although it is inactive.
  EXPECT_EQ(3, car->transform().ChildCount());
  EXPECT_FALSE(Child(car, "Spare")->ActiveSelf());
}

TEST_F(ObjectTemplateTest, ReadsComponentFieldsIncludingReferencesInsideTheTree) {
  GameObject* car = Spawn("Tests/Templates/Vehicle");
  ASSERT_NE(nullptr, car);
  auto* driver = car->GetComponent<Driver>();
  ASSERT_NE(nullptr, driver);
  EXPECT_FLOAT_EQ(12.5f, driver->speed);
  EXPECT_EQ("fast", driver->label);
  EXPECT_EQ(3, driver->laps);
  EXPECT_EQ(Child(car, "Body/Seat"), driver->target.Get());
  EXPECT_EQ(car, driver->self.Get());
  // A field typed as a component receives the component on the named object, where target and self
  // above receive the object itself.
  EXPECT_EQ(Child(car, "WheelFL")->GetComponent<Wheel>(), driver->wheel.Get());
  ASSERT_EQ(2u, driver->waypoints.size());
  ExpectVecNear(Vector3(0, 0, 2), driver->waypoints[1]);
}

TEST_F(ObjectTemplateTest, ReadsResourceFieldsByPath) {
  GameObject* car = Spawn("Tests/Templates/Vehicle");
  ASSERT_NE(nullptr, car);
  auto* driver = car->GetComponent<Driver>();
  ASSERT_NE(nullptr, driver->note);
  EXPECT_EQ("Lap times\n", driver->note->Text());
  // The same pointer and not just equal text: the field is filled through the resource cache, so
  // the note is shared with other users of that path.
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Tests/Data/Note"), driver->note);
}

TEST_F(ObjectTemplateTest, CreateRunsOnceAfterEveryFieldOfTheTreeIsRead) {
  GameObject* car = Spawn("Tests/Templates/Vehicle");
  auto* driver = car->GetComponent<Driver>();
  // OnCreate records speed and wheel as it finds them. The records start at -1 and false, so 12.5
  // and true below show that values and references were in place before the callback ran.
  EXPECT_EQ(1, driver->creates);
  EXPECT_FLOAT_EQ(12.5f, driver->speedAtCreate);
  EXPECT_TRUE(driver->wheelAtCreate);
  EXPECT_EQ(1, driver->enables);
}

TEST_F(ObjectTemplateTest, ANestedTemplateKeepsItsOwnReferencesAndTakesTheOuterOverrides) {
  GameObject* car = Spawn("Tests/Templates/Vehicle");
  GameObject* wheelObject = Child(car, "WheelFL");
  ASSERT_NE(nullptr, wheelObject);
  auto* wheel = wheelObject->GetComponent<Wheel>();
  ASSERT_NE(nullptr, wheel);
  EXPECT_FLOAT_EQ(0.4f, wheel->radius);
  // The hub is the one under this very WheelFL, while car reaches out of the nested template to
  // the root of the outer one.
  EXPECT_EQ(Child(car, "WheelFL/Hub"), wheel->hub.Get());
  EXPECT_EQ(car, wheel->car.Get());
  EXPECT_NE(nullptr, Child(car, "WheelFL/Cap"));
  ExpectVecNear(Vector3(-1, 0, 1), wheelObject->transform().LocalPosition());
}

TEST_F(ObjectTemplateTest, AnInactiveObjectsComponentsAreCreatedButNotEnabled) {
  GameObject* car = Spawn("Tests/Templates/Vehicle");
  auto* spare = Child(car, "Spare")->GetComponent<Wheel>();
  ASSERT_NE(nullptr, spare);
  EXPECT_FALSE(spare->IsActiveAndEnabled());
  EXPECT_EQ(Child(car, "Spare"), spare->hub.Get());
  // The search for a single component passes over inactive objects. The plural form, given true,
  // takes them in, so the wheels of WheelFL and Spare make 2.
  EXPECT_NE(spare, car->GetComponentInChildren<Wheel>());
  EXPECT_EQ(2u, car->GetComponentsInChildren<Wheel>(true).size());
}

TEST_F(ObjectTemplateTest, SpawnOptionsPlaceTheRoot) {
  GameObject* anchor = GameObject::Create("Anchor");
  anchor->transform().SetPosition(Vector3(10, 0, 0));
  const Vector3 where(0, 0, 50);
  engine::SpawnOptions options;
  // The options hold a pointer, so the vector must live until Spawn has returned.
  options.position = &where;
  GameObject* placed = Spawn("Tests/Templates/Wheel", options);
  ExpectVecNear(where, placed->transform().Position());
  engine::SpawnOptions under;
  under.parent = &anchor->transform();
  // The template's pose is then taken as local to the anchor, which puts a wheel with no offset of
  // its own at the anchor's (10, 0, 0).
  under.worldPositionStays = false;
  GameObject* child = Spawn("Tests/Templates/Wheel", under);
  EXPECT_EQ(anchor, child->ParentObject());
  ExpectVecNear(Vector3(10, 0, 0), child->transform().Position());
}

TEST_F(ObjectTemplateTest, AValidMethodNameRaisesNoError) {
  LogCapture log;
  GameObject* button = Spawn("Tests/Templates/Button");
  ASSERT_NE(nullptr, button);
  // The field is registered together with control, so the name is checked against the methods of
  // the behaviour that control points to. "Launch" is registered for the rocket and passes;
  // "Lanch" in the Errors template is reported.
  EXPECT_EQ("Launch", button->GetComponent<Button>()->methodToCall);
  EXPECT_EQ(0u, log.Count(engine::LogLevel::Error));
}

// Every fault of Tests/Templates/Errors is reported naming the file and the bad name, and the
// rest of the template still loads.
class TemplateErrorTest : public ObjectTemplateTest, public testing::WithParamInterface<const char*> {};

TEST_P(TemplateErrorTest, IsReportedNamingTheFileAndTheName) {
  LogCapture log;
  GameObject* root = Spawn("Tests/Templates/Errors");
  ASSERT_NE(nullptr, root);
  EXPECT_NE(nullptr, Child(root, "Fine"));
  bool found = false;
  for (const auto& line : log.Lines()) {
    // File and name must stand in the same error line. The quotes around the name keep it from
    // matching inside a longer word or path.
    if (line.level == engine::LogLevel::Error && line.text.find("Tests/Templates/Errors") != std::string::npos &&
        line.text.find(std::string("\"") + GetParam() + "\"") != std::string::npos) {
      found = true;
    }
  }
  EXPECT_TRUE(found) << "no error naming the file and \"" << GetParam() << "\"";
}

// One test for each fault, all against the same template, so a report that goes missing is shown
// by name and does not hide the rest.
INSTANTIATE_TEST_SUITE_P(Faults, TemplateErrorTest,
                         testing::Values("NoSuchLayer", "RsNoSuchType", "sped", "speed", "Nowhere", "Tests/Data/Missing",
                                         "Lanch", "Tests/Templates/NoSuchTemplate"));

TEST_F(ObjectTemplateTest, BadFieldValuesLeaveTheDefaults) {
  LogCapture log;
  GameObject* root = Spawn("Tests/Templates/Errors");
  auto* driver = root->GetComponent<Driver>();
  ASSERT_NE(nullptr, driver);
  // A value that does not fit, or a name that leads nowhere, leaves the member as its initialiser
  // set it: 0 for the speed, empty for the references.
  EXPECT_EQ(0.0f, driver->speed);
  EXPECT_FALSE(driver->target);
  EXPECT_EQ(nullptr, driver->note);
}

TEST_F(ObjectTemplateTest, ATemplateThatContainsItselfIsRefused) {
  LogCapture log;
  GameObject* root = Spawn("Tests/Templates/Cycle");
  ASSERT_NE(nullptr, root);
  // The inner mention of the template adds no child, yet the object around it is still built.
  // Without the refusal the nesting would have no end.
  EXPECT_EQ(0, root->transform().ChildCount());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tests/Templates/Cycle"));
}

TEST_F(ObjectTemplateTest, BadEntriesInTemplateJsonAreLoggedNotFatal) {
  LogCapture log;
  // Lists and objects stand in each other's place here, and numbers and a text stand where objects
  // and a vector belong. Each bad entry is dropped by itself, so Kid is still built beside the 3
  // and with its own faulty components.
  const engine::Json json = engine::Json::parse(R"({
    "name": "Odd",
    "components": {"type": "RsWheel"},
    "children": [3, {"name": "Kid", "components": [{"type": "RsWheel", "fields": [1]}, 7]}],
    "position": "here",
    "rotation": [0, 0, 0, 0]
  })");
  GameObject* odd = engine::InstantiateJson(json, "inline/Odd");
  ASSERT_NE(nullptr, odd);
  EXPECT_NE(nullptr, Child(odd, "Kid"));
  EXPECT_GE(log.Count(engine::LogLevel::Error), 4u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inline/Odd"));
  const engine::Quaternion q = odd->transform().Rotation();
  // Four zeros make a quaternion of length 0, and dividing by that length would give NaN, which
  // would then spread into the poses of the children.
  EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x));
}

// Every key of an object is checked for its JSON type: a wrong one is an error naming the file and
// the object, never an exception out of the loader.
TEST_F(ObjectTemplateTest, FieldsOfTheWrongJsonTypeAreErrorsNamingFileAndObject) {
  const struct {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"name": "Bad", "components": [{"type": 5}]})", "a component of Bad has no \"type\" text"},
      {R"({"name": "Bad", "components": [{"type": ["RsWheel"]}]})", "a component of Bad has no \"type\" text"},
      {R"({"name": "Bad", "components": [{"fields": {}}]})", "a component of Bad has no \"type\" text"},
      {R"({"name": "Bad", "components": [3]})", "a component of Bad is not a JSON object"},
      {R"({"name": 7})", "\"name\" is not a text"},
      {R"({"name": "Bad", "tag": ["Player"]})", "object \"Bad\": \"tag\" is not a text"},
      {R"({"name": "Bad", "active": "yes"})", "object \"Bad\": \"active\" is not true or false"},
      {R"({"name": "Bad", "layer": true})", "object \"Bad\": \"layer\" is neither"},
      {R"({"name": "Bad", "layer": 40})", "object \"Bad\": \"layer\" is neither"},
      {R"({"name": "Bad", "rotation": [0, 0, "x", 1]})", "object \"Bad\": field \"rotation\""},
      {R"({"name": "Bad", "children": [{"template": 3}]})", "\"template\" of a child of Bad is not a text"},
      {R"({"name": "Bad", "children": [{"template": "Tests/Templates/Wheel", "fields": [1]}]})",
       "\"fields\" is not a JSON object"},
      {R"({"name": "Bad", "components": [{"type": "RsWheel", "fields": {"radius": "big"}}]})",
       "object \"Bad\": field \"radius\""},
  };
  for (const auto& c : cases) {
    LogCapture log;
    // Starts as null, so an exception fails this check as well as the one for no throw. Even the
    // worst of the cases must still give an object.
    GameObject* made = nullptr;
    EXPECT_NO_THROW(made = engine::InstantiateJson(engine::Json::parse(c.json), "inline/Bad")) << c.json;
    EXPECT_NE(nullptr, made) << c.json;
    bool found = false;
    for (const auto& line : log.Lines()) {
      if (line.level == engine::LogLevel::Error && line.text.find("inline/Bad") != std::string::npos &&
          line.text.find(c.expected) != std::string::npos) {
        found = true;
      }
    }
    EXPECT_TRUE(found) << c.json << " gave no error with: " << c.expected;
  }
  // The same in a scene file's roots.
  LogCapture log;
  std::vector<GameObject*> roots;
  EXPECT_NO_THROW(roots = engine::InstantiateRoots(
                      engine::Json::parse(R"([{"name": "Root", "components": [{"type": false}]}])"),
                      "inline/Scene"));
  // The fault costs just the component; its root is built and returned.
  EXPECT_EQ(1u, roots.size());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inline/Scene: a component of Root has no \"type\" text"));
}

// Three small files nesting 60 copies each would make 216 000 objects: refused whole, quickly.
TEST_F(ObjectTemplateTest, ATemplateOfAbsurdSizeIsRefused) {
  LogCapture log;
  EXPECT_EQ(nullptr, Spawn("Tests/Templates/Fan"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the whole build is refused"));
  // The refusal is reported once for the whole build, not once for each copy that was left out.
  EXPECT_EQ(1u, log.Count(engine::LogLevel::Error));
}

}  // namespace
}  // namespace resources_test
