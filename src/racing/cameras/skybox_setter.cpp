/*
 * Writes its material into the current render settings once, at Start; an unset skybox is written
 * too and replaces the sky set before.
 */
#include "racing/cameras/skybox_setter.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/render_settings.h"

void SkyboxSetter::Start() { engine::RenderSettings::Current().skybox = skybox; }

void SkyboxSetter::DeclareType() {
  engine::Reflect<SkyboxSetter>("SkyboxSetter").Base<engine::Behaviour>().Field("skybox", &SkyboxSetter::skybox);
}
