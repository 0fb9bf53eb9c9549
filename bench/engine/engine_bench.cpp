#include <benchmark/benchmark.h>

#include "platform/reflect/type_registry.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/register_types.h"
#include "platform/scene/world.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/schedule/routine_runner.h"
#include "platform/time/game_time.h"

namespace {

// A behaviour with a cheap update, so that the frame's own overhead shows.
class Ticker : public engine::Behaviour {
 public:
  float travelled = 0;
  int calls = 0;
  void Update() override { travelled += engine::Time::DeltaTime(); }
  void Tick() { ++calls; }
  engine::Routine Wait() {
    for (;;) co_await engine::NextFrame();
  }
};

constexpr double kFrame = 1.0 / 60.0;

void Prepare() {
  engine::RegisterSceneTypes();
  engine::Reflect<Ticker>("BenchTicker")
      .Base<engine::Behaviour>()
      .Method("Tick", &Ticker::Tick)
      .Routine("Wait", &Ticker::Wait);
  engine::World::Get().Reset();
  engine::Time::SetFixedFrameDelta(static_cast<float>(kFrame));
  engine::Time::Reset();
}

std::vector<Ticker*> MakeTickers(int count) {
  std::vector<Ticker*> tickers;
  for (int i = 0; i < count; ++i) {
    tickers.push_back(engine::GameObject::Create("Ticker")->AddComponent<Ticker>());
  }
  engine::FrameLoop::RunFrame(kFrame);  // starts them
  return tickers;
}

void Finish(benchmark::State& state) {
  state.counters["behaviours"] = static_cast<double>(engine::World::Get().BehaviourCount());
  state.counters["pending calls"] = static_cast<double>(engine::CallScheduler::Main().PendingCount());
  state.counters["routines"] = static_cast<double>(engine::RoutineRunner::Main().Count());
  engine::World::Get().Reset();
}

// Behaviours updating, nothing else.
void BM_FrameUpdates(benchmark::State& state) {
  Prepare();
  MakeTickers(static_cast<int>(state.range(0)));
  for (auto _ : state) engine::FrameLoop::RunFrame(kFrame);
  Finish(state);
}
BENCHMARK(BM_FrameUpdates)->Arg(1000);

// Behaviours updating with one pending call each that is not yet due.
void BM_FrameUpdatesWithPendingCalls(benchmark::State& state) {
  Prepare();
  for (Ticker* ticker : MakeTickers(static_cast<int>(state.range(0)))) ticker->Invoke("Tick", 1.0e6f);
  for (auto _ : state) engine::FrameLoop::RunFrame(kFrame);
  Finish(state);
}
BENCHMARK(BM_FrameUpdatesWithPendingCalls)->Arg(1000);

// Behaviours updating with one repeating call each that falls due every frame.
void BM_FrameUpdatesWithDueCalls(benchmark::State& state) {
  Prepare();
  for (Ticker* ticker : MakeTickers(static_cast<int>(state.range(0)))) ticker->InvokeRepeating("Tick", 0.0f, 0.0f);
  for (auto _ : state) engine::FrameLoop::RunFrame(kFrame);
  Finish(state);
}
BENCHMARK(BM_FrameUpdatesWithDueCalls)->Arg(1000);

// Behaviours updating with one routine each resumed every frame.
void BM_FrameUpdatesWithRoutines(benchmark::State& state) {
  Prepare();
  for (Ticker* ticker : MakeTickers(static_cast<int>(state.range(0)))) ticker->StartRoutine("Wait");
  for (auto _ : state) engine::FrameLoop::RunFrame(kFrame);
  Finish(state);
}
BENCHMARK(BM_FrameUpdatesWithRoutines)->Arg(1000);

// Scheduling and cancelling by name, the pattern of a call that is replaced on every contact.
void BM_ReinvokeByName(benchmark::State& state) {
  Prepare();
  auto tickers = MakeTickers(static_cast<int>(state.range(0)));
  for (Ticker* ticker : tickers) ticker->Invoke("Tick", 2.0f);
  size_t next = 0;
  for (auto _ : state) {
    Ticker* ticker = tickers[next++ % tickers.size()];
    ticker->CancelInvoke("Tick");
    ticker->Invoke("Tick", 2.0f);
  }
  Finish(state);
}
BENCHMARK(BM_ReinvokeByName)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
