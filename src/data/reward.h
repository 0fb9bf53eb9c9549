#pragma once
#include <nlohmann/json_fwd.hpp>

// An amount of gold, VIP and experience paid to the player.
class Reward {
 public:
  Reward() = default;
  Reward(int gold, int vip, int exp) : gold_(gold), vip_(vip), exp_(exp) {}

  // A new all-zero reward each time.
  static Reward Empty() { return Reward(); }

  int Gold() const { return gold_; }
  int Vip() const { return vip_; }
  int Exp() const { return exp_; }
  bool IsEmpty() const { return gold_ == 0 && vip_ == 0 && exp_ == 0; }
  Reward Copy() const { return *this; }

  // Component-wise sums, held at the ends of int.
  friend Reward operator+(const Reward& a, const Reward& b);
  // Each component times the factor in single precision, rounded up.
  friend Reward operator*(const Reward& reward, float factor);

  bool operator==(const Reward&) const = default;

  friend void from_json(const nlohmann::json& json, Reward& reward);

 private:
  int gold_ = 0;
  int vip_ = 0;
  int exp_ = 0;
};
