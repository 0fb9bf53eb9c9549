/*
 * Registers the test components with the reflection registry before each template test, and
 * records what a Driver holds when its create callback runs. The type and field names given here
 * are the ones the template JSON uses, so a renamed entry breaks the templates that mention it.
 */
#include "template_components.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/layers.h"

namespace resources_test {

void Driver::OnCreate() {
  ++creates;
  // Copied now, since a look at the fields after the build could not tell whether they were filled
  // before or after this call.
  speedAtCreate = speed;
  wheelAtCreate = static_cast<bool>(wheel);
}

void TemplateTest::SetUp() {
  EngineTest::SetUp();
  engine::Reflect<Driver>("RsDriver")
      .Base<engine::Behaviour>()
      .Field("speed", &Driver::speed)
      .Field("label", &Driver::label)
      .Field("laps", &Driver::laps)
      .Field("target", &Driver::target)
      .Field("self", &Driver::self)
      .Field("wheel", &Driver::wheel)
      .Field("note", &Driver::note)
      .Field("waypoints", &Driver::waypoints);
  engine::Reflect<Wheel>("RsWheel")
      .Base<engine::Behaviour>()
      .Field("radius", &Wheel::radius)
      .Field("hub", &Wheel::hub)
      .Field("car", &Wheel::car);
  // Makes Launch known by its name, which is what a button's methodToCall is checked against.
  engine::Reflect<Rocket>("RsRocket").Base<engine::Behaviour>().Method("Launch", &Rocket::Launch);
  engine::Reflect<Button>("RsButton")
      .Base<engine::Behaviour>()
      .Field("control", &Button::control)
      .MethodNameField("methodToCall", &Button::methodToCall, &Button::control);
  engine::Layers::SetName(9, "TestCars");
}

}  // namespace resources_test
