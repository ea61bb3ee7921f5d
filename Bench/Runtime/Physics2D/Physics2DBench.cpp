// Step time of two resting scenes, with their contact counts and the time per contact, so that
// solver changes show their cost: a 1,000-body pile in a box and a 200-box pyramid.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Tests/Runtime/Physics2D/PhysicsTestScenes.h"

namespace { namespace ORVEX_FILE_ID {

using namespace PhysicsTestScenes;

constexpr int kSettleSteps = 300;

void BuildPile(p2World& world) {
    AddPile(world, 1000, 28);
}

void BuildPyramid(p2World& world) {
    AddGround(world);
    AddPyramid(world, 20, 200);
}

void StepScene(benchmark::State& state, void (*build)(p2World&)) {
    p2World world(p2Vec2(0.0f, -10.0f));
    build(world);
    KeepAwake(world);
    RunSteps(world, kSettleSteps);
    double seconds = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Step(kStep, kVelocityIterations, kPositionIterations);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    int touching = 0;
    for (p2Contact* c = world.GetContactList(); c; c = c->GetNext())
        touching += c->IsTouching() ? 1 : 0;
    state.counters["bodies"] = (double)world.GetBodyCount();
    state.counters["contacts"] = (double)touching;
    state.counters["us_per_contact"] =
        touching > 0 ? 1e6 * seconds / (double)state.iterations() / (double)touching : 0.0;
}

void BM_Pile1000(benchmark::State& state) {
    StepScene(state, BuildPile);
}

void BM_Pyramid200(benchmark::State& state) {
    StepScene(state, BuildPyramid);
}

BENCHMARK(BM_Pile1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pyramid200)->Unit(benchmark::kMicrosecond);

}} // namespace
