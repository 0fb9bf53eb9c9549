/*
 * Looks for a camera on its own object when created and logs the object's name with the result;
 * the camera itself is left unchanged.
 */
#include "core/app/event_mask_disabler.h"

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

void EventMaskDisabler::OnCreate() {
  if (GetComponent<engine::Camera>()) {
    engine::Log::Info("Disabling eventmask in: " + gameObject().Name());
  } else {
    engine::Log::Info("No cam found in: " + gameObject().Name());
  }
}

void EventMaskDisabler::DeclareType() {
  engine::Reflect<EventMaskDisabler>("EventMaskDisabler").Base<engine::Behaviour>();
}
