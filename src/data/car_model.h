/*
 * Lists the car models and pairs each with its text for name lookups by enum type.
 */
#pragma once
#include <span>

#include "data/enum_names.h"

enum class CarModel {
  Test = 0,
  Car1 = 1,
  Car2 = 2,
  Car3 = 3,
  Car4 = 4,
  Car5 = 5,
  Car6 = 6,
  Car7 = 7,
  Car8 = 8,
  Car9 = 9,
  Car10 = 10
};

inline constexpr EnumEntry<CarModel> kCarModelNames[] = {
    {CarModel::Test, "Test"}, {CarModel::Car1, "Car1"}, {CarModel::Car2, "Car2"},
    {CarModel::Car3, "Car3"}, {CarModel::Car4, "Car4"}, {CarModel::Car5, "Car5"},
    {CarModel::Car6, "Car6"}, {CarModel::Car7, "Car7"}, {CarModel::Car8, "Car8"},
    {CarModel::Car9, "Car9"}, {CarModel::Car10, "Car10"}};
/* The unnamed argument only selects this overload by type; a new model needs its own row in the
   table. */
inline std::span<const EnumEntry<CarModel>> EnumEntries(CarModel) { return kCarModelNames; }
