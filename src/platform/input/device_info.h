#pragma once
#include <string>

#include "platform/base/runtime_platform.h"

namespace engine {

// Facts about the machine: the screen in pixels and its density, the model name, the platform
// and the motion sensors. The input layer keeps them current (the window's size, the sensors
// found); the game's start-up may name the model where only the platform knows it.
class DeviceInfo {
 public:
  static int ScreenWidth();
  static int ScreenHeight();
  // Dots per inch; 0 when the platform cannot tell.
  static float Dpi();
  static const std::string& Model();
  static RuntimePlatform Platform();
  static bool HasGyroscope();
  static bool HasAccelerometer();
  // Whether the sensors are stand-ins driven by keys or a stick (a desktop).
  static bool TiltEmulated();

  static void SetScreen(int width, int height, float dpi);
  static void SetModel(std::string model);
  static void SetSensors(bool gyroscope, bool accelerometer, bool emulated);
  // Back to the facts of a desktop without a window (tests).
  static void Reset();
};

}  // namespace engine
