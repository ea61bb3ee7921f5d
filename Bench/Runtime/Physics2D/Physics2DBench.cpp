// Step time of resting scenes, with their contact counts and the time per contact, so that solver
// changes show their cost: a 1,000-body pile in a box, a 200-box pyramid, and a pile widened with its
// body count (250, 1,000 and 4,000 bodies at the same height) with the time per body, whose growth
// the scaling benchmark gives as the cost a body at 4,000 over the cost a body at 250 (goal: 1.5 or
// less).
#include <benchmark/benchmark.h>

#include <memory>

#include "Bench/Support/PairedRatio.h"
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

// A scene built, kept awake and settled, so that every measured step solves the whole resting scene.
template <class Build>
std::unique_ptr<p2World> SettledScene(Build build) {
    auto world = std::make_unique<p2World>(p2Vec2(0.0f, -10.0f));
    build(*world);
    KeepAwake(*world);
    RunSteps(*world, kSettleSteps);
    return world;
}

double StepSeconds(p2World& world) {
    return OrvexBench::SecondsOf([&] { world.Step(kStep, kVelocityIterations, kPositionIterations); });
}

void ReportScene(benchmark::State& state, p2World& world, double seconds) {
    int touching = 0;
    for (p2Contact* c = world.GetContactList(); c; c = c->GetNext())
        touching += c->IsTouching() ? 1 : 0;
    const double stepSeconds = seconds / (double)state.iterations();
    state.counters["bodies"] = (double)world.GetBodyCount();
    state.counters["contacts"] = (double)touching;
    state.counters["us_per_contact"] = touching > 0 ? 1e6 * stepSeconds / (double)touching : 0.0;
    state.counters["us_per_body"] = 1e6 * stepSeconds / (double)world.GetBodyCount();
}

template <class Build>
void StepScene(benchmark::State& state, Build build) {
    std::unique_ptr<p2World> world = SettledScene(build);
    double seconds = 0.0;
    for (auto _ : state)
        seconds += StepSeconds(*world);
    ReportScene(state, *world, seconds);
}

void BM_Pile1000(benchmark::State& state) {
    StepScene(state, BuildPile);
}

void BM_Pyramid200(benchmark::State& state) {
    StepScene(state, BuildPyramid);
}

void BuildWidenedPile(p2World& world, int bodies) {
    AddPile(world, bodies, WidenedPileColumns(bodies));
}

void BM_WidenedPile(benchmark::State& state) {
    const int bodies = (int)state.range(0);
    StepScene(state, [bodies](p2World& world) { BuildWidenedPile(world, bodies); });
}

// A step of the 4,000-body pile and one of the 250-body pile alternate; each pair's ratio is of
// their costs a body. The small pile steps once untimed before its timed step, so that it is timed
// from the caches its own steps leave, as it would be stepped alone, not from those the large
// pile's step left.
void BM_WidenedPileScaling(benchmark::State& state) {
    constexpr int kSmall = 250, kLarge = 4000;
    std::unique_ptr<p2World> small = SettledScene([](p2World& world) { BuildWidenedPile(world, kSmall); });
    std::unique_ptr<p2World> large = SettledScene([](p2World& world) { BuildWidenedPile(world, kLarge); });
    OrvexBench::PairedRatio ratio;
    for (auto _ : state) {
        const double largeSeconds = StepSeconds(*large) / (double)large->GetBodyCount();
        StepSeconds(*small);
        ratio.Add(largeSeconds, StepSeconds(*small) / (double)small->GetBodyCount());
    }
    ratio.Report(state, "large_to_small_per_body");
}

BENCHMARK(BM_Pile1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pyramid200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidenedPile)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidenedPileScaling)->Iterations(200)->Unit(benchmark::kMicrosecond);

}} // namespace
