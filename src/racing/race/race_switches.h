#pragma once
#include <string>

class MapData;

// Switches for tests and benchmarks, handed down from the command line.
struct RaceSwitches {
  // The computer driver also drives the player's car, from the start.
  static bool autopilot;
  // With the autopilot: the player's car also steers at the nearest opponent close ahead.
  static bool hunt;
  // The campaign map to race, as "mode/map" or "chapter/mode/map" (ids of the data root);
  // empty when the race comes from the menu or is the debug race.
  static std::string mapId;
  // The race's end ends the application when there is no menu scene to go back to (headless
  // runs); otherwise the game stays in the track scene.
  static bool quitWithoutMenu;

  // The campaign map with that id; nullptr when there is none.
  static MapData* FindMap(const std::string& id);
  // Whether `id` has the form of a map id (two or three non-empty parts).
  static bool IsMapIdWellFormed(const std::string& id);
  // Builds the race description of map `id` with the player in the last chosen car, as the
  // menu's race start does, and gives its track scene. False with a message when there is no
  // such map.
  static bool PrepareMapRace(const std::string& id, std::string& scene, std::string& error);
  static void Clear();
};
