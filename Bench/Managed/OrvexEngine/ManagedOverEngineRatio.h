// Both paths of a managed-against-engine benchmark in one run, frame by frame: microseconds per
// frame of each and their ratio, as counters.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

namespace OrvexBench {

template <class ManagedFrame, class EngineFrame>
void MeasureManagedOverEngine(benchmark::State& state, ManagedFrame managedFrame, EngineFrame engineFrame) {
    using Clock = std::chrono::steady_clock;
    double managedSeconds = 0, engineSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        managedFrame();
        const auto middle = Clock::now();
        engineFrame();
        const auto end = Clock::now();
        managedSeconds += std::chrono::duration<double>(middle - start).count();
        engineSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double frames = double(state.iterations());
    state.counters["managed_us"] = managedSeconds / frames * 1e6;
    state.counters["engine_us"] = engineSeconds / frames * 1e6;
    state.counters["ratio"] = engineSeconds > 0 ? managedSeconds / engineSeconds : 0;
}

}  // namespace OrvexBench
