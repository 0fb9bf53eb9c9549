/*
 * Follows the cars along a closed chain of path points and turns their progress into laps, places,
 * finish results and reset spots. Init reads the race data, builds the chain and creates what the
 * race type and map ask for; SetupCars must come after it, because Init sizes racerDatas. Update
 * then moves each racer by at most one point per frame and sorts them on ranking frames.
 * racerDatas is indexed by racer id, the player being 0, and most queries read it. Laps that end
 * the race go to RaceSession, while ForceFinishRace writes the open results to RaceData.
 */
#include "racing/track/track_controller.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/clock/timer.h"
#include "core/extensions/creation_helper.h"
#include "data/map_data.h"
#include "data/race_data.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/type_registry.h"
#include "racing/session/race_session.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_set.h"
#include "racing/track/elimination_control.h"
#include "racing/track/track_bonus_set.h"
#include "racing/track/track_moving_object.h"
#include "racing/track/track_moving_object_set.h"
#include "racing/track/track_paths.h"
#include "racing/track/track_start_set.h"
#include "racing/track/track_starting_locations.h"
#include "racing/vehicle/car.h"

engine::Ref<TrackController> TrackController::instance;

namespace {

constexpr float kTrackLengthFactor = 1.6f;
constexpr float kEstimateSpeed = 40.0f;
constexpr float kEliminationStepTime = 30.0f;

}  // namespace

// The lap count is held at 0 or more for the vector, since a negative one would turn into a huge
// size.
TrackController::RacerData::RacerData(int id_, int lapCount_)
    : lapCount(lapCount_), id(id_), lapTimes(static_cast<size_t>(std::max(lapCount_, 0)), 0.0f) {}

// Going up a lap also moves the floor to one lap below the new one. After reaching lap 2 the floor
// is 1, so backing over the line twice still leaves lap 1. nextLap and displayLap move only when a
// lap is reached for the first time, so crossing the line again does not count twice.
void TrackController::RacerData::SetCurrentLap(int value) {
  if (currentLap < value) minLap = value - 1;
  if (value == nextLap) {
    nextLap = value + 1;
    displayLap = std::min(lapCount, value);
  }
  currentLap = std::max(minLap, value);
}

float TrackController::RacerData::GetTotalTime() const {
  return std::accumulate(lapTimes.begin(), lapTimes.end(), 0.0f);
}

// Spreads the total evenly over the laps, so GetTotalTime gives it back: 90 over 3 laps is stored
// as 30 each.
void TrackController::RacerData::SetTotalTime(float time) {
  if (lapTimes.empty()) return;
  std::fill(lapTimes.begin(), lapTimes.end(), time / static_cast<float>(lapTimes.size()));
}

// Sorts the leader first: more points passed, then the shorter way to the next point, then the
// lower id. The field position holds the racer's id here, not a place, and makes the order
// definite on a tie.
bool TrackController::PositionResolverData::operator<(const PositionResolverData& other) const {
  if (point != other.point) return point > other.point;
  if (distance != other.distance) return distance < other.distance;
  return position < other.position;
}

void TrackController::OnCreate() {
  for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) body->Sleep();
  if (RaceSession* race = RaceSession::Current()) race->started.Add(this, &TrackController::RaceStarted);
}

void TrackController::OnDestroy() {
  if (RaceSession* race = RaceSession::Current()) race->started.Remove(this, &TrackController::RaceStarted);
  // Cleared only when it still points here, so a controller that has since taken over stays
  // registered.
  if (instance.Get() == this) instance.Reset();
}

void TrackController::RaceStarted() {
  if (checkpointSet) checkpointSet->RaceStarted();
}

void TrackController::Init() {
  // Set before anything is created below, because components such as EliminationControl find the
  // controller through it.
  instance.Reset(this);
  const RaceData* race = RaceData::current.get();
  // Without race data the track runs as a classic race with one racer and one lap. A map with 0
  // laps also counts as 1, which keeps lapCount above 0.
  lapCount = race && race->map ? std::max(race->map->laps, 1) : 1;
  reverse = race && race->map && race->map->isReverse;
  raceType = race ? race->raceType : RaceType::Classic;
  racerCount = race ? race->RacerCount() : 1;
  racerDatas.clear();
  positionResolveDatas.assign(static_cast<size_t>(racerCount), PositionResolverData{});
  for (int id = 0; id < racerCount; ++id) racerDatas.emplace_back(id, lapCount);
  const MapData* map = race ? race->map : nullptr;

  if (map && map->HasBonuses()) bonusSet.Reset(TrackBonusSet::Create(racerCount, map->bonusSet, engine::Vector3(0.0f)));
  // The start set must exist and stand at the track's position before SetupPoints, which starts
  // the chain at the point nearest to it.
  if (map && map->HasStartSet()) {
    startSet.Reset(TrackStartSet::Create(map->startSetTemplateName));
    if (startSet) startSet->transform().SetPosition(transform().Position());
  }
  if (startLocations) startLocations->Init(racerCount);
  SetupPoints();
  if (raceType == RaceType::Checkpoints) {
    if (map) {
      checkpointSet.Reset(CheckpointSet::Create(map->checkpointsTemplateName));
      if (checkpointSet) checkpointSet->Init(map->checkpointTimeout);
    }
    pointsWrongForReset = 1;
  }

  positionsCountUpwards = !race || race->ArePositionsCountedUpwards();
  isElimination = raceType == RaceType::Elimination;
  if (isElimination) {
    eliminationControl.Reset(CreationHelper::SpawnScriptInstance<EliminationControl>(&transform()));
  }

  if (positionUpdateEnabled) {
    // The chain is closed, so the stretch from the last point back to the first counts too: for
    // the last i the index wraps to 0.
    float length = 0;
    for (int i = 0; i < pointCount; ++i) {
      length += engine::math::Distance(PointPosition(i), PointPosition((i + 1) % pointCount));
    }
    estimatedTrackLength = length * kTrackLengthFactor;
  }
  if (map && map->HasMovingObjects() && positionUpdateEnabled) CreateTraffic();
  // The full distance for GetRacerProgress: 3 laps of 20 points make 60. In an elimination race
  // StepRacer raises it as the leader gets further.
  totalRacePoints = lapCount * pointCount;
}

void TrackController::CreateTraffic() {
  const TrackMovingObjectSet* set = TrackMovingObjectSet::Create(RaceData::current->map->movingObjectSetTemplateName);
  if (!set) return;
  for (int i = 0; i < set->Count(); ++i) {
    const TrackMovingObjectPlacement* placement = set->Item(i);
    if (!placement) continue;
    // Placements are laid out relative to the track, so its position is added before the search.
    // This needs the chain in its final order, because the index is used together with points.
    const int from = GetNearestPointIndex(placement->transform().Position() + transform().Position());
    if (TrackMovingObject* vehicle = TrackMovingObject::Create(points, from, placement->forward)) {
      traffic.emplace_back(vehicle);
    }
  }
}

int TrackController::StartIndex() const {
  const engine::GameObject* start = startSet ? startSet->startPoint.Get() : nullptr;
  return start ? GetNearestPointIndex(start->transform().Position()) : 0;
}

// Builds the chain in a fixed order: collect, remove empty entries, drop repeats, rotate to the
// start, then aim each point at its successor. Removing empty entries first matters, since
// DropRepeatedPoints dereferences each one.
void TrackController::SetupPoints() {
  if (useDebugPoints) {
    if (paths) paths->Disable();
  } else if (paths) {
    points = paths->Setup(RaceData::current && RaceData::current->map ? RaceData::current->map->pathVariant : 0);
  }
  std::erase_if(points, [](const engine::Ref<engine::GameObject>& point) { return !point; });
  DropRepeatedPoints();
  const int n = static_cast<int>(points.size());
  // Fewer than four points switch off progress tracking, ranking and traffic; Update then returns
  // at once.
  positionUpdateEnabled = n > 3;
  // Assigned before StartIndex is called below, because the nearest-point search loops up to
  // pointCount.
  pointCount = n;
  if (!positionUpdateEnabled) return;
  // Without a start set the authored first point is the start.
  points = ReorderChain(points, StartIndex(), reverse);
  for (int i = 0; i < n; ++i) {
    points[static_cast<size_t>(i)]->transform().LookAt(PointPosition((i + 1) % n));
  }
  // Comes after the points are turned, because the grid takes its rotation from the first one.
  PlaceGridOnGround();
}

void TrackController::DropRepeatedPoints() {
  // A point on top of its predecessor could never be stepped past: progress would stall there.
  std::vector<engine::Ref<engine::GameObject>> kept;
  for (const engine::Ref<engine::GameObject>& point : points) {
    const engine::Vector3 position = point->transform().Position();
    if (!kept.empty() && engine::math::SqrMagnitude(position - kept.back()->transform().Position()) <= 0.0f) {
      engine::Log::Warning("[Track] Path point " + point->Name() + " repeats the one before it; dropped");
      continue;
    }
    kept.push_back(point);
  }
  // The chain closes on itself, so its end is compared with its beginning as well: A, B, B, C, A
  // becomes A, B, C. At least one point is kept.
  while (kept.size() > 1 &&
         engine::math::SqrMagnitude(kept.back()->transform().Position() - kept.front()->transform().Position()) <= 0.0f) {
    engine::Log::Warning("[Track] Path point " + kept.back()->Name() + " repeats the first one; dropped");
    kept.pop_back();
  }
  points = std::move(kept);
}

std::vector<engine::Ref<engine::GameObject>> TrackController::ReorderChain(
    const std::vector<engine::Ref<engine::GameObject>>& chain, int start, bool backwards) {
  const int n = static_cast<int>(chain.size());
  std::vector<engine::Ref<engine::GameObject>> ordered;
  if (n == 0) return ordered;
  const int s = std::clamp(start, 0, n - 1);
  ordered.reserve(chain.size());
  for (int k = 0; k < n; ++k) {
    // With 5 points and start 2 the order is 2, 3, 4, 0, 1 forwards and 2, 1, 0, 4, 3 backwards.
    // Adding n keeps the backward index from going negative before the remainder is taken.
    const int index = backwards ? (s - k + n) % n : (s + k) % n;
    ordered.push_back(chain[static_cast<size_t>(index)]);
  }
  return ordered;
}

void TrackController::PlaceGridOnGround() {
  if (!startLocations) return;
  engine::Transform& first = points[0]->transform();
  engine::Transform& grid = startLocations->transform();
  // The points have just been turned and the start set may have moved, so physics is brought up to
  // date before the ray is cast.
  engine::Physics::SyncTransforms();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(first.Position(), -first.Up(), hit, engine::Physics::kInfinity, engine::kAllLayers)) {
    // Set 0.1 off the surface along its normal; when the ray hits nothing, the grid goes to the
    // first point itself.
    grid.SetPositionAndRotation(hit.point + hit.normal * 0.1f, first.Rotation());
  } else {
    grid.SetPositionAndRotation(first.Position(), first.Rotation());
  }
}

void TrackController::SetupCars(const std::vector<Car*>& cars) {
  std::string names;
  for (Car* car : cars) names += engine::Str(car ? car->gameObject().Name() : "none", "; ");
  engine::Log::Info("[Track] Cars: " + names);
  if (static_cast<int>(cars.size()) != racerCount) engine::Log::Warning("[Track] Car count != Racer count");

  const int count = static_cast<int>(cars.size());
  std::vector<int> freeSlots(static_cast<size_t>(count));
  std::iota(freeSlots.begin(), freeSlots.end(), 0);
  engine::Random& random = engine::Random::Shared();
  for (int i = 0; i < count && i < racerCount; ++i) {
    racerDatas[static_cast<size_t>(i)] = RacerData(i, lapCount);
    // The player never starts in the first two slots of three or more.
    int pick = 0;
    if (i == 0 && count >= 3) {
      // The player draws first, while all slots are free, so the search always finds the slot.
      // With 4 cars it is slot 2 or 3.
      const int slot = random.Range(2, count);
      pick = static_cast<int>(std::find(freeSlots.begin(), freeSlots.end(), slot) - freeSlots.begin());
    } else {
      pick = random.Range(0, static_cast<int>(freeSlots.size()));
    }
    const int slot = freeSlots[static_cast<size_t>(pick)];
    // Taken out even when the car below is null, so no two cars share a slot. A racer without a
    // car keeps an empty transform and is skipped by StepRacer.
    freeSlots.erase(freeSlots.begin() + pick);
    Car* car = cars[static_cast<size_t>(i)];
    if (!car) continue;
    racerDatas[static_cast<size_t>(i)].transform.Reset(&car->gameObject());
    if (startLocations && slot < static_cast<int>(startLocations->points.size())) {
      if (engine::GameObject* point = startLocations->points[static_cast<size_t>(slot)].Get()) {
        car->transform().SetPositionAndRotation(point->transform().Position(), point->transform().Rotation());
      }
    }
    if (RaceData::current) car->LoadParams(RaceData::current->GetParamsForRacer(i));
  }
}

void TrackController::Update() {
  if (!positionUpdateEnabled) return;
  bool rankingFrame = false;
  // Progress is followed every frame, but places are worked out only once per
  // positionUpdateInterval frames, so currentPosition can be a few frames old.
  if (--positionUpdateFrame < 1) {
    positionUpdateFrame = positionUpdateInterval;
    rankingFrame = true;
  }
  for (RacerData& racer : racerDatas) StepRacer(racer, rankingFrame);
  if (rankingFrame) Rank();
}

engine::Vector3 TrackController::PointPosition(int index) const {
  const engine::GameObject* point = points[static_cast<size_t>(index)].Get();
  return point ? point->transform().Position() : engine::Vector3(0.0f);
}

void TrackController::StepRacer(RacerData& racer, bool rankingFrame) {
  engine::GameObject* car = racer.transform.Get();
  if (!car) return;
  const engine::Vector3 x = car->transform().Position();
  int p = racer.pointIndex;
  // The neighbours wrap at the line: with 20 points, the one before 0 is 19 and the one after 19
  // is 0.
  const int prev = p == 0 ? pointCount - 1 : p - 1;
  const int next = p == pointCount - 1 ? 0 : p + 1;
  const float dCur = engine::math::SqrMagnitude(x - PointPosition(p));
  const float dPrev = engine::math::SqrMagnitude(x - PointPosition(prev));
  const float dNext = engine::math::SqrMagnitude(x - PointPosition(next));
  const bool player = racer.id == 0;
  // A step forward needs the next point to be nearer than both the current and the previous one; a
  // step back needs the previous one nearer than the current. Otherwise the racer stays at its
  // point. Squared distances compare the same way and save the root.
  if (dCur > dNext && dPrev > dNext) {
    if (player) {
      wrongWayPointNum = 0;
      HideWrongWay();
    }
    if (p == pointCount - 1) {
      // The lap goes up before totalPointIndex is computed below: on lap 0 with 20 points, index
      // 19 is followed by 0 + 1 * 20 = 20, so the total runs on across the line.
      LapFinished(racer.id);
      p = 0;
    } else {
      p += 1;
    }
  } else if (dPrev < dCur) {
    if (player) PlayerSteppedBack();
    if (p == 0) {
      // Back over the line.
      p = pointCount;
      // p now equals pointCount, so the decrement below lands on the last point. SetCurrentLap
      // limits how far the lap can fall.
      racer.SetCurrentLap(racer.CurrentLap() - 1);
    }
    p -= 1;
  }
  racer.pointIndex = p;
  racer.totalPointIndex = p + racer.CurrentLap() * pointCount;
  if (isElimination) totalRacePoints = std::max(totalRacePoints, racer.totalPointIndex);
  if (rankingFrame && ValidRacer(racer.id)) {
    PositionResolverData& record = positionResolveDatas[static_cast<size_t>(racer.id)];
    record.position = racer.id;
    record.point = racer.totalPointIndex;
    // Measured from the point after the updated p, so of two racers at the same point the one
    // closer to the next ranks higher.
    record.distance = engine::math::SqrMagnitude(x - PointPosition((p + 1) % pointCount));
  }
}

void TrackController::PlayerSteppedBack() {
  // A car in the back rows of the grid lies two points behind the line; it has not driven
  // the wrong way before the cars are released.
  if (RaceSession* race = RaceSession::Current(); race && !race->raceStarted) return;
  // Counts steps back in a row, since a step forward sets it to 0. In a checkpoint run the limit
  // is 1, so the second step back clears the count.
  wrongWayPointNum += 1;
  if (wrongWayPointNum > pointsWrongForReset) {
    wrongWayPointNum = 0;
  } else if (wrongWayPointNum > pointsWrongForDisplay) {
    ShowWrongWay();
  }
}

void TrackController::ShowWrongWay() {
  engine::Log::Info("Wrong way!");
  wrongWayShown = true;
  engine::Fire(wrongWayToggled, true);
}

void TrackController::HideWrongWay() {
  // Without a warning on display no event is raised, so driving forward does not send one at each
  // point.
  if (!wrongWayShown) return;
  wrongWayShown = false;
  engine::Fire(wrongWayToggled, false);
}

void TrackController::Rank() {
  // A copy is sorted, because the records are indexed by racer id and StepRacer relies on that.
  // The resulting places count from 0 for the leader.
  std::vector<PositionResolverData> order = positionResolveDatas;
  std::stable_sort(order.begin(), order.end());
  for (size_t rank = 0; rank < order.size(); ++rank) {
    if (ValidRacer(order[rank].position)) {
      racerDatas[static_cast<size_t>(order[rank].position)].currentPosition = static_cast<int>(rank);
    }
  }
}

void TrackController::LapFinished(int r) {
  if (!ValidRacer(r)) return;
  RacerData& racer = racerDatas[static_cast<size_t>(r)];
  if (racer.finished) return;
  engine::Log::Info(engine::Str("[Track] LapFinished: ", r, " ", racer.CurrentLap(), " ", racer.NextLap()));
  const int lap = racer.CurrentLap();
  // A time is stored only for a lap completed for the first time. After backing over the line and
  // crossing it again, lap + 1 is below nextLap, and the stored time stays. The range check guards
  // the index into lapTimes.
  if (lap + 1 == racer.NextLap() && lap >= 0 && lap < lapCount) {
    const float t = Timer::time - racer.lastLapTime;
    racer.lapTimes[static_cast<size_t>(lap)] = t;
    racer.lastLapTime = Timer::time;
    bool best = true;
    for (int earlier = 0; earlier < lap; ++earlier) {
      // A lap equal to the best one so far still counts as best, and so does the first lap, which
      // has nothing to beat.
      if (t > racer.lapTimes[static_cast<size_t>(earlier)]) best = false;
    }
    if (best) {
      racer.bestLapTime = t;
      if (r == 0) {
        engine::Log::Info("Best time: " + Timer::FormatTime(t));
        engine::Fire(bestLapAchieved, t);
      }
    }
  }
  racer.SetCurrentLap(racer.CurrentLap() + 1);
  RaceSession* race = RaceSession::Current();
  // Laps count from 0, so in a 3-lap race the third crossing that completes a lap brings
  // currentLap to 3 and reports the finish.
  if (racer.CurrentLap() >= lapCount && race) {
    race->RacerFinished(r, racer.GetTotalTime());
  }
}

int TrackController::FinishedRacerCount() const {
  return static_cast<int>(std::count_if(racerDatas.begin(), racerDatas.end(),
                                        [](const RacerData& racer) { return racer.finished; }));
}

int TrackController::GetNextFinishPosition() const {
  // With 4 racers and 1 finished, the next place is index 1 counting upwards and index 2 counting
  // down from the last.
  if (positionsCountUpwards) return std::clamp(FinishedRacerCount(), 0, std::max(racerCount - 1, 0));
  return GetLastFinishPosition();
}

int TrackController::GetLastFinishPosition() const {
  return std::clamp(racerCount - 1 - FinishedRacerCount(), 0, std::max(racerCount - 1, 0));
}

void TrackController::SetRacerFinished(int id) {
  if (ValidRacer(id)) racerDatas[static_cast<size_t>(id)].finished = true;
}

bool TrackController::IsRacerFinished(int id) const {
  return ValidRacer(id) && racerDatas[static_cast<size_t>(id)].finished;
}

void TrackController::ForceFinishRace() {
  // Stopped first, even without race data, so no pending step eliminates a racer while results are
  // being filled in.
  if (eliminationControl) eliminationControl->RaceFinished();
  RaceData* race = RaceData::current.get();
  if (!race) return;
  // Where places fill from the last one up, a player still running takes the worst free place
  // before the others are placed, never the best one left after them.
  if (!positionsCountUpwards && !IsRacerFinished(0)) {
    // With 4 racers and 1 finished, the player gets index 2 and the two others then get 1 and 0.
    race->SetCancelled(0, GetNextFinishPosition());
    SetRacerFinished(0);
  }
  for (int id = 1; id < racerCount; ++id) {
    if (IsRacerFinished(id)) continue;
    EstimateCompletionTimeForRacer(id);
    race->SetResult(id, GetNextFinishPosition(), racerDatas[static_cast<size_t>(id)].GetTotalTime());
    // Marked only after its place and time are read: the mark moves GetNextFinishPosition on and
    // makes this time count in the next racer's estimate.
    SetRacerFinished(id);
  }
  if (!IsRacerFinished(0)) {
    race->SetCancelled(0, GetNextFinishPosition());
    SetRacerFinished(0);
  }
}

void TrackController::EstimateCompletionTimeForRacer(int id) {
  RacerData& racer = racerDatas[static_cast<size_t>(id)];
  if (isElimination) {
    // An elimination result is the time survived: with 2 racers already out, 60 goes into the
    // first lap's slot.
    if (!racer.lapTimes.empty()) racer.lapTimes[0] = kEliminationStepTime * static_cast<float>(FinishedRacerCount());
    return;
  }
  const float worst = GetWorstRacerTime();
  if (worst > 0) {
    // Builds on the slowest finished time, so estimates grow from racer to racer: after 90 the
    // next gets 91 to 95, and the one after that is later still.
    racer.SetTotalTime(worst + engine::Random::Shared().Range(1.0f, 5.0f));
  } else {
    // A skill of 0 or below (bad map data) would divide by zero.
    const float skill = racer.skill > 0 ? racer.skill : 1.0f;
    // With nobody finished the length decides: an estimated 1600 at skill 1 gives 40 per lap, 120
    // for 3 laps. A higher skill shortens it.
    racer.SetTotalTime(estimatedTrackLength / (kEstimateSpeed * skill) * static_cast<float>(lapCount));
  }
}

void TrackController::EliminateLastRacer() {
  if (RaceSession* race = RaceSession::Current()) race->RacerEliminated(GetLastRacerID());
}

int TrackController::GetLastRacerID() const {
  int last = 0;
  int worst = -1;
  for (const RacerData& racer : racerDatas) {
    // Finished racers are passed over, so the highest remaining place wins; on a tie the first one
    // found stays. With nobody left the result is 0.
    if (racer.finished || racer.currentPosition <= worst) continue;
    worst = racer.currentPosition;
    last = racer.id;
  }
  return last;
}

// Returns 0 when there are no points as well, so callers that index points check pointCount first.
// On equal distances the lower index wins.
int TrackController::GetNearestPointIndex(const engine::Vector3& position) const {
  int nearest = 0;
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i < pointCount; ++i) {
    const float d = engine::math::SqrMagnitude(position - PointPosition(i));
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

engine::GameObject* TrackController::GetNearestPoint(const engine::Vector3& position) const {
  if (pointCount == 0) return nullptr;
  return points[static_cast<size_t>(GetNearestPointIndex(position))].Get();
}

engine::GameObject* TrackController::GetNearestResetPoint(const engine::Vector3& position, int offset) const {
  if (pointCount == 0) return nullptr;
  const int nearest = GetNearestPointIndex(position);
  int ahead = resetPointsAhead + offset;
  // A checkpoint run never puts a car past the gate it has yet to pass: at most to the point
  // before the gate's own.
  if (checkpointSet && !checkpointSet->IsFinished()) {
    const int next = checkpointSet->CurrentCheckpointIndex();
    if (next >= 0 && next < checkpointSet->CheckpointCount() && checkpointSet->checkpoints[static_cast<size_t>(next)]) {
      const int gate = GetNearestPointIndex(checkpointSet->checkpoints[static_cast<size_t>(next)]->transform().Position());
      // Counts the points to the gate across the line: from 18 to a gate at 1 with 20 points is 3,
      // so the car goes at most 2 ahead. At the gate's own point it is 0, and ahead becomes -1.
      const int toGate = (gate - nearest + pointCount) % pointCount;
      ahead = std::min(ahead, toGate - 1);
    }
  }
  int index = nearest + ahead;
  // Wraps once in either direction: 18 + 3 becomes 1 with 20 points, and -1 becomes 19. The clamp
  // covers offsets longer than a whole lap.
  if (index >= pointCount) index -= pointCount;
  if (index < 0) index += pointCount;
  index = std::clamp(index, 0, pointCount - 1);
  return points[static_cast<size_t>(index)].Get();
}

// Gives the point of the racer one place ahead, or -1 when the id is invalid, the racer leads, or
// the one ahead has finished.
int TrackController::GetNextPlayerPointIndex(int id) const {
  if (!ValidRacer(id)) return -1;
  const int position = racerDatas[static_cast<size_t>(id)].currentPosition;
  if (position <= 0) return -1;
  for (const RacerData& other : racerDatas) {
    if (other.currentPosition == position - 1 && !other.finished) return other.pointIndex;
  }
  return -1;
}

void TrackController::SuperReset(Car& car) {
  const int target = GetNextPlayerPointIndex(car.id);
  if (target < 0 || target >= pointCount) {
    engine::Log::Warning("[Game] Super place used by 1st or next finished");
    return;
  }
  RacerData& racer = racerDatas[static_cast<size_t>(car.id)];
  // A lower target index is taken as the line lying between the two: from 18 to 2 the lap has to
  // be completed here, because setting pointIndex directly skips the crossing in StepRacer.
  if (target < racer.pointIndex) LapFinished(car.id);
  racer.pointIndex = target;
  if (engine::GameObject* point = points[static_cast<size_t>(target)].Get()) car.Reset(*point, true, true);
}

int TrackController::GetPointDistanceFromPlayer(int id) const {
  if (!ValidRacer(id) || racerDatas.empty()) return 0;
  // Positive when the racer is ahead of the player, negative when behind, counted in points over
  // all laps.
  return racerDatas[static_cast<size_t>(id)].totalPointIndex - racerDatas[0].totalPointIndex;
}

bool TrackController::ShouldShowLaps() const {
  return raceType != RaceType::Checkpoints && raceType != RaceType::Elimination;
}

int TrackController::GetRacerPosition(int id) const {
  return ValidRacer(id) ? racerDatas[static_cast<size_t>(id)].currentPosition : 0;
}

int TrackController::GetRacerDisplayLap(int id) const {
  return ValidRacer(id) ? racerDatas[static_cast<size_t>(id)].displayLap : 0;
}

float TrackController::GetRacerProgress(int id) const {
  // With 60 points in the race, a total of 30 gives 0.5. The check on totalRacePoints avoids a
  // division by zero on a track without points.
  if (!ValidRacer(id) || totalRacePoints <= 0) return 0;
  return static_cast<float>(racerDatas[static_cast<size_t>(id)].totalPointIndex) / static_cast<float>(totalRacePoints);
}

float TrackController::GetTotalTimeForRacer(int id) const {
  return ValidRacer(id) ? racerDatas[static_cast<size_t>(id)].GetTotalTime() : 0;
}

float TrackController::GetWorstRacerTime() const {
  // Stays -1 while nobody has finished, which EstimateCompletionTimeForRacer takes as having no
  // time to build on.
  float worst = -1;
  for (const RacerData& racer : racerDatas) {
    if (racer.finished) worst = std::max(worst, racer.GetTotalTime());
  }
  return worst;
}

float TrackController::GetBestLapTimeForRacer(int id) const {
  return ValidRacer(id) ? racerDatas[static_cast<size_t>(id)].bestLapTime : -1;
}

std::string TrackController::GetBestLapTimeStringForRacer(int id) const {
  return Timer::FormatTime(GetBestLapTimeForRacer(id));
}

std::string TrackController::GetTotalTimeStringForRacer(int id) const {
  return Timer::FormatTime(GetTotalTimeForRacer(id));
}

CheckpointSet* TrackController::GetCheckpointSet() const { return checkpointSet.Get(); }

TrackBonusSet* TrackController::GetBonusSet() const { return bonusSet.Get(); }

TrackStartSet* TrackController::GetStartSet() const { return startSet.Get(); }

// Depends on the gates being there, not on raceType: a checkpoint race whose layout could not be
// created answers false here, while ShouldShowLaps still goes by the type.
bool TrackController::IsCheckpointRace() const { return static_cast<bool>(checkpointSet); }

int TrackController::GetTotalCheckpoints() const { return checkpointSet ? checkpointSet->CheckpointCount() : 0; }

int TrackController::GetSuccessfulCheckpoints() const {
  return checkpointSet ? checkpointSet->SuccessfulCheckpoints() : 0;
}

// Track1RampCollider reads this once in its Start, so the variant has to be set up by then.
int TrackController::GetCurrentPathVariant() const { return paths ? paths->currentVariant : 0; }

void TrackController::DeclareType() {

  engine::Reflect<TrackController>("TrackController")
      .Base<engine::Behaviour>()
      .Field("startLocations", &TrackController::startLocations)
      .Field("useDebugPoints", &TrackController::useDebugPoints)
      .Field("points", &TrackController::points)
      .Field("paths", &TrackController::paths);
}
