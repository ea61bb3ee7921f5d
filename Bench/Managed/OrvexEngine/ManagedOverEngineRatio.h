// Both paths of a managed-against-engine benchmark in one run, frame by frame: microseconds per
// frame of each and the median of the frames' ratios, as counters.
#pragma once
#include <benchmark/benchmark.h>

#include "Bench/Support/PairedRatio.h"

namespace OrvexBench {

template <class ManagedFrame, class EngineFrame>
void MeasureManagedOverEngine(benchmark::State& state, ManagedFrame managedFrame, EngineFrame engineFrame) {
    PairedRatio ratio;
    for (auto _ : state) {
        const double managed = SecondsOf(managedFrame);
        ratio.Add(managed, SecondsOf(engineFrame));
    }
    const double frames = double(state.iterations());
    state.counters["managed_us"] = ratio.MeasuredSeconds() / frames * 1e6;
    state.counters["engine_us"] = ratio.ReferenceSeconds() / frames * 1e6;
    ratio.Report(state, "ratio");
}

}  // namespace OrvexBench
