#include "data/race_data.h"

#include <algorithm>

#include "data/car_data_manager.h"
#include "data/currency_math.h"
#include "data/data_manager.h"
#include "data/debug_map_data.h"
#include "data/map_data.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"

std::unique_ptr<RaceData> RaceData::current;

namespace {
const engine::GlobalState::SignUp reset([] {
  RaceData::current.reset();
});
}  // namespace

RaceData::RaceData(MapData* map_, RacePlayerData player)
    : RaceData(map_, std::move(player), DataManager::Instance().carDataManager,
               engine::Random::Shared()) {}

RaceData::RaceData(MapData* map_, RacePlayerData player, const CarDataManager& cars,
                   engine::Random& random)
    : map(map_), raceType(map_ ? map_->raceType : RaceType::Classic) {
  racers.resize(static_cast<size_t>(GetRacerCountFromType(raceType)));
  racers[0] = std::move(player);
  RandomRacers(cars, random);
  InitResults(RacerCount());
}

RaceData::RaceData(int racerCount) : RaceData(racerCount, DataManager::Instance().carDataManager) {}

RaceData::RaceData(int racerCount, const CarDataManager& cars) : map(&DebugMapData::Instance()) {
  SetDebugRacers(racerCount, cars);
}

bool RaceData::IsCurrentFinished() { return current && current->isFinished; }

bool RaceData::IsDebug() {
  return current && current->map && current->map == &DebugMapData::Instance();
}

void RaceData::SetDebugRace(int racerCount) { current = std::make_unique<RaceData>(racerCount); }

RaceType RaceData::GetRaceType() const { return map ? map->raceType : raceType; }

int RaceData::GetRacerCountFromType(RaceType type) {
  switch (type) {
    case RaceType::Classic: return 4;
    case RaceType::Duel: return 2;
    case RaceType::Checkpoints: return 1;
    case RaceType::Destruction: return 4;
    case RaceType::Elimination: return 4;
  }
  return 1;
}

void RaceData::InitResults(int racerCount) {
  racerResults.assign(static_cast<size_t>(std::max(racerCount, 0)), RaceResult{});
}

void RaceData::RandomRacers(const CarDataManager& cars, engine::Random& random) {
  const std::string mapId = map ? map->id : std::string("?");
  for (int i = 1; i < RacerCount(); ++i) {
    const std::string name = "AI" + std::to_string(i);
    const auto& aiCars = map ? map->mapAIData.aiCars : std::vector<MapAICarData>{};
    CarData* car = nullptr;
    if (static_cast<size_t>(i - 1) < aiCars.size()) {
      car = cars.FindCarByModel(aiCars[static_cast<size_t>(i - 1)].model);
    }
    if (car) {
      racers[static_cast<size_t>(i)] =
          RacePlayerData(name, car->GetRandomParams(aiCars[static_cast<size_t>(i - 1)].upgradeLevels, random));
    } else {
      // Design data that cannot fill the grid still gives a race: the opponent drives the
      // player's car.
      engine::Log::Error(engine::Str("[RaceData] Map ", mapId, " has no usable opponent ", i,
                                     "; it drives the player's car"));
      racers[static_cast<size_t>(i)] = RacePlayerData(name, racers[0].carParams);
    }
  }
}

void RaceData::SetRacerCount(int count) {
  racers.assign(static_cast<size_t>(std::clamp(count, 1, 6)), RacePlayerData{});
  InitResults(RacerCount());
}

void RaceData::SetDebugRacers(int count, const CarDataManager& cars) {
  SetRacerCount(count);
  CarData* first = cars[0];
  if (!first) engine::Log::Error("[RaceData] The car catalogue is empty; debug racers have no car");
  const CarParams params = first ? first->GetCurrentParams() : CarParams{};
  for (int i = 0; i < RacerCount(); ++i) {
    racers[static_cast<size_t>(i)] = RacePlayerData(i == 0 ? "Player" : "AI" + std::to_string(i), params);
  }
}

CarParams RaceData::GetParamsForRacer(int id) const {
  if (id < 0 || id >= RacerCount()) {
    engine::Log::Error(engine::Str("[RaceData] No racer ", id));
    return CarParams{};
  }
  return racers[static_cast<size_t>(id)].carParams;
}

RaceResult* RaceData::ResultAt(int position, const char* what) {
  if (position < 0 || static_cast<size_t>(position) >= racerResults.size()) {
    if (what) engine::Log::Error(engine::Str("[RaceData] No place ", position, " for ", what));
    return nullptr;
  }
  return &racerResults[static_cast<size_t>(position)];
}

void RaceData::SetResult(int id, int position, float time) {
  engine::Log::Info(engine::Str("[RaceData] Setting: ", id, " - ", position, " [", time, "]"));
  if (RaceResult* result = ResultAt(position, "a result")) {
    result->racerID = id;
    result->time = time;
  }
}

void RaceData::SetResult(int id, int position, int goalCount) {
  if (RaceResult* result = ResultAt(position, nullptr)) {
    result->racerID = id;
    result->cancelled = false;
    result->otherGoalCount = goalCount;
  }
}

void RaceData::SetDestroyed(int id, int position, float time) {
  engine::Log::Info(engine::Str("[RaceData] Setting: ", id, " - ", position, " [Destroyed]"));
  if (RaceResult* result = ResultAt(position, "a destroyed car")) {
    result->racerID = id;
    result->time = time;
    result->destroyed = true;
  }
}

void RaceData::SetCancelled(int id, int position) {
  engine::Log::Info(engine::Str("[RaceData] Setting: ", id, " - ", position, " [Cancelled]"));
  if (RaceResult* result = ResultAt(position, "a cancelled race")) {
    result->racerID = id;
    result->time = 99999;
    result->cancelled = true;
  }
}

void RaceData::SetRemainingPlayerHitPoints(int hp) {
  if (racers.empty() || !racers[0].carParams.data) {
    engine::Log::Error("[RaceData] The player's car is not in the catalogue; hit points not kept");
    return;
  }
  racers[0].carParams.data->SetRemainingPlayerHitpoints(hp);
}

std::string RaceData::GetTrackSceneName() const {
  return ::GetTrackSceneName(map ? map->track : TrackType::TrackTest);
}

int RaceData::GetPlayerResultIndex() const {
  for (size_t i = 0; i < racerResults.size() && i < racers.size(); ++i) {
    if (racerResults[i].racerID == 0) return static_cast<int>(i);
  }
  // A player without a place has not won it.
  return std::max(static_cast<int>(std::min(racerResults.size(), racers.size())) - 1, 0);
}

int RaceData::GetAchievedValue() const {
  const int place = GetPlayerResultIndex();
  if (raceType == RaceType::Checkpoints) {
    return static_cast<size_t>(place) < racerResults.size()
               ? racerResults[static_cast<size_t>(place)].otherGoalCount
               : 0;
  }
  return place + 1;
}

Reward RaceData::GetTotalReward() const {
  if (isRewardCollected) return claimedReward;
  const Reward goal = map ? map->GetGoalReward(GetAchievedValue()) : Reward();
  return Reward(SaturatingAdd(goal.Gold(), goldAcquiredByPlayer), goal.Vip(),
                SaturatingAdd(goal.Exp(), expAcquiredByPlayer));
}

Reward RaceData::MarkRewardAsCollected() {
  if (isRewardCollected) {
    engine::Log::Warning("[RaceData] Reward already collected");
    return Reward();
  }
  claimedReward = GetTotalReward();
  isRewardCollected = true;
  if (map) map->CompleteGoal(GetAchievedValue());
  return claimedReward;
}

bool RaceData::ArePositionsCountedUpwards() const {
  return raceType != RaceType::Destruction && raceType != RaceType::Elimination;
}
