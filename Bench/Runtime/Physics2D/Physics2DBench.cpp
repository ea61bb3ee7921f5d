// Step time of resting scenes, with their contact counts and the time per contact, so that solver
// changes show their cost: a 1,000-body pile in a box, a 200-box pyramid, and a pile widened with its
// body count (250, 1,000 and 4,000 bodies at the same height) with the time per body. The piles are
// stepped each on its own: stepped in turn, the large pile's step leaves the small one's from caches
// it does not fill alone. The goal (a body at 4,000 within 1.5 times a body at 250) is the scaling
// benchmark's paired ratio, where each pair is a run of steps long enough that refilling the caches
// the other run emptied is a small part of it.
// The widened pile's column count is odd at every size, so its boxes and circles alternate along a
// row as at 250 bodies (7 columns). Piles of an even width, where each column holds one shape, have
// more two-point contacts and still move after the settling steps; the one-shape piles at 286 and
// 4,000 bodies (8 and 112 columns, the same height) compare those with each other.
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

// Runs of about 50 ms each, timed in turn.
constexpr int kLargePileSteps = 8;
constexpr int kSmallPileSteps = 200;

double SecondsPerBodyStep(p2World& world, int steps) {
    const double seconds = OrvexBench::SecondsOf([&] {
        for (int i = 0; i < steps; ++i)
            world.Step(kStep, kVelocityIterations, kPositionIterations);
    });
    return seconds / ((double)steps * (double)world.GetBodyCount());
}

void BM_WidenedPileScaling(benchmark::State& state) {
    std::unique_ptr<p2World> small = SettledScene([](p2World& world) { BuildWidenedPile(world, 250); });
    std::unique_ptr<p2World> large = SettledScene([](p2World& world) { BuildWidenedPile(world, 4000); });
    OrvexBench::PairedRatio perBody;
    for (auto _ : state) {
        const double largeSeconds = SecondsPerBodyStep(*large, kLargePileSteps);
        perBody.Add(largeSeconds, SecondsPerBodyStep(*small, kSmallPileSteps));
    }
    perBody.Report(state, "body_at_4000_to_250");
}

void BM_PileOfOneShapeColumns(benchmark::State& state) {
    const int bodies = (int)state.range(0);
    const int columns = (int)state.range(1);
    StepScene(state, [bodies, columns](p2World& world) { AddPile(world, bodies, columns); });
}

BENCHMARK(BM_Pile1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pyramid200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidenedPile)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidenedPileScaling)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_PileOfOneShapeColumns)->Args({286, 8})->Args({4000, 112})->Unit(benchmark::kMicrosecond);

}} // namespace
