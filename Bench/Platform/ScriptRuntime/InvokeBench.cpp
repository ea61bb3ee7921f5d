// A script event method called through Invoke by its method record, against a direct C++
// virtual call of the same body. Goal: Invoke within 2x of the virtual call.
#include "Bench/Support/PairedRatio.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <benchmark/benchmark.h>

namespace BenchScripts {
// Update reads only speed and phase and writes only result, so with those two fixed each call does
// identical work, however it is reached.
class Mover : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Mover);
public:
    float speed;
    float phase;
    float result;
    virtual void Update() {
        // Two field reads, about twenty float operations, one field write.
        float s = speed, p = phase;
        float a = s * 1.5f + p;
        float b = a * a - s * 0.25f;
        float c = (b + 3.0f) * (a - 1.0f);
        // The divisor is at least 1 for any real speed, so it cannot reach zero.
        float d = c / (1.0f + s * s) + b * 0.5f;
        float e = d * p - a * 0.125f + c * 0.0625f;
        // With the values MakeMover sets, speed 2 and phase 0.5: a = 3.5, b = 11.75, c = 36.875, d
        // = 13.25, e = 8.4921875, and result = 3.3671875.
        result = e + d * 0.5f - b;
    }
};
}  // namespace BenchScripts

// The benchmarks look Update up by its registered name. It is registered as Private for scripts
// but is public in C++, which is what lets the direct benchmark call it.
ORVEX_REGISTER(BenchScripts::Mover, "Bench", "BenchScripts", "Mover") {
    c.field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, phase)).field(ORVEX_FIELD(Public, result))
     .method(ORVEX_METHOD(Private, Update));
}

namespace { namespace ORVEX_FILE_ID {

using BenchScripts::Mover;

// Returns the same object to each benchmark and sets its inputs again on each call. The static
// initializers run in order, so the domain exists before the object is created.
Mover* MakeMover() {
    static const bool created = Domain::Create("Orvex Root Domain", "v2.0.50727") != nullptr;
    (void)created;
    // The static reference holds the object, so the raw pointer returned below stays usable for
    // the rest of the process.
    static ScriptRef<ScriptObject> mover = CreateScriptObject(Mover::StaticClass());
    auto* m = Orvex::Script::DowncastObject<Mover>(mover.Object());
    m->speed = 2.0f;
    m->phase = 0.5f;
    return m;
}

void InvokeByMethodRecord(benchmark::State& state) {
    Mover* m = MakeMover();
    // Looked up once before the loop, so the search by name is not charged to Invoke.
    const ScriptMethod* update = Mover::StaticClass()->FindMethod("Update");
    ScriptRef<ScriptObject> exception;
    for (auto _ : state) {
        Invoke(update, m, nullptr, &exception);
        benchmark::DoNotOptimize(m->result);
    }
}
BENCHMARK(InvokeByMethodRecord);

void DirectVirtualCall(benchmark::State& state) {
    Mover* m = MakeMover();
    ScriptObject* object = m;
    // Hides where the pointer came from, so the compiler cannot work out the object's exact type
    // and turn the virtual call into a direct or inlined one.
    benchmark::DoNotOptimize(object);
    for (auto _ : state) {
        static_cast<Mover*>(object)->Update();
        benchmark::DoNotOptimize(m->result);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DirectVirtualCall);

// Both paths in one run, alternated, reported as nanoseconds per call and the median of the
// repetitions' ratios.
void InvokeOverVirtualRatio(benchmark::State& state) {
    Mover* m = MakeMover();
    ScriptObject* object = m;
    benchmark::DoNotOptimize(object);
    const ScriptMethod* update = Mover::StaticClass()->FindMethod("Update");
    ScriptRef<ScriptObject> exception;
    constexpr int kCalls = 100000;
    OrvexBench::PairedRatio ratio;
    for (auto _ : state) {
        // Times a block of 100,000 calls, so the two clock reads add next to nothing per call.
        const double invoke = OrvexBench::SecondsOf([&] {
            for (int i = 0; i < kCalls; ++i) {
                Invoke(update, m, nullptr, &exception);
                benchmark::DoNotOptimize(m->result);
            }
        });
        const double direct = OrvexBench::SecondsOf([&] {
            for (int i = 0; i < kCalls; ++i) {
                static_cast<Mover*>(object)->Update();
                benchmark::DoNotOptimize(m->result);
                benchmark::ClobberMemory();
            }
        });
        // Invoke is the measured side and the virtual call the reference, so a ratio of 2 means
        // Invoke takes twice as long.
        ratio.Add(invoke, direct);
    }
    const double calls = double(state.iterations()) * kCalls;
    state.counters["invoke_ns"] = ratio.MeasuredSeconds() / calls * 1e9;
    state.counters["virtual_ns"] = ratio.ReferenceSeconds() / calls * 1e9;
    ratio.Report(state, "ratio");
}
BENCHMARK(InvokeOverVirtualRatio);

}}  // namespace ::ORVEX_FILE_ID
