/*
 * Checks the committed track layouts against the engine that has to build them. The JSON files
 * found on disk become test parameters; each is read raw, searched for component types and nested
 * templates the engine can't supply yet, then loaded, instantiated, serialized back and compared
 * with the raw text. Further tests measure the built checkpoint gates against the road width in
 * the layout sources, and check the ring mesh and material those gates rely on. The engine tests
 * share one fixture, which has to register the component types before a template is examined or
 * built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/register_types.h"
#include "data/register_types.h"
#include "platform/animation/renderer_color.h"
#include "platform/app/register_types.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/mesh_data.h"
#include "platform/resources/object_template.h"
#include "platform/resources/resources.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "racing/race/register_types.h"
#include "racing/vehicle/register_types.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace layouts_test {
namespace {

using engine::GameObject;
using engine::Json;
using engine::Vector3;

// Each layout folder with the name and component of its templates' root.
struct LayoutFolder {
  const char* folder;
  const char* rootName;
  const char* rootType;
};
constexpr LayoutFolder kFolders[] = {
    {"StartPositions", "StartSet", "TrackStartSet"},
    {"Checkpoints", "Checkpoints", "CheckpointSet"},
    {"BonusSets", "BonusSet", "TrackBonusSet"},
    {"MovingObjects", "Traffic", "TrackMovingObjectSet"},
};

std::string AssetDir() { return VELMO_ASSET_DIR; }

// Doesn't throw on bad input: a file that can't be opened gives a null value and malformed text
// gives a discarded one. Neither is an object, so callers test is_object() to catch both.
Json ReadJson(const std::string& file) {
  std::ifstream in(file);
  if (!in) return Json();
  return Json::parse(in, nullptr, false);
}

// Every committed layout as a resource path ("TrackLayouts/Checkpoints/TrackTest_checkpoints").
std::vector<std::string> LayoutResources() {
  std::vector<std::string> resources;
  for (const LayoutFolder& folder : kFolders) {
    const std::filesystem::path dir = std::filesystem::path(AssetDir()) / "TrackLayouts" / folder.folder;
    // With an error code the iterator doesn't throw on a missing folder but is empty at once, so
    // that folder simply adds no resources.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
      if (entry.path().extension() != ".json") continue;
      resources.push_back(std::string("TrackLayouts/") + folder.folder + "/" + entry.path().stem().string());
    }
  }
  // Directory order is unspecified; sorting keeps the order of the generated tests the same from
  // run to run.
  std::sort(resources.begin(), resources.end());
  return resources;
}

// The slashes on both sides make the folder name match a whole path segment, not part of a file
// name. A path that matches none gets the first entry. The result refers into the constant table,
// so it stays valid.
const LayoutFolder& FolderOf(const std::string& resource) {
  for (const LayoutFolder& folder : kFolders) {
    if (resource.find(std::string("/") + folder.folder + "/") != std::string::npos) return folder;
  }
  return kFolders[0];
}

// What a template needs before the engine can build it: component types (nested templates
// included) that are not registered, and nested templates that are not there.
struct Needs {
  // Sets, so a type used by many nodes is named once, and the skip message lists names in sorted
  // order.
  std::set<std::string> types;
  std::set<std::string> templates;
  bool Met() const { return types.empty() && templates.empty(); }
  std::string Describe() const {
    std::string text;
    for (const std::string& t : types) text += " type " + t;
    for (const std::string& t : templates) text += " template " + t;
    return text;
  }
};

// Walks a node in three steps: the template it nests, its own components, then its children.
// Nested files are opened and walked the same way. The depth grows with template nesting and child
// nesting alike, and the limit ends the walk if a template nests itself.
void CollectNeeds(const Json& node, Needs& needs, int depth = 0) {
  if (!node.is_object() || depth > 16) return;
  if (auto nested = node.find("template"); nested != node.end() && nested->is_string()) {
    // Nested templates are named as resource paths, relative to the asset folder and without the
    // extension.
    const Json inner = ReadJson(AssetDir() + "/" + nested->get<std::string>() + ".json");
    if (inner.is_object()) {
      CollectNeeds(inner, needs, depth + 1);
    } else {
      // A nested file that is absent and one that doesn't parse as an object end up here alike.
      needs.templates.insert(nested->get<std::string>());
    }
  }
  if (auto components = node.find("components"); components != node.end() && components->is_array()) {
    for (const Json& component : *components) {
      const std::string type = component.value("type", std::string());
      const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(type);
      // A type can be registered and still not be creatable; a template can't use it then, so it
      // counts as a need too.
      if (!info || !info->CanCreate()) needs.types.insert(type);
    }
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (const Json& child : *children) CollectNeeds(child, needs, depth + 1);
  }
}

// Components without type information are left out, so the list may be shorter than the object's
// component list.
std::vector<std::string> ComponentTypes(const GameObject& object) {
  std::vector<std::string> names;
  for (const auto& component : object.Components()) {
    if (component->Type()) names.push_back(component->Type()->Name());
  }
  return names;
}

// Searches direct children only and returns the first with that name. The pointer leads into
// `root`, so it must not outlive it.
const Json* FindNode(const Json& root, const std::string& name) {
  if (!root.contains("children")) return nullptr;
  for (const Json& child : root["children"]) {
    if (child.value("name", std::string()) == name) return &child;
  }
  return nullptr;
}

// Every authored reference or resource, compared with what the built objects hold: a field
// authored with a name must not have come out empty.
void ExpectAuthoredFieldsHeld(const Json& authored, const Json& built, const std::string& where) {
  // Components written beside a nested template are not compared, but the children of such a node
  // are still walked further down.
  if (authored.contains("components") && !authored.contains("template")) {
    for (const Json& component : authored["components"]) {
      const std::string type = component.value("type", std::string());
      const Json* made = nullptr;
      for (const Json& candidate : built["components"]) {
        if (candidate.value("type", std::string()) == type) made = &candidate;
      }
      // A fatal assertion leaves only this call. When a nested call stops here, the caller goes on
      // with the next sibling, so one lost component doesn't hide problems elsewhere in the tree.
      ASSERT_NE(made, nullptr) << where << " lost its " << type;
      if (!component.contains("fields")) continue;
      for (const auto& [field, value] : component["fields"].items()) {
        const Json& held = (*made)["fields"][field];
        // Only that something is held is checked, not which object it is. An authored empty string
        // demands nothing, and numbers and booleans are not compared at all.
        if (value.is_string() && !value.get<std::string>().empty()) {
          EXPECT_FALSE(held.is_null()) << where << " " << type << "." << field << " = " << value;
        } else if (value.is_array()) {
          // Arrays must keep their length as well: three authored references that come back as
          // two, or as three with one null, both fail.
          ASSERT_TRUE(held.is_array()) << where << " " << type << "." << field;
          EXPECT_EQ(held.size(), value.size()) << where << " " << type << "." << field;
          for (const Json& entry : held) EXPECT_FALSE(entry.is_null()) << where << " " << type << "." << field;
        }
      }
    }
  }
  if (!authored.contains("children")) return;
  for (const Json& child : authored["children"]) {
    const std::string name = child.value("name", std::string());
    const Json* madeChild = FindNode(built, name);
    ASSERT_NE(madeChild, nullptr) << where << "/" << name << " was not built";
    ExpectAuthoredFieldsHeld(child, *madeChild, where + "/" + name);
  }
}

class LayoutTemplatesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, then the types. CollectNeeds asks the registry, so a type left
    // out here would turn a layout's test into a skip and not a failure.
    EngineTest::SetUp();
    engine::RegisterPlatformTypes();
    RegisterCoreTypes();
    RegisterDataTypes();
    RegisterRacingVehicleTypes();
    RegisterRacingRaceTypes();
    // A fatal failure in SetUp keeps the test body from running, so no gate is judged without the
    // physics settings.
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  }
};

// Adds the resource path as a parameter on top of the shared fixture, so the plain TEST_F cases
// can use the same set-up without one.
class EveryLayoutTemplate : public LayoutTemplatesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryLayoutTemplate, BuildsWithEveryReferenceResolved) {
  const std::string resource = GetParam();
  // The raw file is kept apart from the engine's own loading, to have something independent to
  // compare the built objects with.
  const Json authored = ReadJson(AssetDir() + "/" + resource + ".json");
  ASSERT_TRUE(authored.is_object()) << resource;
  Needs needs;
  CollectNeeds(authored, needs);
  // A layout that uses components not registered yet is skipped, not failed, and the message names
  // what it waits for. The macro returns, so nothing below runs.
  if (!needs.Met()) GTEST_SKIP() << resource << " waits for" << needs.Describe();

  // Has to exist before the load, so that messages from reading the template are caught along with
  // those from building it.
  testing_support::LogCapture log;
  auto layout = engine::Resources::Load<engine::ObjectTemplate>(resource);
  ASSERT_NE(layout, nullptr) << resource;
  GameObject* root = engine::Instantiate(*layout);
  ASSERT_NE(root, nullptr) << resource;
  // Informational lines are allowed; a line at warning level or above fails the test with its
  // text.
  for (const auto& line : log.Lines()) {
    EXPECT_LT(line.level, engine::LogLevel::Warning) << resource << ": " << line.text;
  }

  const LayoutFolder& folder = FolderOf(resource);
  EXPECT_EQ(root->Name(), folder.rootName) << resource;
  const std::vector<std::string> types = ComponentTypes(*root);
  EXPECT_NE(std::find(types.begin(), types.end(), folder.rootType), types.end()) << resource;
  // Serializing the built tree gives it the same shape as the authored JSON, so the two can be
  // walked side by side.
  ExpectAuthoredFieldsHeld(authored, engine::Serialize(*root), root->Name());
}

// Test names may hold only letters, digits and underscores.
// "TrackLayouts/Checkpoints/TrackTest_checkpoints" becomes "Checkpoints_TrackTest_checkpoints";
// the folder in front keeps equal file names from different folders apart.
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(info.param.rfind('/') + 1);
  for (char& c : name) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // have.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return FolderOf(info.param).folder + std::string("_") + name;
}

// The list is made while tests are being registered, before any SetUp, so LayoutResources may use
// only the file system and the constant table, not the engine.
INSTANTIATE_TEST_SUITE_P(Committed, EveryLayoutTemplate, ::testing::ValuesIn(LayoutResources()), TestName);

// A missing folder only shortens the list without an error, so one known file per folder is asked
// for by name. This needs no engine and therefore no fixture.
TEST(LayoutFiles, EveryLayoutFolderHoldsTheDevelopmentTracksSet) {
  const std::vector<std::string> resources = LayoutResources();
  for (const char* name : {"TrackLayouts/StartPositions/TrackTest_start", "TrackLayouts/Checkpoints/TrackTest_checkpoints",
                           "TrackLayouts/BonusSets/TrackTest_bonus", "TrackLayouts/MovingObjects/TrackTest_traffic"}) {
    EXPECT_NE(std::find(resources.begin(), resources.end(), name), resources.end()) << name;
  }
}

// The road width each layout source was laid out for.
std::map<std::string, float> RoadWidths() {
  std::map<std::string, float> widths;
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::path(VELMO_SOURCE_DIR) / "tools" / "tracks";
  // A missing folder leaves the map empty; the gate test then fails on its width lookup.
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    const std::string file = entry.path().filename().string();
    // ".layouts.json" has 13 characters, and extension() would give only the last part of it. The
    // length is tested first because the subtraction would wrap around for a shorter name.
    if (file.size() < 13 || file.substr(file.size() - 13) != ".layouts.json") continue;
    const Json source = ReadJson(entry.path().string());
    if (source.is_object() && source.contains("scene") && source.contains("roadWidth")) {
      widths[source["scene"].get<std::string>()] = source["roadWidth"].get<float>();
    }
  }
  return widths;
}

// The zones of every gate are triggers that cars can enter, and together they close the road
// from side to side without a gap: the perfect one in the middle, a fail zone on either side.
TEST_F(LayoutTemplatesTest, GateZonesAreCarTriggersAcrossTheWholeRoad) {
  const std::map<std::string, float> widths = RoadWidths();
  // A negative value means there is no such layer, and the collision checks below would have
  // nothing to ask about.
  const int carLayer = engine::Layers::FromName("Car");
  ASSERT_GE(carLayer, 0);
  int gates = 0;
  for (const std::string& resource : LayoutResources()) {
    // Wrapping the literal in a string compares the text; two plain character pointers would be
    // compared by address.
    if (FolderOf(resource).folder != std::string("Checkpoints")) continue;
    const std::string layoutName = resource.substr(resource.rfind('/') + 1);
    // "TrackTest_checkpoints" gives the scene "TrackTest". A name without the suffix stays whole
    // and then has to match a source under that full name.
    const std::string scene = layoutName.substr(0, layoutName.find("_checkpoints"));
    ASSERT_EQ(widths.count(scene), 1u) << resource << ": no layout source for " << scene;
    const float roadWidth = widths.at(scene);
    testing_support::LogCapture log;  // gate components may not be registered yet
    auto layout = engine::Resources::Load<engine::ObjectTemplate>(resource);
    ASSERT_NE(layout, nullptr) << resource;
    GameObject* root = engine::Instantiate(*layout);
    ASSERT_NE(root, nullptr) << resource;
    for (const auto& child : root->Children()) {
      GameObject& gate = *child;
      ++gates;
      struct Span {
        float from, to;
        std::string name;
      };
      std::vector<Span> spans;
      // The order matters: the perfect zone must land in spans[0], where it is measured before the
      // sort.
      for (const char* zone : {"Perfect", "FailLeft", "FailRight"}) {
        engine::Transform* t = gate.transform().Find(zone);
        ASSERT_NE(t, nullptr) << resource << " " << gate.Name() << " has no " << zone;
        auto* box = t->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << resource << " " << gate.Name() << "/" << zone;
        EXPECT_TRUE(box->IsTrigger()) << resource << " " << gate.Name() << "/" << zone;
        EXPECT_TRUE(engine::Physics::CollisionMatrix().Collides(t->gameObject().Layer(), carLayer))
            << resource << " " << gate.Name() << "/" << zone << " is on a layer cars pass through unseen";
        // Extent along the gate's own x axis: the zone's offset plus the collider's centre, half
        // the size to each side. A zone at 0 with a box 5 wide covers -2.5 to 2.5. The zone's own
        // scale and rotation don't enter the sum.
        const float centre = t->LocalPosition().x + box->Center().x;
        spans.push_back({centre - box->Size().x / 2, centre + box->Size().x / 2, zone});
        // Tall enough for a car coming off a ramp, deep enough not to be stepped over.
        EXPECT_GE(box->Center().y - box->Size().y / 2, -0.01f) << resource << " " << gate.Name() << "/" << zone;
        EXPECT_GE(box->Size().y, 4.0f) << resource << " " << gate.Name() << "/" << zone;
        EXPECT_GE(box->Size().z, 1.0f) << resource << " " << gate.Name() << "/" << zone;
      }
      // A reference to a slot, not to a zone: after the sort below, slot 0 holds the leftmost
      // zone. The two checks on the perfect zone must therefore stay above it.
      const Span& perfect = spans[0];
      // The sum of both edges is twice the centre, so the zone may sit at most 0.005 off the
      // middle. Its width may lie between 4 and 6.
      EXPECT_NEAR(perfect.from + perfect.to, 0.0f, 0.01f) << resource << " " << gate.Name();
      EXPECT_NEAR(perfect.to - perfect.from, 5.0f, 1.0f) << resource << " " << gate.Name();
      // Once ordered by left edge, finding the fail zones first and last also proves that the
      // perfect zone lies between them.
      std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
      EXPECT_EQ(spans[0].name, "FailLeft") << resource << " " << gate.Name();
      EXPECT_EQ(spans[2].name, "FailRight") << resource << " " << gate.Name();
      // Each zone must end where the next begins. The check works both ways, so an overlap of more
      // than 0.01 fails just as a gap does.
      for (size_t i = 0; i + 1 < spans.size(); ++i) {
        EXPECT_NEAR(spans[i].to, spans[i + 1].from, 0.01f) << resource << " " << gate.Name() << " gap after " << spans[i].name;
      }
      // With a road 20 wide, the zones have to start at -10 or further left and end at 10 or
      // further right.
      EXPECT_LE(spans.front().from, -roadWidth / 2) << resource << " " << gate.Name();
      EXPECT_GE(spans.back().to, roadWidth / 2) << resource << " " << gate.Name();

      // The rings stand across the road: their plane is the gate's x-y plane, wide as the road.
      engine::Transform* ring = gate.transform().Find("Ring");
      ASSERT_NE(ring, nullptr) << resource << " " << gate.Name();
      // The ring model has a radius of about 1, so its scale is its radius. For a road 20 wide it
      // must be at least 8.5, and the next check keeps its lowest point from sinking below the
      // gate's origin.
      EXPECT_GE(ring->LocalScale().x, roadWidth / 2 - 1.5f) << resource << " " << gate.Name();
      EXPECT_GE(ring->LocalPosition().y - ring->LocalScale().y, 0.0f) << resource << " " << gate.Name();
      EXPECT_EQ(ring->ChildCount(), 2) << resource << " " << gate.Name();
    }
  }
  // Without this the test would pass when no checkpoint layout or no gate was found.
  EXPECT_GT(gates, 0);
}

TEST_F(LayoutTemplatesTest, RingModelIsAClosedTubeFacingOutwards) {
  testing_support::LogCapture log;
  auto mesh = engine::Resources::Load<engine::MeshData>("Models/Checkpoint/Ring");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  std::string reason;
  ASSERT_TRUE(mesh->Validate(&reason)) << reason;
  // The loops below index normals by vertex number, so both arrays must be equally long.
  ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
  ASSERT_GT(mesh->TriangleCount(), 100u);
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    // The tube runs around a circle of radius 1 in the x-y plane. For a vertex at (1.05, 0, 0) the
    // nearest centre point is (1, 0, 0), so its normal must lean towards +x; at (0.95, 0, 0) it
    // must lean towards -x.
    const Vector3 p = mesh->positions[i];
    const float radial = std::hypot(p.x, p.y);
    EXPECT_NEAR(radial, 1.0f, 0.1f) << i;
    EXPECT_LT(std::fabs(p.z), 0.1f) << i;
    // Away from the tube's centre line.
    const Vector3 centre(p.x / radial, p.y / radial, 0.0f);
    EXPECT_GT(engine::math::Dot(mesh->normals[i], p - centre), 0.0f) << i;
  }
  // Every face is wound to be seen from outside the tube.
  for (size_t t = 0; t < mesh->TriangleCount(); ++t) {
    const uint32_t a = mesh->indices[3 * t], b = mesh->indices[3 * t + 1], c = mesh->indices[3 * t + 2];
    // The cross product's direction follows the order of the corners, so a flipped triangle points
    // against its vertex normal. A triangle without area gives zero and fails too.
    const Vector3 face = engine::math::Cross(mesh->positions[b] - mesh->positions[a], mesh->positions[c] - mesh->positions[a]);
    EXPECT_GT(engine::math::Dot(face, mesh->normals[a]), 0.0f) << "triangle " << t;
  }
}

TEST_F(LayoutTemplatesTest, RingMaterialFadesEachGateThroughItsOwnAlpha) {
  testing_support::LogCapture log;
  auto material = engine::Resources::Load<engine::Material>("Materials/Checkpoint/Ring");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  ASSERT_TRUE(material->HasMainColor());
  // An opaque material would ignore alpha, and a faded ring would look no different.
  EXPECT_NE(material->Blend(), engine::BlendMode::Opaque);
  EXPECT_FLOAT_EQ(material->MainColor().a, 1.0f);

  GameObject* first = engine::World::Get().CreateObject("Ring0");
  GameObject* second = engine::World::Get().CreateObject("Ring1");
  auto* a = first->AddComponent<engine::MeshRenderer>();
  auto* b = second->AddComponent<engine::MeshRenderer>();
  // Both renderers hold the same material, so a fade written into it would show on both.
  a->SetSharedMaterial(material);
  b->SetSharedMaterial(material);
  engine::Color faded = material->MainColor();
  faded.a = 0.25f;
  engine::SetRendererColor(*a, faded);
  engine::Color read;
  ASSERT_TRUE(engine::GetRendererColor(*a, read));
  EXPECT_FLOAT_EQ(read.a, 0.25f);
  // `read` still holds 0.25 from the first ring, so this passes only if the second ring's own
  // colour is really written into it.
  ASSERT_TRUE(engine::GetRendererColor(*b, read));
  EXPECT_FLOAT_EQ(read.a, 1.0f) << "fading one gate's ring faded the others";
  EXPECT_FLOAT_EQ(material->MainColor().a, 1.0f);
}

}  // namespace
}  // namespace layouts_test
