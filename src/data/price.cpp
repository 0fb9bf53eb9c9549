#include "data/price.h"

#include "data/design_json.h"

std::string Price::ToString() const {
  return engine::Str("[Price: Gold=", gold_, ", Vip=", vip_, "]");
}

void from_json(const nlohmann::json& json, Price& price) {
  design::Read(json, "Price", "gold", price.gold_);
  design::Read(json, "Price", "vip", price.vip_);
}
