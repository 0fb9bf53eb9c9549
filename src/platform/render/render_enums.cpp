/*
 * Gives the render enums their JSON form. Each table pairs the values of one enum with the names
 * used in the JSON, and the macro below wraps a table in a ReadField and a WriteField overload for
 * that enum. Callers pick the overload by the type of the value, as RenderSettings::Apply does
 * when it reads the fog mode. The overloads pass the work, with their table, to ReadEnumField and
 * WriteEnumField.
 */
#include "platform/render/draw_item.h"
#include "platform/render/enum_field.h"
#include "platform/render/mesh_primitives.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_layout.h"

namespace engine {
namespace {

// A new enumerator needs a row in its table, since reading and writing go by these rows. The
// strings are part of the file format: renaming one changes what scenes must say.
const EnumName<CameraClearFlags> kClearFlags[] = {{CameraClearFlags::Skybox, "Skybox"},
                                                  {CameraClearFlags::SolidColor, "SolidColor"},
                                                  {CameraClearFlags::DepthOnly, "DepthOnly"},
                                                  {CameraClearFlags::Nothing, "Nothing"}};
// A scene's "fogMode": "Linear" is matched against this table and gives FogMode::Linear.
const EnumName<FogMode> kFogModes[] = {{FogMode::Linear, "Linear"},
                                       {FogMode::Exponential, "Exponential"},
                                       {FogMode::ExponentialSquared, "ExponentialSquared"}};
const EnumName<PrimitiveType> kPrimitives[] = {{PrimitiveType::None, "None"},
                                               {PrimitiveType::Cube, "Cube"},
                                               {PrimitiveType::Quad, "Quad"},
                                               {PrimitiveType::Plane, "Plane"},
                                               {PrimitiveType::Cylinder, "Cylinder"}};
const EnumName<TextAnchor> kAnchors[] = {
    {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"}};
const EnumName<TextAlignment> kAlignments[] = {
    {TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"}};
const EnumName<ParticleShape> kShapes[] = {{ParticleShape::Point, "Point"},
                                           {ParticleShape::Sphere, "Sphere"},
                                           {ParticleShape::Hemisphere, "Hemisphere"},
                                           {ParticleShape::Cone, "Cone"}};
const EnumName<ParticleSpace> kSpaces[] = {{ParticleSpace::Local, "Local"}, {ParticleSpace::World, "World"}};
const EnumName<ParticleRenderMode> kRenderModes[] = {{ParticleRenderMode::Billboard, "Billboard"},
                                                     {ParticleRenderMode::Stretched, "Stretched"}};

}  // namespace

// The functions sit outside the unnamed namespace so that other source files can link to them,
// while the tables stay private to this one. The context parameters have no name because a name
// lookup needs nothing from them.
#define VELMO_ENUM_FIELD(Type, table)                                                                       \
  bool ReadField(const Json& json, Type& value, LoadContext&) { return ReadEnumField(json, value, table); } \
  Json WriteField(const Type& value, SaveContext&) { return WriteEnumField(value, table); }

VELMO_ENUM_FIELD(CameraClearFlags, kClearFlags)
VELMO_ENUM_FIELD(FogMode, kFogModes)
VELMO_ENUM_FIELD(PrimitiveType, kPrimitives)
VELMO_ENUM_FIELD(TextAnchor, kAnchors)
VELMO_ENUM_FIELD(TextAlignment, kAlignments)
VELMO_ENUM_FIELD(ParticleShape, kShapes)
VELMO_ENUM_FIELD(ParticleSpace, kSpaces)
VELMO_ENUM_FIELD(ParticleRenderMode, kRenderModes)

#undef VELMO_ENUM_FIELD

}  // namespace engine
