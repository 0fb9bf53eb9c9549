/*
 * Pins the behaviour of the seeded generator: equal seeds give equal sequences, and the float and
 * integer overloads of Range stay within their bounds. The sequence tests compare raw 32-bit
 * draws, while the range tests loop thousands of times from a fixed seed, so a failure repeats on
 * the next run. Two parameterised suites send ordinary, one-value and extreme ranges through such
 * loops.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/base/random.h"

namespace {

using engine::Random;

// Takes the generator by reference, so each call moves it on and two calls in a row give
// consecutive parts of the sequence.
std::vector<uint32_t> Draw(Random& random, int count) {
  std::vector<uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.NextU32());
  return values;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random a(1234);
  Random b(1234);
  EXPECT_EQ(Draw(a, 64), Draw(b, 64));
}

TEST(RandomTest, ReseedingStartsTheSequenceOver) {
  Random random(99);
  const auto first = Draw(random, 16);
  // Moves the generator to 21 draws in, so the match below has to come from Seed resetting the
  // state.
  Draw(random, 5);
  random.Seed(99);
  EXPECT_EQ(first, Draw(random, 16));
}

TEST(RandomTest, DifferentSeedsGiveDifferentSequences) {
  Random a(1);
  Random b(2);
  EXPECT_NE(Draw(a, 8), Draw(b, 8));
}

TEST(RandomTest, TheSequenceIsTheSameOnEveryMachine) {
  // Pinned values: a change of the generator would make recorded runs diverge.
  Random random(42);
  EXPECT_EQ((std::vector<uint32_t>{1776835114u, 4165204688u, 17111135u}), Draw(random, 3));
  // Seed 0 must not leave the generator stuck at zero: the three draws joined by OR give 0 only if
  // each of them is 0.
  Random zero(0);
  EXPECT_NE(0u, zero.NextU32() | zero.NextU32() | zero.NextU32());
}

TEST(RandomTest, ValueIsInTheHalfOpenUnitRange) {
  Random random(7);
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

struct FloatRange {
  float min, max;
  // gtest finds PrintTo by argument-dependent lookup and shows a failing case as min..max instead
  // of its raw bytes.
  friend void PrintTo(const FloatRange& r, std::ostream* os) { *os << r.min << ".." << r.max; }
};

class RandomFloatRangeTest : public testing::TestWithParam<FloatRange> {};

TEST_P(RandomFloatRangeTest, StaysInsideItsBounds) {
  const FloatRange range = GetParam();
  Random random(5);
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Range(range.min, range.max);
    ASSERT_TRUE(std::isfinite(v)) << v;
    ASSERT_GE(v, range.min);
    // The upper bound itself is allowed here, unlike in Value and in the integer overload; the
    // case 100..100 could not pass otherwise.
    ASSERT_LE(v, range.max);
  }
}

// In the range -FLT_MAX..FLT_MAX, max - min overflows a float to infinity, which the isfinite
// check catches if it reaches the result.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatRangeTest,
                         testing::Values(FloatRange{0.0f, 1.0f}, FloatRange{-3.5f, 2.25f},
                                         FloatRange{100.0f, 100.0f}, FloatRange{1e-7f, 2e-7f},
                                         FloatRange{-FLT_MAX, FLT_MAX}, FloatRange{FLT_MAX / 2, FLT_MAX},
                                         FloatRange{-1e30f, -1e29f}));

TEST(RandomTest, AnInvertedFloatRangeGivesItsMinimum) {
  Random random(3);
  EXPECT_EQ(5.0f, random.Range(5.0f, 1.0f));
}

struct IntRange {
  int min, maxExclusive;
  friend void PrintTo(const IntRange& r, std::ostream* os) { *os << r.min << ".." << r.maxExclusive; }
};

class RandomIntRangeTest : public testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRangeTest, StaysInsideItsBounds) {
  const IntRange range = GetParam();
  Random random(11);
  for (int i = 0; i < 20000; ++i) {
    const int v = random.Range(range.min, range.maxExclusive);
    ASSERT_GE(v, range.min);
    ASSERT_LT(v, range.maxExclusive);
  }
}

// INT_MIN..INT_MAX has a width of 2^32 - 1, which an int cannot hold, so a plain max - min would
// overflow. INT_MAX - 1..INT_MAX leaves one possible value, as the upper bound is exclusive.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{-5, 5},
                                         IntRange{INT_MIN, INT_MAX}, IntRange{INT_MAX - 1, INT_MAX},
                                         IntRange{INT_MIN, INT_MIN + 3}));

TEST(RandomTest, EveryValueOfASmallIntRangeComesUp) {
  Random random(8);
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 6000; ++i) seen[random.Range(0, 6)]++;
  // 6000 draws over 6 values average 1000 each, so the limit of 800 leaves room for uneven counts.
  for (int count : seen) EXPECT_GT(count, 800);
}

TEST(RandomTest, AnEmptyIntRangeGivesItsMinimum) {
  Random random(3);
  EXPECT_EQ(4, random.Range(4, 4));
  EXPECT_EQ(4, random.Range(4, -10));
}

}  // namespace
