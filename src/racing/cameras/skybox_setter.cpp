#include "racing/cameras/skybox_setter.h"

#include "platform/render/render_settings.h"

void SkyboxSetter::Start() { engine::RenderSettings::Current().skybox = skybox; }
