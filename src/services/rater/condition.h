#pragma once
#include <functional>
#include <optional>

namespace Vexlo::Rater::Controller {

enum class ConditionOperator {
  Equal = 0,
  NotEqual = 1,
  LessThan = 2,
  LEqualThan = 3,
  GreaterThan = 4,
  GEqualThan = 5,
};

class ICondition {
 public:
  virtual ~ICondition() = default;
  virtual bool IsSatisfied() const = 0;
};

// A live game value compared with a target from the settings; both are read anew at every test,
// so settings that arrive later change the outcome. No target (missing, or of another type) is
// never satisfied.
template <typename T>
class Condition final : public ICondition {
 public:
  using TargetGetter = std::function<std::optional<T>()>;
  using ValueGetter = std::function<T()>;

  Condition(TargetGetter target, ValueGetter value, ConditionOperator comparison)
      : targetValueGetter(std::move(target)),
        gameValueGetter(std::move(value)),
        comparisonOperator(comparison) {}

  ConditionOperator ComparisonOperator() const { return comparisonOperator; }
  void SetComparisonOperator(ConditionOperator comparison) { comparisonOperator = comparison; }

  bool IsSatisfied() const override {
    const std::optional<T> target = targetValueGetter();
    if (!target) return false;
    const T value = gameValueGetter();
    switch (comparisonOperator) {
      case ConditionOperator::Equal: return value == *target;
      case ConditionOperator::NotEqual: return value != *target;
      case ConditionOperator::LessThan: return value < *target;
      case ConditionOperator::LEqualThan: return value <= *target;
      case ConditionOperator::GreaterThan: return value > *target;
      case ConditionOperator::GEqualThan: return value >= *target;
    }
    return false;
  }

 private:
  TargetGetter targetValueGetter;
  ValueGetter gameValueGetter;
  ConditionOperator comparisonOperator;
};

}  // namespace Vexlo::Rater::Controller
