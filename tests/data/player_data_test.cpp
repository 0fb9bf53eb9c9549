/*
 * Tests the player's gold, VIP, level and experience, both as running totals and as the dotted
 * text record kept under "Player". A test usually loads a record to set the starting state, then
 * gains or spends, and checks the getters, the stored text, the number of saves and the events.
 * Records that cannot be fully read are covered too, with the copies kept of them. The last two
 * tests check the reward and price types by themselves.
 */
#include "data/player_data.h"

#include <climits>

#include "data_test_support.h"
#include "platform/store/key_value_store.h"

namespace {

using data_test::Counter;

class PlayerDataTest : public data_test::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The player data is static and would otherwise carry over from the test before.
    PlayerData::Reset();
  }
  // Sets the state by loading a record: Set(0, 0, 2, 75) loads "1.0.0.2.75.0". It relies on the
  // same parser that RecordPieces tests.
  void Set(int gold, int vip, int level, int xp) {
    PlayerData::Load(engine::Str("1.", gold, ".", vip, ".", level, ".", xp, ".0"));
  }
};

TEST_F(PlayerDataTest, ExperienceCurve) {
  const struct {
    int level;
    // Experience needed to leave the level. From level 4 on, two neighbouring levels share a value
    // in these cases.
    int needed;
  } cases[] = {{0, 100}, {1, 100}, {2, 150}, {3, 200}, {4, 300}, {5, 300},
               {6, 400}, {7, 400}, {10, 600}, {11, 600}};
  for (const auto& c : cases) {
    Set(0, 0, c.level, 0);
    EXPECT_EQ(PlayerData::NextLevelXP(), c.needed) << "level " << c.level;
  }
  Set(0, 0, 2, 75);
  // 75 of the 150 that level 2 needs.
  EXPECT_FLOAT_EQ(PlayerData::LevelProgress(), 0.5f);
}

TEST_F(PlayerDataTest, ExperienceGainsLevelsAndOneVipEach) {
  // Gaining 400 from nothing pays 100, 100 and 150 for levels 0 to 2, which leaves 50 at level 3
  // and earns 3 VIP. In the last row 50 + 1000 pays 850 for five levels and leaves 200. Meeting
  // the need exactly, as with 100 + 50 at level 2, gains the level and leaves 0.
  const struct {
    int startLevel;
    int startXp;
    int gain;
    int level;
    int xp;
    int vipGained;
  } cases[] = {
      {0, 0, 100, 1, 0, 1},  {0, 0, 400, 3, 50, 3}, {0, 0, 99, 0, 99, 0},
      {2, 100, 50, 3, 0, 1}, {3, 0, 199, 3, 199, 0}, {0, 50, 1000, 5, 200, 5},
  };
  for (const auto& c : cases) {
    Set(0, 10, c.startLevel, c.startXp);
    Counter changed;
    PlayerData::ChangedEvent.Add(&changed, &Counter::Hit);
    PlayerData::AddExp(c.gain);
    EXPECT_EQ(PlayerData::Level(), c.level) << c.gain;
    EXPECT_EQ(PlayerData::Xp(), c.xp) << c.gain;
    EXPECT_EQ(PlayerData::Vip(), 10 + c.vipGained) << c.gain;
    // One event per gain, however many levels it brings.
    EXPECT_EQ(changed.hits, 1);
    EXPECT_EQ(engine::Store::Get().GetString("Player"),
              engine::Str("1.0.", 10 + c.vipGained, ".", c.level, ".", c.xp, ".0"));
  }
}

TEST_F(PlayerDataTest, RewardAddsEveryPartThenLevels) {
  PlayerData::AddReward(Reward(120, 2, 120));
  EXPECT_EQ(PlayerData::Gold(), 120);
  EXPECT_EQ(PlayerData::Vip(), 13);  // 10 + 2 + one level
  EXPECT_EQ(PlayerData::Level(), 1);
  EXPECT_EQ(PlayerData::Xp(), 20);
  EXPECT_EQ(PlayerData::GetSaveString(), "1.120.13.1.20.0");
  // The gold, the VIP, the experience and the gained level all go into a single save.
  EXPECT_EQ(store->saves, 1);
}

TEST_F(PlayerDataTest, SumsSaturate) {
  // Adding 100 here would overflow an int, which is undefined in C++, so the sum has to stop at
  // INT_MAX.
  Set(INT_MAX - 5, INT_MAX, 0, 0);
  PlayerData::AddReward(Reward(100, 1, 0));
  EXPECT_EQ(PlayerData::Gold(), INT_MAX);
  EXPECT_EQ(PlayerData::Vip(), INT_MAX);
  PlayerData::AddVip(INT_MAX);
  EXPECT_EQ(PlayerData::Vip(), INT_MAX);
}

TEST_F(PlayerDataTest, MissingRecordGivesTheNewPlayerAndStoresNothing) {
  PlayerData::Load();
  EXPECT_EQ(PlayerData::Gold(), 0);
  EXPECT_EQ(PlayerData::Vip(), 10);
  EXPECT_EQ(PlayerData::Level(), 0);
  EXPECT_EQ(PlayerData::Xp(), 0);
  EXPECT_TRUE(log.Contains("[Player/Load] No data"));
  // The defaults exist in memory only; a record appears with the first save.
  EXPECT_FALSE(engine::Store::Get().HasKey("Player"));
  EXPECT_EQ(store->saves, 0);
}

TEST_F(PlayerDataTest, RecordPieces) {
  // A short record and an unreadable one are treated differently. "1.500.3" sets gold and VIP and
  // leaves level and experience at 7. "1.10.x.3.40.0" changes nothing, not even the gold, which
  // could be read. An empty piece and 2147483648, one above INT_MAX, count as unreadable.
  const struct {
    const char* record;
    int gold, vip, level, xp;
    bool warned;
  } cases[] = {
      {"1.0.11.1.20.0", 0, 11, 1, 20, false},
      {"1.500.3", 500, 3, 7, 7, true},           // short: gold and VIP, the rest as before
      {"1.500.3.2.10", 500, 3, 2, 10, true},     // no reserved piece
      {"1.10.20.3.40.0.99.x", 7, 7, 7, 7, true},  // a bad extra piece spoils the whole record
      {"1.10.20.3.40.0.99", 10, 20, 3, 40, false},
      {"1.10.x.3.40.0", 7, 7, 7, 7, true},
      {"1.10..3.40.0", 7, 7, 7, 7, true},
      {"1.2147483648.3.3.40.0", 7, 7, 7, 7, true},
      {"1.-5.3.3.40.0", -5, 3, 3, 40, false},  // signed values load as they stand
      {"1.5.-2.-1.-40.-3", 5, -2, -1, -40, false},
      {"abc", 7, 7, 7, 7, true},
  };
  for (const auto& c : cases) {
    // Starting from four sevens shows which values the record left alone.
    Set(7, 7, 7, 7);
    log.Clear();
    PlayerData::Load(std::string(c.record));
    EXPECT_EQ(PlayerData::Gold(), c.gold) << c.record;
    EXPECT_EQ(PlayerData::Vip(), c.vip) << c.record;
    EXPECT_EQ(PlayerData::Level(), c.level) << c.record;
    EXPECT_EQ(PlayerData::Xp(), c.xp) << c.record;
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "[Player/Load] Error: "), c.warned) << c.record;
    // A record that caused a warning is copied word for word; for the others the key is missing
    // and reads as empty.
    EXPECT_EQ(engine::Store::Get().GetString("Player.bad"), c.warned ? c.record : "") << c.record;
    // Frees the name for the next row, whose copy would otherwise go to "Player.bad.2".
    engine::Store::Get().DeleteKey("Player.bad");
  }
}

// Each different bad record is kept beside the earlier ones and flushed at once; the same bad
// record met again at a later launch is not copied twice.
TEST_F(PlayerDataTest, BadRecordsAreKeptSideBySide) {
  PlayerData::Load(std::string("1.x"));
  EXPECT_EQ(store->saves, 1);
  PlayerData::Load(std::string("1.y"));
  PlayerData::Load(std::string("1.x"));
  EXPECT_EQ(engine::Store::Get().GetString("Player.bad"), "1.x");
  EXPECT_EQ(engine::Store::Get().GetString("Player.bad.2"), "1.y");
  EXPECT_FALSE(engine::Store::Get().HasKey("Player.bad.3"));
  // "1.x" and "1.y" cost one save each. The second "1.x" matches the first copy, so it adds
  // neither a key nor a save.
  EXPECT_EQ(store->saves, 2);
}

TEST_F(PlayerDataTest, SpendingWithBothCurrenciesShort) {
  Set(4, 1, 0, 0);
  std::vector<std::string> order;
  struct Recorder : engine::Lifetime {
    std::vector<std::string>* order;
    void Gold() { order->push_back("gold"); }
    void Vip() { order->push_back("vip"); }
  } recorder;
  recorder.order = &order;
  PlayerData::InsufficientGoldEvent.Add(&recorder, &Recorder::Gold);
  PlayerData::InsufficientVipEvent.Add(&recorder, &Recorder::Vip);
  // Taken after Set(), so that only the spending calls below are measured.
  const int savesBefore = store->saves;

  // 5 gold against 4 and 2 VIP against 1. Both shortages are reported, gold first, and the mere
  // query raises the events just as the attempt does.
  EXPECT_FALSE(PlayerData::CanSpendResources(Price(5, 2)));
  EXPECT_FALSE(PlayerData::TrySpendingResources(Price(5, 2)));
  EXPECT_EQ(order, (std::vector<std::string>{"gold", "vip", "gold", "vip"}));
  EXPECT_EQ(PlayerData::Gold(), 4);
  EXPECT_EQ(PlayerData::Vip(), 1);
  EXPECT_EQ(store->saves, savesBefore);
  EXPECT_TRUE(log.Contains("[PlayerData] Trying to spend: 5|2  against: 4|1"));

  order.clear();
  // 3 gold is covered, so only VIP is reported, and the gold is not taken either.
  EXPECT_FALSE(PlayerData::TrySpendingResources(Price(3, 2)));
  EXPECT_EQ(order, (std::vector<std::string>{"vip"}));
}

TEST_F(PlayerDataTest, SpendingSucceeds) {
  Set(500, 5, 0, 0);
  Counter changed;
  PlayerData::ChangedEvent.Add(&changed, &Counter::Hit);
  // Spending the last 5 VIP is allowed; a price equal to the balance passes.
  EXPECT_TRUE(PlayerData::TrySpendingResources(Price(450, 5)));
  EXPECT_EQ(PlayerData::Gold(), 50);
  EXPECT_EQ(PlayerData::Vip(), 0);
  EXPECT_EQ(changed.hits, 1);
  EXPECT_EQ(engine::Store::Get().GetString("Player"), "1.50.0.0.0.0");

  // A free price passes and still saves and raises.
  const int saves = store->saves;
  EXPECT_TRUE(PlayerData::TrySpendingResources(Price()));
  EXPECT_EQ(store->saves, saves + 1);
  EXPECT_EQ(changed.hits, 2);
}

TEST_F(PlayerDataTest, SpendingNeverAddsCurrency) {
  Set(100, 5, 0, 0);
  // Negative parts count as zero. Subtracting them as they stand would raise the gold from 100 to
  // 1100.
  EXPECT_TRUE(PlayerData::TrySpendingResources(Price(-1000, -50)));
  EXPECT_EQ(PlayerData::Gold(), 100);
  EXPECT_EQ(PlayerData::Vip(), 5);
  // Each part is treated by itself: the -10 gold is ignored while the 5 VIP are taken.
  EXPECT_TRUE(PlayerData::TrySpendingResources(Price(-10, 5)));
  EXPECT_EQ(PlayerData::Gold(), 100);
  EXPECT_EQ(PlayerData::Vip(), 0);
}

TEST_F(PlayerDataTest, DebugClearRaisesBeforeSaving) {
  Set(100, 5, 1, 10);
  struct Probe : engine::Lifetime {
    std::string seen;
    // Copies the stored record at the moment of the event; an empty text means that nothing had
    // been saved yet.
    void Hit() { seen = engine::Store::Get().GetString("Player"); }
  } probe;
  PlayerData::ChangedEvent.Add(&probe, &Probe::Hit);
  PlayerData::DebugClear();
  EXPECT_EQ(probe.seen, "");
  // Gold and VIP are cleared, while level 1 and its 10 experience stay.
  EXPECT_EQ(engine::Store::Get().GetString("Player"), "1.0.0.1.10.0");
}

TEST(RewardTest, MultiplicationRoundsUpInSinglePrecision) {
  // Each part is rounded up: half of 1 gives 1 and half of 5 gives 3. The first row depends on
  // float arithmetic: 0.3f lies slightly above 0.3, so 100 times it lands just over 30 and becomes
  // 31. Doubling INT_MAX stops at INT_MAX.
  const struct {
    Reward reward;
    float factor;
    Reward expected;
  } cases[] = {
      {Reward(100, 0, 0), 0.3f, Reward(31, 0, 0)},
      {Reward(10, 1, 5), 0.5f, Reward(5, 1, 3)},
      {Reward(25, 0, 0), 0.5f, Reward(13, 0, 0)},
      {Reward(0, 0, 0), 0.5f, Reward(0, 0, 0)},
      {Reward(200, 4, 60), 1.0f, Reward(200, 4, 60)},
      {Reward(INT_MAX, 0, 0), 2.0f, Reward(INT_MAX, 0, 0)},
  };
  for (const auto& c : cases) {
    const Reward result = c.reward * c.factor;
    EXPECT_EQ(result.Gold(), c.expected.Gold());
    EXPECT_EQ(result.Vip(), c.expected.Vip());
    EXPECT_EQ(result.Exp(), c.expected.Exp());
  }
  EXPECT_EQ(Reward(1, 2, 3) + Reward(10, 20, 30), Reward(11, 22, 33));
  EXPECT_TRUE(Reward::Empty().IsEmpty());
}

TEST(PriceTest, Queries) {
  // A default price is free in both currencies, and WithGold() leaves the VIP part unset.
  EXPECT_TRUE(Price().HasNoPrices());
  EXPECT_TRUE(Price::WithGold(5).HasGoldPrice());
  EXPECT_FALSE(Price::WithGold(5).HasVipPrice());
  EXPECT_TRUE(Price(5, 2).HasBothPrices());
  EXPECT_EQ(Price(5, 2).ToString(), "[Price: Gold=5, Vip=2]");
}

}  // namespace
