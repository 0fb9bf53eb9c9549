#include "data/reward.h"

#include <cmath>

#include "data/currency_math.h"
#include "data/design_json.h"

namespace {

int MultiplyUp(int component, float factor) {
  const float product = static_cast<float>(component) * factor;
  return SaturatingFloatToInt(std::ceil(product));
}

}  // namespace

Reward operator+(const Reward& a, const Reward& b) {
  return Reward(SaturatingAdd(a.gold_, b.gold_), SaturatingAdd(a.vip_, b.vip_),
                SaturatingAdd(a.exp_, b.exp_));
}

Reward operator*(const Reward& reward, float factor) {
  return Reward(MultiplyUp(reward.gold_, factor), MultiplyUp(reward.vip_, factor),
                MultiplyUp(reward.exp_, factor));
}

void from_json(const nlohmann::json& json, Reward& reward) {
  design::Read(json, "Reward", "gold", reward.gold_);
  design::Read(json, "Reward", "vip", reward.vip_);
  design::Read(json, "Reward", "exp", reward.exp_);
}
