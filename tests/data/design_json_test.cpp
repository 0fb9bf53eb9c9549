/*
 * Tests how design data is read from JSON: a missing or unreadable field leaves the target's value
 * as it was, and an unreadable one also logs a warning that names the field. Reading then goes on
 * with the remaining fields. The tests feed small JSON values to the readers and check both the
 * resulting objects and the log.
 */
#include "data/design_json.h"

#include "data/car_data.h"
#include "data/data_manager.h"
#include "data/template_fields.h"
#include "data_test_support.h"

namespace {

using nlohmann::json;

class DesignJsonTest : public data_test::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // Set after the base set-up, so nothing done there can overwrite it.
    expectDesignWarnings = true;
  }
};

// Seven fields are bad here, yet repairSkipVIPs is still read: each field is judged by itself.
TEST_F(DesignJsonTest, MissingKeysKeepDefaultsAndWrongTypesWarn) {
  CarData car;
  car.repairMinutes = 7;
  from_json(json{{"displayName", 5},
                 {"model", "Car11"},
                 {"basePower", 2.5},
                 {"unlockLevel", 3.0},
                 {"isOwned", "yes"},
                 {"buyCost", {{"gold", "many"}, {"vip", 4}}},
                 {"colors", {"#ff0000", "red"}},
                 {"hitPoints", {{"levelValues", {1, 2, 3000000000LL}}}},
                 {"repairSkipVIPs", 3}},
            car);
  EXPECT_EQ(car.displayName, "");
  EXPECT_EQ(car.model, CarModel::Test);
  EXPECT_EQ(car.basePower, 0);
  // 3.0 has no fraction and counts as a whole number, while 2.5 above is refused.
  EXPECT_EQ(car.unlockLevel, 3);
  EXPECT_FALSE(car.isOwned);
  // A price is read part by part, so the bad gold does not cost the VIP.
  EXPECT_EQ(car.buyCost, Price(0, 4));
  // One unreadable entry drops the whole list, the valid "#ff0000" included.
  EXPECT_TRUE(car.colors.empty());
  // 3000000000 does not fit an int (the limit is 2147483647), so the list is refused and the
  // default single 0 stays.
  EXPECT_EQ(car.hitPoints.levelValues, std::vector<int>{0});
  EXPECT_EQ(car.repairMinutes, 7);
  EXPECT_EQ(car.repairSkipVIPs, 3);
  for (const char* field : {"CarData.displayName", "CarData.model", "CarData.basePower", "CarData.isOwned",
                            "Price.gold", "CarData.colors", "DataProperty.levelValues"}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("[DesignData] ") + field)) << field;
  }
  EXPECT_FALSE(log.Contains("CarData.unlockLevel"));
}

TEST_F(DesignJsonTest, EnumsByNameOrNumber) {
  CarData car;
  from_json(json{{"model", 4}, {"dtData", {{"type", "FWD"}}}}, car);
  EXPECT_EQ(car.model, CarModel::Car4);
  EXPECT_EQ(car.dtData.type, DrivetrainType::FWD);
  // 11 is no defined model, so Car4 from the first read stays.
  from_json(json{{"model", 11}}, car);
  EXPECT_EQ(car.model, CarModel::Car4);
  EXPECT_EQ(EnumName(CarModel::Car10), "Car10");
  EXPECT_EQ(EnumName(static_cast<CarModel>(42)), "42");
}

TEST_F(DesignJsonTest, Colours) {
  engine::Color color;
  EXPECT_TRUE(design::ReadValue(json("#ff8000"), color));
  // Hex 80 is 128. Six digits leave alpha at 1; the eight-digit form below sets it from the last
  // pair.
  EXPECT_EQ(color, engine::Color(1, 128.0f / 255, 0, 1));
  EXPECT_TRUE(design::ReadValue(json("#00000080"), color));
  EXPECT_FLOAT_EQ(color.a, 128.0f / 255);
  EXPECT_TRUE(design::ReadValue(json{0.5, 0.25, 1}, color));
  EXPECT_EQ(color, engine::Color(0.5f, 0.25f, 1, 1));
  // In turn: no leading #, too few digits, digits that are not hex, too few numbers, and neither
  // text nor list.
  for (const json& bad : {json("ff8000"), json("#ff80"), json("#gg0000"), json{1, 2}, json(3)}) {
    EXPECT_FALSE(design::ReadValue(bad, color)) << bad.dump();
  }
}

TEST_F(DesignJsonTest, ListsOfRecordsSkipEntriesThatAreNotObjects) {
  auto root = DataManager::FromFields(
      json{{"carDataManager", {{"datas", json::array({data_test::CarJson("Car1", "a"), 5, data_test::CarJson("Car2", "b")})}}},
           {"chapterDataManager", "none"}});
  EXPECT_EQ(root->carDataManager.Count(), 2);
  // The index is the place in the JSON list, counted from 0. The cars on both sides of the bad
  // entry are kept.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CarDataManager.datas[1] is a number"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "DataManager.chapterDataManager"));
}

TEST_F(DesignJsonTest, TemplateFiles) {
  std::string error;
  // The wanted component is second, so Find() has to go by type and pass over the first.
  const json templ = {{"name", "X"}, {"components", json::array({{{"type", "Other"}}, {{"type", "DataManager"}, {"fields", {{"a", 1}}}}})}};
  auto fields = TemplateFields::Find(templ, "DataManager", error);
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ((*fields)["a"], 1);
  EXPECT_FALSE(TemplateFields::Find(templ, "Missing", error).has_value());
  EXPECT_FALSE(TemplateFields::Find(json::array(), "DataManager", error).has_value());
  EXPECT_FALSE(TemplateFields::Load("Prefabs/NoSuchTemplate", "DataManager").has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Template] Cannot open"));
  EXPECT_TRUE(TemplateFields::Load("Prefabs/DataManager", "DataManager").has_value());
}

}  // namespace
