/*
 * Numbers the menu's screens and pairs each with the string that stands for it in JSON, so data
 * and logs can use names.
 */
#pragma once
#include <nlohmann/json.hpp>

// The menu's screens. HotSeat and Garage have no pane in the menu.
enum class PaneType {
  // Written-out values keep a screen's number unchanged when another is inserted above it.
  Main = 0,
  HotSeat = 1,
  Garage = 2,
  Achievements = 3,
  ChooseChapter = 4,
  ChooseMode = 5,
  ChooseMap = 6,
  CarDetails = 7,
  Results = 8,
  Rewards = 9,
  Options = 10,
  Shop = 11
};

// A new screen needs a pair here too. When JSON is read, a string that matches no pair gives the
// first one, Main, so the order matters.
NLOHMANN_JSON_SERIALIZE_ENUM(PaneType, {{PaneType::Main, "Main"},
                                        {PaneType::HotSeat, "HotSeat"},
                                        {PaneType::Garage, "Garage"},
                                        {PaneType::Achievements, "Achievements"},
                                        {PaneType::ChooseChapter, "ChooseChapter"},
                                        {PaneType::ChooseMode, "ChooseMode"},
                                        {PaneType::ChooseMap, "ChooseMap"},
                                        {PaneType::CarDetails, "CarDetails"},
                                        {PaneType::Results, "Results"},
                                        {PaneType::Rewards, "Rewards"},
                                        {PaneType::Options, "Options"},
                                        {PaneType::Shop, "Shop"}})

// "ChooseMode"; the number for a value outside the list.
std::string PaneTypeName(PaneType type);
