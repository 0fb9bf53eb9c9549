/*
 * Walks through each car template named in the design data, plus the development car, and checks
 * that it can be loaded, instantiated and driven. CatalogueTemplates supplies the paths, and the
 * tests loop over that list, naming the path in their failure messages because one test body
 * covers all cars. One test reads the template's JSON tree without creating an object; the others
 * create a car, inspect or drive it, destroy it and run one step before the next. ASSERT checks
 * guard pointers that are used later and end the whole test, while EXPECT checks let the loop go
 * on to the next car.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/resources/object_template.h"
#include "platform/resources/resources.h"
#include "platform/scene/layers.h"
#include "racing/audio/car_sounds.h"
#include "racing/effects/car_materials.h"
#include "racing/effects/car_shadow.h"
#include "racing/effects/spark_controller.h"
#include "racing/vehicle/car_collider.h"
#include "racing/vehicle/nitro.h"
#include "support/log_capture.h"
#include "vehicle_test_support.h"

namespace vehicle_test {
namespace {

// Every template the design data names, and the development car.
std::vector<std::string> CatalogueTemplates() {
  // A missing or malformed file makes parse throw, so the calling test fails instead of looping
  // over an empty list.
  std::ifstream file(std::string(VELMO_ASSET_DIR) + "/Prefabs/DataManager.json");
  const nlohmann::json data = nlohmann::json::parse(file);
  std::vector<std::string> paths;
  // Because data is const, operator[] cannot create a missing key, so this chain has to match the
  // layout of the file exactly.
  for (const auto& car : data["components"][0]["fields"]["carDataManager"]["datas"]) {
    paths.push_back(car["templatePath"].get<std::string>());
  }
  paths.push_back("Prefabs/Cars/Test");
  return paths;
}

using CarTemplatesTest = VehicleTest;

TEST_F(CarTemplatesTest, EveryCatalogueCarLoadsWithItsParts) {
  const std::vector<std::string> paths = CatalogueTemplates();
  // Ten catalogue entries plus the development car. Adding or removing a car in the design data
  // means changing this number; it also keeps the loop from passing on a short list.
  ASSERT_EQ(paths.size(), 11u);
  const int carLayer = engine::Layers::FromName("Car");
  for (const std::string& path : paths) {
    // Made anew for each car and before the load, so messages from loading and from instantiating
    // both count against this path.
    testing_support::LogCapture log;
    auto carTemplate = engine::Resources::Load<engine::ObjectTemplate>(path);
    ASSERT_NE(carTemplate, nullptr) << path;
    GameObject* object = engine::Instantiate(*carTemplate);
    ASSERT_NE(object, nullptr) << path;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << path;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << path;

    Car* car = object->GetComponent<Car>();
    ASSERT_NE(car, nullptr) << path;
    ASSERT_NE(object->GetComponent<Drivetrain>(), nullptr) << path;
    ASSERT_NE(object->GetComponent<Sensors>(), nullptr) << path;
    ASSERT_NE(object->GetComponent<Nitro>(), nullptr) << path;
    Wheels* wheels = object->GetComponent<Wheels>();
    ASSERT_NE(wheels, nullptr) << path;
    auto* body = object->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << path;
    // The drivetrain writes its own down force each step, so the rigidbody's built-in gravity has
    // to stay off or it would act on top of that.
    EXPECT_FALSE(body->UseGravity()) << path;
    EXPECT_NE(car->cameraLookPoint.Get(), nullptr) << path;

    Sensors& s = *object->GetComponent<Sensors>();
    for (auto* node : {s.carAxis.Get(), s.carBottomPoint.Get(), s.carForwardBottomPoint.Get(),
                       s.proxSensorFront.Get(), s.proxSensorLeft.Get(), s.proxSensorRight.Get()}) {
      EXPECT_NE(node, nullptr) << path;
    }
    Drivetrain& dt = *object->GetComponent<Drivetrain>();
    EXPECT_NE(dt.rotateAroundPoint.Get(), nullptr) << path;
    EXPECT_NE(dt.cog.Get(), nullptr) << path;
    ASSERT_NE(dt.myCollider.Get(), nullptr) << path;
    EXPECT_EQ(dt.myCollider->gameObject().Layer(), carLayer) << path;
    EXPECT_TRUE(dt.myCollider->CompareTag("Cars")) << path;

    int triggers = 0;
    // Layer and tag are required of solid and trigger colliders alike. Past the continue only
    // triggers remain, and each of those needs a CarCollider that points back to this very car.
    for (engine::Collider* collider : object->GetComponentsInChildren<engine::Collider>()) {
      EXPECT_EQ(collider->gameObject().Layer(), carLayer) << path << " " << collider->gameObject().Name();
      EXPECT_TRUE(collider->CompareTag("Cars")) << path << " " << collider->gameObject().Name();
      if (!collider->IsTrigger()) continue;
      ++triggers;
      CarCollider* marker = collider->gameObject().GetComponent<CarCollider>();
      ASSERT_NE(marker, nullptr) << path;
      EXPECT_EQ(marker->car.Get(), car) << path;
    }
    // The loop passes without complaint when a car has no trigger at all, so the count is checked
    // separately.
    EXPECT_EQ(triggers, 1) << path;

    // Two wheel fields that refer to the same wheel pass the null checks, but the set then holds
    // three entries instead of four.
    std::set<Wheel*> distinct;
    for (auto* wheel : {wheels->wheelFL.Get(), wheels->wheelFR.Get(), wheels->wheelRL.Get(), wheels->wheelRR.Get()}) {
      ASSERT_NE(wheel, nullptr) << path;
      EXPECT_NE(wheel->model.Get(), nullptr) << path;
      distinct.insert(wheel);
    }
    EXPECT_EQ(distinct.size(), 4u) << path;
    // Both front wheels must steer, and neither rear wheel may.
    EXPECT_TRUE(wheels->wheelFL->canSteer && wheels->wheelFR->canSteer) << path;
    EXPECT_FALSE(wheels->wheelRL->canSteer || wheels->wheelRR->canSteer) << path;
    engine::Destroy(object);
    Steps(1);
  }
}

// Wheels, paint and brake lights are separate renderers, so the paint and light controllers can
// find their materials.
TEST_F(CarTemplatesTest, BodiesArePaintableAndHaveBrakeLights) {
  for (const std::string& path : CatalogueTemplates()) {
    auto carTemplate = engine::Resources::Load<engine::ObjectTemplate>(path);
    const engine::Json& root = carTemplate->Root();
    std::set<std::string> materials;
    // A std::function rather than auto, because the lambda calls itself by name for the child
    // nodes. A node without components or children yields an empty array, which ends the recursion
    // at the leaves.
    std::function<void(const engine::Json&)> collect = [&](const engine::Json& node) {
      for (const auto& component : node.value("components", engine::Json::array())) {
        if (component.value("type", "") != "MeshRenderer") continue;
        for (const auto& m : component["fields"]["materials"]) materials.insert(m.get<std::string>());
      }
      for (const auto& child : node.value("children", engine::Json::array())) collect(child);
    };
    collect(root);
    // Keeps what follows the last slash: "Prefabs/Cars/Test" gives "Test", so the paint is looked
    // up as "Models/Cars/Materials/Test_Paint".
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::string paint = "Models/Cars/Materials/" + name + "_Paint";
    ASSERT_TRUE(materials.count(paint)) << path;
    // rfind with position 0 can match only at the start, so the result is 0 exactly when the
    // material's name begins with "CarPaint". That name is separate from the resource path, which
    // ends in "_Paint".
    EXPECT_EQ(engine::Resources::Load<engine::Material>(paint)->Name().rfind("CarPaint", 0), 0u) << path;
    EXPECT_TRUE(materials.count("Models/Cars/Materials/TailLights")) << path;
    EXPECT_TRUE(materials.count("Models/Cars/Materials/CarTyre")) << path;
    for (const std::string& m : materials) {
      EXPECT_NE(engine::Resources::Load<engine::Material>(m), nullptr) << m;
    }
  }
}

TEST_F(CarTemplatesTest, EveryCarDrivesOffTheGrid) {
  // Laid once and shared by all cars in the loop.
  Ground();
  for (const std::string& path : CatalogueTemplates()) {
    const std::string name = path.substr(path.rfind('/') + 1);
    Car* car = SpawnCar(1, false, name);
    ASSERT_NE(car, nullptr) << path;
    // The car settles first; throttle is applied only once the ground probe reports contact, since
    // the expected speed assumes a push over the full time.
    Steps(10);
    ASSERT_TRUE(car->dt->sensors->isNearGround) << path;
    Input(*car).throttle = 1;
    Steps(100);
    // Two seconds of the authored push: the skid plate slides without friction.
    const float expected = 2.0f * 20.0f / car->dt->accelTime;
    // 100 steps of 0.02 s make 2 s. With an accelTime of 2 the expected speed is 2 * 20 / 2 = 20,
    // give or take 2. The push weakens above 20, so the formula suits cars whose accelTime is not
    // much below 2.
    EXPECT_NEAR(car->dt->velo, expected, 0.1f * expected) << path;
    EXPECT_TRUE(car->dt->sensors->isNearGround) << path;
    EXPECT_LT(std::abs(car->transform().Position().x), 0.05f) << path << " drives straight";
    // The next car is spawned with the same arguments apart from its name, so this one has to be
    // gone first or it would stand in the way.
    engine::Destroy(&car->gameObject());
    Steps(1);
  }
}

// Every car carries its sound mixer with all its sources, brake lights and paint, sparks on both
// flanks and a blob shadow.
TEST_F(CarTemplatesTest, EveryCarCarriesItsSoundsAndEffects) {
  for (const std::string& path : CatalogueTemplates()) {
    testing_support::LogCapture log;
    auto carTemplate = engine::Resources::Load<engine::ObjectTemplate>(path);
    GameObject* object = engine::Instantiate(*carTemplate);
    ASSERT_NE(object, nullptr) << path;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << path;

    CarSounds* sounds = CarSounds::Of(*object);
    ASSERT_NE(sounds, nullptr) << path;
    EXPECT_NE(&sounds->gameObject(), object) << path << ": the mixer sits on a child of the car";
    // Pairs a source with whether it is expected to loop.
    struct Part {
      CarSoundSource* source;
      bool loop;
    };
    // Engine, brake and skid sounds last as long as their state does and therefore loop; the two
    // crash sounds play once.
    const std::vector<Part> parts = {
        {sounds->engineSource.Get(), true},    {sounds->engineIdleSource.Get(), true},
        {sounds->brakeSource.Get(), true},     {sounds->skidSource.Get(), true},
        {sounds->crashHighSource.Get(), false}, {sounds->crashLowSource.Get(), false},
    };
    std::vector<Part> all = parts;
    ASSERT_NE(sounds->nitroSource.Get(), nullptr) << path;
    const CarNitroSoundSource& nitro = *sounds->nitroSource;
    // The nitro sound is split into a one-shot start, a looping middle and a one-shot end, which
    // brings the list to nine sources.
    all.push_back({nitro.start.Get(), false});
    all.push_back({nitro.idle.Get(), true});
    all.push_back({nitro.end.Get(), false});
    std::set<CarSoundSource*> distinct;
    for (const Part& part : all) {
      ASSERT_NE(part.source, nullptr) << path;
      ASSERT_NE(part.source->source.Get(), nullptr) << path;
      EXPECT_GT(part.source->ClipLength(), 0.0f) << path << " " << part.source->gameObject().Name();
      EXPECT_EQ(part.source->Looping(), part.loop) << path << " " << part.source->gameObject().Name();
      EXPECT_GT(part.source->baseVolume, 0.0f) << path;
      // No step has run since the car was instantiated, so this catches sources that would start
      // playing on creation.
      EXPECT_FALSE(part.source->IsPlaying()) << path;
      distinct.insert(part.source);
    }
    // Nine roles need nine separate sources; if two roles shared one, starting or stopping one
    // sound would affect the other.
    EXPECT_EQ(distinct.size(), all.size()) << path;
    // The loop comes in 1.5 s before the burst ends.
    EXPECT_GT(nitro.start->ClipLength(), 1.5f) << path;

    const Nitro* tank = object->GetComponent<Nitro>();
    ASSERT_NE(tank, nullptr) << path;
    EXPECT_EQ(tank->particles.size(), 2u) << path << ": embers at both exhausts";
    for (const auto& system : tank->particles) EXPECT_NE(system.Get(), nullptr) << path;

    CarMaterials* materials = CarMaterials::Of(*object);
    ASSERT_NE(materials, nullptr) << path;
    ASSERT_NE(materials->mat, nullptr) << path;
    EXPECT_LT(materials->cruiseLightsAlpha, materials->brakeLightsAlpha) << path;
    // A new car starts with its lights at the cruising level, which the check above requires to be
    // dimmer than the braking level.
    EXPECT_FLOAT_EQ(materials->lightsColor.a, materials->cruiseLightsAlpha) << path;
    ASSERT_EQ(materials->colorMaterials.size(), 1u) << path;
    ASSERT_NE(materials->colorMaterials[0], nullptr) << path;
    ASSERT_EQ(materials->colorRenderers.size(), 1u) << path;
    ASSERT_NE(materials->colorRenderers[0].Get(), nullptr) << path;
    // Compares identity, not looks: the renderer must use the same material object that the car
    // recolours, or a new colour would not show on the body.
    EXPECT_EQ(materials->colorRenderers[0]->SharedMaterial(), materials->colorMaterials[0]) << path;

    SparkController* sparks = object->GetComponent<SparkController>();
    ASSERT_NE(sparks, nullptr) << path;
    ASSERT_NE(sparks->leftSparkles.Get(), nullptr) << path;
    ASSERT_NE(sparks->rightSparkles.Get(), nullptr) << path;
    // The sign of the local x tells the flanks apart, so swapped references fail here although
    // both are set.
    EXPECT_LT(sparks->leftSparkles->transform().LocalPosition().x, 0.0f) << path;
    EXPECT_GT(sparks->rightSparkles->transform().LocalPosition().x, 0.0f) << path;
    EXPECT_NE(sparks->leftSparkles->SharedMaterial(), nullptr) << path;

    CarShadow* shadow = object->GetComponentInChildren<CarShadow>();
    ASSERT_NE(shadow, nullptr) << path;
    // The shadow sits somewhere in the car's hierarchy but has to follow the root object.
    EXPECT_EQ(shadow->carTransform.Get(), object) << path;
    engine::Destroy(object);
    Steps(1);
  }
}

}  // namespace
}  // namespace vehicle_test
