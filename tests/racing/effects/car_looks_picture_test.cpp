#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "effects_picture_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "data/car_params.h"
#include "data/design_json.h"
#include "racing/effects/car_materials.h"

namespace vehicle_test {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 720;
constexpr int kCars = 10;
// Patch's channel for the Kind of each pixel.
constexpr int kKinds = 3;

// What a pixel of a light-painted car shows: 1 lamp, 2 dark trim or tyre, 3 glass, 4 paint,
// 0 anything else.
int Kind(int r, int g, int b) {
  if (r > 130 && r > g + 60) return 1;
  if (std::max({r, g, b}) < 75) return 2;
  if (b > r + 12) return 3;
  if (std::min({r, g, b}) > 150) return 4;
  return 0;
}

// The ten catalogue cars in a row on a plain floor under a sun, drawn offscreen.
class CarLooksPictureTest : public EffectsPictureTest {
 protected:
  void SetUp() override {
    EffectsPictureTest::SetUp();
    if (!drawing.Start(kWidth, kHeight, testing_support::DrawIn::Offscreen, engine::Color(0.46f, 0.48f, 0.52f, 1.0f)))
      GTEST_SKIP() << testing_support::Drawing::kNoContext;

    Ground();
    Floor("Floor", 80, engine::Color(0.42f, 0.44f, 0.46f, 1.0f));
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::math::Euler(45, 30, 0));
    sun->AddComponent<engine::Light>();
    GameObject* eye = GameObject::Create("Camera");
    camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 16.0f;
  }
  // Car1 .. Car10 side by side, tails to the camera, Car1 on the left.
  std::vector<Car*> Row(const engine::Color& paint) {
    std::vector<Car*> cars;
    for (int i = 0; i < kCars; ++i) {
      Car* car = Park(i, Vector3((i - (kCars - 1) / 2.0f) * 2.6f, 0, 0), 0.0f, paint);
      if (car) cars.push_back(car);
    }
    return cars;
  }
  // The showcase's view: two rows of five, turned three-quarters toward the camera, Car1..Car5
  // in front.
  std::vector<Car*> Grid(const engine::Color& paint) {
    std::vector<Car*> cars;
    for (int i = 0; i < kCars; ++i) {
      Car* car = Park(i, Vector3((i % 5 - 2) * 4.4f, 0.0f, (i / 5) * 7.0f), 225.0f, paint);
      if (car) cars.push_back(car);
    }
    camera->fieldOfView = 24.0f;
    LookFrom(Vector3(0, 10.0f, -25.0f), Vector3(0, 0.2f, 3.6f));
    return cars;
  }
  // Catalogue car `index` standing still: its lamps show what the test sets, not what the vehicle
  // model would.
  static Car* Park(int index, const Vector3& at, float yaw, const engine::Color& paint) {
    Car* car = SpawnCar(index, false, "Car" + std::to_string(index + 1), at, yaw);
    EXPECT_NE(car, nullptr);
    if (!car) return nullptr;
    Paint(*car, paint);
    car->dt->rb->SetKinematic(true);
    car->dt->SetEnabled(false);
    CarMaterials::Of(car->gameObject())->ToggleLights(false);
    return car;
  }
  static void Paint(Car& car, const engine::Color& paint) {
    CarParams params;
    params.hitPoints = params.currentHitPoints = 10;
    params.color = paint;
    car.LoadParams(params);
  }
  void LookFrom(const Vector3& eye, const Vector3& at) {
    camera->transform().SetPositionAndRotation(eye, engine::math::LookRotation(at - eye));
  }
  // Brightness (or one channel, 0..2, or the Kind) of the pixels showing points of the car's local box,
  // `steps` to a side.
  std::vector<int> Patch(const engine::Image& image, const Car& car, const Vector3& from, const Vector3& to,
                         int steps, int channel = -1) const {
    std::vector<int> values;
    // A flat side of the box is sampled once across its thickness.
    auto along = [&](float a, float b) { return a == b ? 0 : steps; };
    auto part = [](int i, int n) { return n ? static_cast<float>(i) / static_cast<float>(n) : 0.0f; };
    const int nx = along(from.x, to.x), ny = along(from.y, to.y), nz = along(from.z, to.z);
    for (int i = 0; i <= nx; ++i) {
      for (int j = 0; j <= ny; ++j) {
        for (int k = 0; k <= nz; ++k) {
          const Vector3 local(from.x + (to.x - from.x) * part(i, nx), from.y + (to.y - from.y) * part(j, ny),
                              from.z + (to.z - from.z) * part(k, nz));
          const Vector3 p = camera->WorldToScreenPoint(car.transform().TransformPoint(local));
          const int x = static_cast<int>(p.x);
          const int y = static_cast<int>(p.y);
          if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            if (channel == kKinds) values.push_back(0);
            continue;
          }
          const size_t at = (static_cast<size_t>(y) * image.width + x) * 4;
          if (channel == kKinds) {
            values.push_back(Kind(image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]));
            continue;
          }
          if (channel >= 0) {
            values.push_back(image.rgba[at + static_cast<size_t>(channel)]);
            continue;
          }
          values.push_back((image.rgba[at] * 30 + image.rgba[at + 1] * 59 + image.rgba[at + 2] * 11) / 100);
        }
      }
    }
    return values;
  }
  static Vector3 HalfSize(const Car& car) {
    return car.gameObject().GetComponent<engine::BoxCollider>()->Size() * 0.5f;
  }
  // The flank turned toward the showcase's camera, between the arches, below the windows.
  static Vector3 FlankFrom(const Car& car) {
    const Vector3 half = HalfSize(car);
    return Vector3(-half.x - 0.01f, -0.05f, -half.z * 0.45f);
  }
  static Vector3 FlankTo(const Car& car) {
    const Vector3 half = HalfSize(car);
    return Vector3(-half.x - 0.01f, 0.3f, half.z * 0.45f);
  }

  engine::Camera* camera = nullptr;
};

// Share of the samples that stand out from the patch's middle tone: panel lines, badges, lamps.
float Detail(std::vector<int> values) {
  if (values.empty()) return 0.0f;
  std::sort(values.begin(), values.end());
  const int middle = values[values.size() / 2];
  const auto off = std::count_if(values.begin(), values.end(), [&](int v) { return std::abs(v - middle) > 18; });
  return static_cast<float>(off) / static_cast<float>(values.size());
}

// From the chase camera's side every car shows its own tail: lamps, exhausts and spoiler differ,
// so two cars in the same paint still look unlike each other.
TEST_F(CarLooksPictureTest, EveryCarHasItsOwnTail) {
  const std::vector<Car*> cars = Row(engine::Color(0.85f, 0.85f, 0.87f, 1.0f));
  ASSERT_EQ(cars.size(), static_cast<size_t>(kCars));
  camera->fieldOfView = 22.0f;
  LookFrom(Vector3(0, 4.5f, -30.0f), Vector3(0, 0.5f, 0));
  const engine::Image shot = Shoot("cars_from_behind.png");
  ASSERT_EQ(shot.width, kWidth);
  std::vector<std::vector<int>> tails;
  for (Car* car : cars) {
    const Vector3 half = HalfSize(*car);
    const float back = -half.z - 0.02f;
    const Vector3 from(-half.x, -0.2f, back), to(half.x, 0.9f, back);
    EXPECT_GT(Detail(Patch(shot, *car, from, to, 24)), 0.08f) << car->gameObject().Name() << ": its tail is one flat colour";
    tails.push_back(Patch(shot, *car, from, to, 32, kKinds));
  }
  // What lies where on the tail, measured across its width: lamps, dark trim, glass, paint. Two
  // cars of one style but of neighbouring sizes differ in about 190 of these 1089 spots.
  for (int a = 0; a < kCars; ++a) {
    for (int b = a + 1; b < kCars; ++b) {
      ASSERT_EQ(tails[a].size(), tails[b].size());
      int differ = 0;
      for (size_t i = 0; i < tails[a].size(); ++i) differ += tails[a][i] != tails[b][i] ? 1 : 0;
      EXPECT_GT(differ, 240) << "Car" << a + 1 << " and Car" << b + 1 << " look alike from behind";
    }
  }
}

// Braking lights the lamps up over their lenses, on every car.
TEST_F(CarLooksPictureTest, BrakeLightsShowOnEveryTail) {
  const std::vector<Car*> cars = Row(engine::Color(0.2f, 0.3f, 0.7f, 1.0f));
  ASSERT_EQ(cars.size(), static_cast<size_t>(kCars));
  camera->fieldOfView = 22.0f;
  LookFrom(Vector3(0, 4.5f, -30.0f), Vector3(0, 0.5f, 0));
  auto tail = [&](const engine::Image& shot, const Car& car) {
    const Vector3 half = HalfSize(car);
    const float back = -half.z - 0.02f;
    return Patch(shot, car, Vector3(-half.x, -0.2f, back), Vector3(half.x, 0.9f, back), 24, 0);
  };
  const engine::Image cruising = Shoot("cars_cruising.png");
  for (Car* car : cars) CarMaterials::Of(car->gameObject())->ToggleLights(true);
  const engine::Image braking = Shoot("cars_braking.png");
  for (Car* car : cars) {
    const std::vector<int> before = tail(cruising, *car);
    const std::vector<int> after = tail(braking, *car);
    ASSERT_EQ(before.size(), after.size());
    int brighter = 0;
    for (size_t i = 0; i < before.size(); ++i) brighter += after[i] > before[i] + 12 ? 1 : 0;
    // The lamps cover a few hundredths of the tail.
    EXPECT_GT(static_cast<float>(brighter) / static_cast<float>(before.size()), 0.004f) << car->gameObject().Name();
  }
}

// In the showcase's three-quarter view the painted flank carries its panel lines; a car whose
// paint sheet were lost would show one flat colour there.
TEST_F(CarLooksPictureTest, PaintedFlanksShowTheirPanels) {
  const std::vector<Car*> cars = Grid(engine::Color(0.78f, 0.1f, 0.16f, 1.0f));
  ASSERT_EQ(cars.size(), static_cast<size_t>(kCars));
  const engine::Image shot = Shoot("cars_showcase_view.png");
  ASSERT_EQ(shot.width, kWidth);
  for (Car* car : cars) {
    const std::vector<int> flank = Patch(shot, *car, FlankFrom(*car), FlankTo(*car), 30);
    ASSERT_FALSE(flank.empty());
    EXPECT_GT(Detail(flank), 0.045f) << car->gameObject().Name() << ": its flank is one flat colour";
  }
}

// Every paint the catalogue offers for a car shows on its body as that colour.
TEST_F(CarLooksPictureTest, CatalogueColoursPaintTheBody) {
  std::ifstream file(std::string(VELMO_ASSET_DIR) + "/Prefabs/DataManager.json");
  const nlohmann::json data = nlohmann::json::parse(file);
  const auto& catalogue = data["components"][0]["fields"]["carDataManager"]["datas"];
  ASSERT_EQ(catalogue.size(), static_cast<size_t>(kCars));
  const std::vector<Car*> cars = Grid(engine::Color::White());
  ASSERT_EQ(cars.size(), static_cast<size_t>(kCars));
  for (size_t choice = 0; choice < catalogue[0]["colors"].size(); ++choice) {
    std::vector<engine::Color> paints;
    for (int i = 0; i < kCars; ++i) {
      engine::Color paint;
      ASSERT_TRUE(design::ReadValue(catalogue[i]["colors"][choice], paint));
      Paint(*cars[i], paint);
      paints.push_back(paint);
    }
    const std::string name = choice == 0 ? "cars_side_by_side.png" : "cars_paint_" + std::to_string(choice) + ".png";
    const engine::Image shot = Shoot(name);
    for (int i = 0; i < kCars; ++i) {
      // The flank's middle tone, channel by channel, in the shares of its brightness.
      float tone[3];
      for (int channel = 0; channel < 3; ++channel) {
        std::vector<int> values = Patch(shot, *cars[i], FlankFrom(*cars[i]), FlankTo(*cars[i]), 12, channel);
        ASSERT_FALSE(values.empty());
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        tone[channel] = static_cast<float>(values[values.size() / 2]) + 1.0f;
      }
      const engine::Color& p = paints[static_cast<size_t>(i)];
      const float want[3] = {p.r + 0.004f, p.g + 0.004f, p.b + 0.004f};
      const float toneSum = tone[0] + tone[1] + tone[2];
      const float wantSum = want[0] + want[1] + want[2];
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(tone[channel] / toneSum, want[channel] / wantSum, 0.1f)
            << "Car" << i + 1 << " in colour " << choice << ", channel " << channel;
      }
    }
  }
}

}  // namespace
}  // namespace vehicle_test
