/*
 * Exercises the registry that maps names and C++ types to descriptions of fields, methods and base
 * types. The registry is shared by the whole process, so the tests that need the vehicle types
 * simply declare them again, and repeating that must change nothing. Lookups, calls, creation and
 * a clash of names are then checked through the descriptions.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/reflect/type_registry.h"
#include "support/log_capture.h"

namespace {

using engine::Reflect;
using engine::TypeRegistry;

class Vehicle : public engine::Reflected {
 public:
  // typeid of *this gives the dynamic type, so a Truck finds its own description without
  // overriding this.
  const engine::TypeInfo* Type() const override { return TypeRegistry::Get().Find(typeid(*this)); }
  float speed = 0;
  int honks = 0;
  void Honk() { ++honks; }
};

class Truck : public Vehicle {
 public:
  int axles = 2;
  int loads = 0;
  void Load() { ++loads; }
  // The co_return makes this a coroutine, which is registered through Routine rather than Method.
  engine::Routine Unload() { co_return; }
};

class Boat : public engine::Reflected {
 public:
  const engine::TypeInfo* Type() const override { return TypeRegistry::Get().Find(typeid(*this)); }
};

// Vehicle is declared first, so its description exists when Truck names it as its base.
void RegisterVehicles() {
  Reflect<Vehicle>("RfVehicle").Field("speed", &Vehicle::speed).Method("Honk", &Vehicle::Honk);
  Reflect<Truck>("RfTruck")
      .Base<Vehicle>()
      .Field("axles", &Truck::axles)
      .Method("Load", &Truck::Load)
      .Routine("Unload", &Truck::Unload);
}

TEST(TypeRegistryTest, FindsATypeByNameAndByCppType) {
  RegisterVehicles();
  const engine::TypeInfo* byName = TypeRegistry::Get().Find("RfTruck");
  ASSERT_NE(nullptr, byName);
  EXPECT_EQ(byName, TypeRegistry::Get().Find<Truck>());
  EXPECT_EQ("RfTruck", byName->Name());
  EXPECT_EQ(nullptr, TypeRegistry::Get().Find("RfTruk"));
  EXPECT_TRUE(byName->IsA(TypeRegistry::Get().Find<Vehicle>()));
  EXPECT_FALSE(TypeRegistry::Get().Find<Vehicle>()->IsA(byName));
}

TEST(TypeRegistryTest, FieldsAndMethodsOfTheBaseAreFoundThroughTheDerivedType) {
  RegisterVehicles();
  const engine::TypeInfo* truck = TypeRegistry::Get().Find<Truck>();
  const auto fields = truck->AllFields();
  // Base fields come before the type's own.
  ASSERT_EQ(2u, fields.size());
  EXPECT_EQ("speed", fields[0]->name);
  EXPECT_EQ("axles", fields[1]->name);
  EXPECT_NE(nullptr, truck->FindField("speed"));
  EXPECT_EQ(nullptr, truck->FindField("sped"));

  Truck t;
  truck->FindMethod("Honk")->call(t);
  truck->FindMethod("Load")->call(t);
  EXPECT_EQ(1, t.honks);
  EXPECT_EQ(1, t.loads);
  // An entry fills either routine or call, so code that starts a method by name has to check which
  // one is set.
  EXPECT_TRUE(static_cast<bool>(truck->FindMethod("Unload")->routine));
  EXPECT_FALSE(static_cast<bool>(truck->FindMethod("Unload")->call));
  EXPECT_EQ(nullptr, truck->FindMethod("Park"));
}

TEST(TypeRegistryTest, AMethodPointerTurnsBackIntoItsName) {
  RegisterVehicles();
  const engine::TypeInfo* truck = TypeRegistry::Get().Find<Truck>();
  EXPECT_EQ("Load", TypeRegistry::Get().NameOf(truck, &Truck::Load));
  EXPECT_EQ("Honk", TypeRegistry::Get().NameOf(truck, &Vehicle::Honk));
  EXPECT_EQ("Unload", TypeRegistry::Get().NameOf(truck, &Truck::Unload));
  // The search goes from a type up to its bases and not down, so Vehicle does not know Load and
  // the name is empty.
  EXPECT_EQ("", TypeRegistry::Get().NameOf(TypeRegistry::Get().Find<Vehicle>(), &Truck::Load));
}

TEST(TypeRegistryTest, RegisteringAgainDeclaresNothingTwice) {
  RegisterVehicles();
  RegisterVehicles();
  EXPECT_EQ(1u, TypeRegistry::Get().Find<Vehicle>()->AllFields().size());
  EXPECT_EQ(2u, TypeRegistry::Get().Find<Truck>()->AllFields().size());
}

TEST(TypeRegistryTest, CreatesInstancesOfRegisteredTypes) {
  RegisterVehicles();
  auto made = TypeRegistry::Get().Find("RfTruck")->Create();
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(TypeRegistry::Get().Find<Truck>(), made->Type());
  // The member initialiser gives 2, which shows that the object was really constructed as a Truck.
  EXPECT_EQ(2, static_cast<Truck&>(*made).axles);
}

TEST(TypeRegistryTest, ASecondTypeUnderATakenNameIsRefusedAndTheFirstStaysIntact) {
  // The capture has to exist before the clash below, or the error would not be recorded.
  testing_support::LogCapture log;
  Reflect<Boat>("RfDuplicate");
  const engine::TypeInfo* boat = TypeRegistry::Get().Find<Boat>();
  struct Raft : engine::Reflected {
    // No Raft is ever created here, so this only has to satisfy the interface.
    const engine::TypeInfo* Type() const override { return nullptr; }
  };
  Reflect<Raft>("RfDuplicate");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RfDuplicate"));
  EXPECT_EQ(boat, TypeRegistry::Get().Find("RfDuplicate"));
  // The first type's declaration must still be alive (ASan would report a freed one).
  EXPECT_EQ("RfDuplicate", TypeRegistry::Get().Find<Boat>()->Name());
  EXPECT_TRUE(TypeRegistry::Get().Find<Boat>()->CanCreate());
}

}  // namespace
