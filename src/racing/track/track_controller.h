#pragma once
#include <string>
#include <vector>

#include "data/race_types.h"
#include "platform/events/event.h"
#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;
class CheckpointSet;
class EliminationControl;
class TrackBonusSet;
class TrackMovingObject;
class TrackPaths;
class TrackStartSet;
class TrackStartingLocations;

// Knows the track: the closed chain of path points along the racing line. Every frame it
// follows each racer along the chain, counts laps and lap times, and every fifth frame ranks
// the racers. It places the cars on the start grid, gives the race controller the finishing
// places and, when the race is forced to its end, estimated results for racers still running.
class TrackController : public engine::Behaviour {
 public:
  static void DeclareType();

  static engine::Ref<TrackController> instance;

  static constexpr int positionUpdateInterval = 5;
  static constexpr int resetPointsAhead = 3;

  // One racer's progress.
  class RacerData {
   public:
    RacerData(int id, int lapCount);

    int lapCount = 0;
    int id = 0;
    // Rank, 0 = leader.
    int currentPosition = 0;
    // Highest lap reached (at most lapCount); the HUD shows it.
    int displayLap = 0;
    std::vector<float> lapTimes;
    float lastLapTime = 0;
    float bestLapTime = -1;
    int pointIndex = 0;
    // pointIndex + currentLap * point count.
    int totalPointIndex = 0;
    engine::Ref<engine::GameObject> transform;
    // The racer has a result: finished, destroyed, eliminated, estimated or cancelled.
    bool finished = false;
    // The base skill of the racer's computer driver (1 without one); a forced end estimates
    // its time at that many times the estimate's speed.
    float skill = 1;

    int CurrentLap() const { return currentLap; }
    // A racer who reverses over the line loses a lap, but never falls below one lap under
    // the best it reached; a lap's first crossing raises the next and displayed laps.
    void SetCurrentLap(int value);
    int NextLap() const { return nextLap; }
    float GetTotalTime() const;
    void SetTotalTime(float time);

   private:
    int currentLap = 0;
    int minLap = -1;
    int nextLap = 1;
  };

  // The ranking record of one racer while the ranks are sorted.
  struct PositionResolverData {
    int position = 0;
    int point = 0;
    float distance = 0;
    // Further along first; equal progress: nearer to the next point first; exact ties by racer
    // id, so the same race always ranks the same way.
    bool operator<(const PositionResolverData& other) const;
  };

  engine::Ref<TrackStartingLocations> startLocations;
  std::vector<RacerData> racerDatas;
  // Use the scene's own points instead of the path pieces.
  bool useDebugPoints = false;
  // The path points in driving order once set up.
  std::vector<engine::Ref<engine::GameObject>> points;
  engine::Ref<TrackPaths> paths;
  int racerCount = 0;
  int lapCount = 1;
  // The chain is driven backwards.
  bool reverse = false;
  int totalRacePoints = 0;
  RaceType raceType = RaceType::Classic;

  // The player's wrong-way warning shown (true) or hidden; the reset-car button goes with it.
  engine::Event<bool> wrongWayToggled;
  // The player drove a lap faster than the earlier ones (seconds).
  engine::Event<float> bestLapAchieved;

  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  // Set-up from the race description: racers, pickups, start set and grid, points, checkpoint
  // set, elimination timer and traffic.
  virtual void Init();
  // A checkpoint run starts its time limit.
  void RaceStarted();
  // Grid slots and car set-ups; the player never starts in the first two of three or more.
  virtual void SetupCars(const std::vector<Car*>& cars);
  // The player has driven the wrong way for a while.
  virtual void ShowWrongWay();
  void HideWrongWay();
  bool IsWrongWayShown() const { return wrongWayShown; }

  // The chain in driving order from `start`: forwards s, s+1, ..., n-1, 0, ..., s-1, or
  // backwards s, s-1, ..., 0, n-1, ..., s+1.
  static std::vector<engine::Ref<engine::GameObject>> ReorderChain(
      const std::vector<engine::Ref<engine::GameObject>>& chain, int start, bool backwards);

  int FinishedRacerCount() const;
  // Upward race types fill places from first to last, the others from last to first.
  int GetNextFinishPosition() const;
  int GetLastFinishPosition() const;
  void SetRacerFinished(int id);
  bool IsRacerFinished(int id) const;
  // Every racer still running gets an estimated result, an unfinished player a cancelled one;
  // pending elimination steps are dropped.
  void ForceFinishRace();
  void EliminateLastRacer();
  // The worst-ranked racer without a result (on a tie the lowest id); 0 when all have one.
  int GetLastRacerID() const;
  bool CanReset() const { return positionUpdateEnabled; }
  int GetNearestPointIndex(const engine::Vector3& position) const;
  engine::GameObject* GetNearestPoint(const engine::Vector3& position) const;
  engine::GameObject* GetNearestResetPoint(const engine::Vector3& position, int offset) const;
  // Jumps a racer to the racer one place ahead.
  void SuperReset(Car& car);
  int GetPointDistanceFromPlayer(int id) const;
  bool IsCheckpointRace() const;
  int GetTotalCheckpoints() const;
  int GetSuccessfulCheckpoints() const;
  CheckpointSet* GetCheckpointSet() const;
  TrackBonusSet* GetBonusSet() const;
  TrackStartSet* GetStartSet() const;
  const std::vector<engine::Ref<TrackMovingObject>>& Traffic() const { return traffic; }
  bool ShouldShowLaps() const;
  int GetRacerPosition(int id) const;
  int GetRacerDisplayLap(int id) const;
  float GetRacerProgress(int id) const;
  float GetTotalTimeForRacer(int id) const;
  float GetBestLapTimeForRacer(int id) const;
  std::string GetBestLapTimeStringForRacer(int id) const;
  std::string GetTotalTimeStringForRacer(int id) const;
  int GetCurrentPathVariant() const;
  // The largest total time among racers with a result; -1 when none.
  float GetWorstRacerTime() const;
  int PointCount() const { return pointCount; }

 private:
  bool ValidRacer(int id) const { return id >= 0 && id < static_cast<int>(racerDatas.size()); }
  void SetupPoints();
  int StartIndex() const;
  void CreateTraffic();
  void DropRepeatedPoints();
  void PlayerSteppedBack();
  void PlaceGridOnGround();
  void LapFinished(int r);
  void StepRacer(RacerData& racer, bool rankingFrame);
  void Rank();
  void EstimateCompletionTimeForRacer(int id);
  int GetNextPlayerPointIndex(int id) const;
  engine::Vector3 PointPosition(int index) const;

  int pointCount = 0;
  bool positionUpdateEnabled = false;
  std::vector<PositionResolverData> positionResolveDatas;
  // The player's count of backward steps in a row.
  int wrongWayPointNum = 0;
  bool wrongWayShown = false;
  int positionUpdateFrame = positionUpdateInterval;
  // The count restarts after this many steps; one step is enough in a checkpoint run, so the
  // warning never shows there.
  int pointsWrongForReset = 10;
  int pointsWrongForDisplay = 1;
  float estimatedTrackLength = 1000.0f;
  bool positionsCountUpwards = true;
  bool isElimination = false;
  engine::Ref<EliminationControl> eliminationControl;
  engine::Ref<CheckpointSet> checkpointSet;
  engine::Ref<TrackStartSet> startSet;
  engine::Ref<TrackBonusSet> bonusSet;
  std::vector<engine::Ref<TrackMovingObject>> traffic;
};
