#pragma once
#include <string>

#include "platform/reflect/field_codec.h"

enum class TrackBonusType { Repair = 0, Nitro = 1, Gold = 2, Exp = 3, SuperPlace = 4, Damage = 5 };

// "Repair", "Nitro", ...; the number for a value without a name.
std::string TrackBonusTypeName(TrackBonusType type);

bool ReadField(const engine::Json& json, TrackBonusType& value, engine::LoadContext& context);
engine::Json WriteField(const TrackBonusType& value, engine::SaveContext& context);
