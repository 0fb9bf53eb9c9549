#pragma once
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>

#include "data/enum_names.h"

// Which currency is short, for the insufficient-funds popup.
enum class CurrencyType { Cash = 0, Premium = 1 };

inline constexpr EnumEntry<CurrencyType> kCurrencyTypeNames[] = {{CurrencyType::Cash, "Cash"},
                                                                 {CurrencyType::Premium, "Premium"}};
inline std::span<const EnumEntry<CurrencyType>> EnumEntries(CurrencyType) { return kCurrencyTypeNames; }

// A cost in gold and VIP; both 0 is free. A price may ask for both at once.
class Price {
 public:
  Price() = default;
  Price(int gold, int vip) : gold_(gold), vip_(vip) {}
  static Price WithGold(int gold) { return Price(gold, 0); }
  static Price WithVip(int vip) { return Price(0, vip); }

  int Gold() const { return gold_; }
  int Vip() const { return vip_; }

  bool HasNoPrices() const { return gold_ == 0 && vip_ == 0; }
  bool HasGoldPrice() const { return gold_ > 0; }
  bool HasVipPrice() const { return vip_ > 0; }
  bool HasBothPrices() const { return gold_ > 0 && vip_ > 0; }

  // "[Price: Gold=5, Vip=2]"
  std::string ToString() const;

  bool operator==(const Price&) const = default;

  friend void from_json(const nlohmann::json& json, Price& price);

 private:
  int gold_ = 0;
  int vip_ = 0;
};
