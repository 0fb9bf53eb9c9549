/*
 * Registers the type and exposes its float to reflection as "someFloat".
 */
#include "core/debug/test2.h"

#include "platform/reflect/type_registry.h"

void Test2::DeclareType() {
  engine::Reflect<Test2>("Test2").Base<engine::Behaviour>().Field("someFloat", &Test2::someFloat);
}
