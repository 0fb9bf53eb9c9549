/*
 * Turns the circle about its Z axis by 50 degrees a second, scaled by frame time, so a full turn
 * takes 7.2 seconds at any frame rate.
 */
#include "racing/hud/race_finished_loading.h"

#include "platform/reflect/type_registry.h"
#include "platform/time/game_time.h"

void RaceFinishedLoading::Update() {
  if (circle) circle->transform().Rotate(engine::Vector3(0.0f, 0.0f, degreesPerSecond * engine::Time::DeltaTime()));
}

void RaceFinishedLoading::Toggle(bool enable) { gameObject().SetActive(enable); }

void RaceFinishedLoading::DeclareType() {
  engine::Reflect<RaceFinishedLoading>("RaceFinishedLoading").Base<engine::Behaviour>().Field("circle", &RaceFinishedLoading::circle);
}
