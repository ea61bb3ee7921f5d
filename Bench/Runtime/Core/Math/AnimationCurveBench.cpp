// Curve sampling: forward in time (cache hits), looping, scattered times (cache misses) and
// ping-pong outside the keys (never cached).
#include <benchmark/benchmark.h>

#include "Runtime/Core/Math/AnimationCurve.h"

namespace { namespace ORVEX_FILE_ID {

// Times AnimationCurve::Evaluate over one deterministic 64-key curve, varying only wrap mode, time
// range and sample order. Each benchmark passes its case to Sample, which builds the curve before
// the timed loop and sums 1024 evaluations per iteration.
constexpr int kKeyCount = 64;
constexpr int kSamples = 1024;

AnimationCurve MakeCurve(int wrapMode) {
    AnimationCurve curve(kMemAnimation);
    for (int i = 0; i < kKeyCount; ++i) {
        // Keys sit one unit apart at times 0 to 63, with uneven values that start 0, 4, 8, 1, 5.
        Keyframe key(static_cast<float>(i), static_cast<float>((i * 37) % 11));
        key.inSlope = key.outSlope = 0.5f;
        curve.AddKey(key);
    }
    curve.SetPreInfinity(wrapMode);
    curve.SetPostInfinity(wrapMode);
    return curve;
}

// Samples [start, start + span) in kSamples steps, in order or scattered.
void Sample(benchmark::State& state, int wrapMode, float start, float span, bool scattered) {
    const AnimationCurve curve = MakeCurve(wrapMode);
    for (auto _ : state) {
        float sum = 0.0f;
        for (int i = 0; i < kSamples; ++i) {
            // 389 is odd, so it shares no factor with 1024 and the scattered order visits each
            // step exactly once: 0, 389, 778, 143 and so on. Both orders therefore evaluate the
            // same times.
            const int step = scattered ? (i * 389) % kSamples : i;
            sum += curve.Evaluate(start + span * static_cast<float>(step) / kSamples);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}

void BM_EvaluateForward(benchmark::State& state) { Sample(state, 8, 0.0f, kKeyCount - 1, false); }
// Starting at 64, one past the last key at 63, puts every sample outside the keys.
void BM_EvaluateForwardRepeat(benchmark::State& state) { Sample(state, 2, kKeyCount, kKeyCount - 1, false); }
void BM_EvaluateScattered(benchmark::State& state) { Sample(state, 8, 0.0f, kKeyCount - 1, true); }
void BM_EvaluatePingPong(benchmark::State& state) { Sample(state, 4, kKeyCount, kKeyCount - 1, false); }

}}  // namespace ::ORVEX_FILE_ID

BENCHMARK(ORVEX_FILE_ID::BM_EvaluateForward);
BENCHMARK(ORVEX_FILE_ID::BM_EvaluateForwardRepeat);
BENCHMARK(ORVEX_FILE_ID::BM_EvaluateScattered);
BENCHMARK(ORVEX_FILE_ID::BM_EvaluatePingPong);
