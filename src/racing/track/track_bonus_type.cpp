/*
 * Keeps the names of the pickup types in one table, shared by the log text and by the reading and
 * writing of fields, so they agree on the spelling.
 */
#include "racing/track/track_bonus_type.h"

#include "platform/render/enum_field.h"

namespace {

// A new enum value needs a row here; without one TrackBonusTypeName returns its number.
constexpr engine::EnumName<TrackBonusType> kNames[] = {
    {TrackBonusType::Repair, "Repair"}, {TrackBonusType::Nitro, "Nitro"},
    {TrackBonusType::Gold, "Gold"},     {TrackBonusType::Exp, "Exp"},
    {TrackBonusType::SuperPlace, "SuperPlace"}, {TrackBonusType::Damage, "Damage"},
};

}  // namespace

std::string TrackBonusTypeName(TrackBonusType type) {
  for (const auto& entry : kNames) {
    if (entry.value == type) return entry.name;
  }
  return std::to_string(static_cast<int>(type));
}

bool ReadField(const engine::Json& json, TrackBonusType& value, engine::LoadContext&) {
  return engine::ReadEnumField(json, value, kNames);
}

engine::Json WriteField(const TrackBonusType& value, engine::SaveContext&) {
  return engine::WriteEnumField(value, kNames);
}
