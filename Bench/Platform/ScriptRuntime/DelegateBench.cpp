// A typed Action<int> invoke and a static event raised to one subscriber, against a direct C++
// virtual call of the same body. Goal: both within 3x of the virtual call.
#include "Bench/Support/PairedRatio.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <benchmark/benchmark.h>

namespace BenchScripts {
// Carries the one method body that all the measured paths end in, so their times differ only by
// how the call gets there.
class Gauge : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Gauge);
public:
    float scale;
    // Hear both reads and writes this, so each call starts from the value the previous one left,
    // whichever path made it.
    float level;
    virtual void Hear(int32_t amount) {
        // Two field reads, a handful of float operations, one field write.
        const float a = float(amount) * scale + level;
        const float b = a * a - scale * 0.25f;
        level = (b + 3.0f) / (1.0f + a * a) + b * 0.0625f;
    }
};
// Only carries the static event; no instance is created, since subscribing and raising both go
// through the class.
class Broadcaster final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Broadcaster);
    ORVEX_STATIC_EVENT(Changed, System::Action<int32_t>);
};
}  // namespace BenchScripts

// GetSetup binds its delegate by the string "Hear", so the method has to be registered here, and a
// rename has to change both places.
ORVEX_REGISTER(BenchScripts::Gauge, "Bench", "BenchScripts", "Gauge") {
    c.field(ORVEX_FIELD(Public, scale)).field(ORVEX_FIELD(Public, level)).method(ORVEX_METHOD(Public, Hear), {"amount"});
}
ORVEX_REGISTER(BenchScripts::Broadcaster, "Bench", "BenchScripts", "Broadcaster") { c.event(ORVEX_STATIC_EVENT_OF(Public, Changed)); }

namespace { namespace ORVEX_FILE_ID {

using BenchScripts::Gauge;
using Action = System::Action<int32_t>;

// Holds the references for the whole process, which lets the benchmarks take raw pointers from
// them once and keep using them inside their loops.
struct Setup {
    ScriptRef<Gauge> gauge;
    ScriptRef<Action> action;
};

const Setup& GetSetup() {
    static const Setup setup = [] {
        // The domain comes first, before any script object or delegate is made.
        Domain::Create("Orvex Root Domain", "v2.0.50727");
        Setup s;
        s.gauge = New<Gauge>();
        s.gauge->scale = 1.5f;
        // The same delegate is invoked directly and subscribed to the event, so the difference
        // between those two timings is the cost of raising.
        s.action = BindDelegate<Action>(s.gauge, "Hear");
        // Runs once, as the static initializer does. A second subscription would make each raise
        // call Hear twice and spoil the ratio.
        BenchScripts::Broadcaster::add_Changed(s.action);
        return s;
    }();
    return setup;
}

void TypedActionInvoke(benchmark::State& state) {
    const Setup& s = GetSetup();
    // Taken from its handle before the loop, so that step is not part of the timed call.
    Action* action = s.action.Get();
    for (auto _ : state) {
        action->Invoke(3);
        // Makes the compiler treat the field as used, so the work done in Hear cannot be dropped
        // as dead.
        benchmark::DoNotOptimize(s.gauge->level);
    }
}
BENCHMARK(TypedActionInvoke);

void StaticEventRaise(benchmark::State& state) {
    const Setup& s = GetSetup();
    for (auto _ : state) {
        RaiseEvent(BenchScripts::Broadcaster::Changed, 3);
        benchmark::DoNotOptimize(s.gauge->level);
    }
}
BENCHMARK(StaticEventRaise);

void DirectVirtualCall(benchmark::State& state) {
    const Setup& s = GetSetup();
    Gauge* gauge = s.gauge.Get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(gauge);   // the call stays a virtual one
        gauge->Hear(3);
        benchmark::DoNotOptimize(gauge->level);
        // Makes the compiler assume memory was read and written here, so it has to store level on
        // each pass and load the fields again on the next.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DirectVirtualCall);

// The three paths in one run, alternated, as nanoseconds per call and the medians of the
// repetitions' ratios to the virtual call.
void DelegateOverVirtualRatio(benchmark::State& state) {
    const Setup& s = GetSetup();
    Action* action = s.action.Get();
    Gauge* gauge = s.gauge.Get();
    // A single call is too short to time by itself. At 5 ns per call, for instance, a block of
    // 100,000 lasts 500 us, which dwarfs the cost of reading the clock twice.
    constexpr int kCalls = 100000;
    OrvexBench::PairedRatio invokeRatio, raiseRatio;
    for (auto _ : state) {
        const double invoke = OrvexBench::SecondsOf([&] {
            for (int i = 0; i < kCalls; ++i) {
                action->Invoke(3);
                benchmark::DoNotOptimize(s.gauge->level);
            }
        });
        const double raise = OrvexBench::SecondsOf([&] {
            for (int i = 0; i < kCalls; ++i) {
                RaiseEvent(BenchScripts::Broadcaster::Changed, 3);
                benchmark::DoNotOptimize(s.gauge->level);
            }
        });
        // The reference block runs in the same iteration as the two measured ones, so a slow spell
        // of the machine tends to hit all three.
        const double direct = OrvexBench::SecondsOf([&] {
            for (int i = 0; i < kCalls; ++i) {
                benchmark::DoNotOptimize(gauge);   // the call stays a virtual one
                gauge->Hear(3);
                benchmark::DoNotOptimize(gauge->level);
                benchmark::ClobberMemory();
            }
        });
        // Both ratios divide by the same direct time, which makes them comparable with each other.
        invokeRatio.Add(invoke, direct);
        raiseRatio.Add(raise, direct);
    }
    // The seconds are totals over all iterations: 10 iterations make 1,000,000 calls, so a total
    // of 0.005 s is reported as 5 ns.
    const double calls = double(state.iterations()) * kCalls;
    state.counters["invoke_ns"] = invokeRatio.MeasuredSeconds() / calls * 1e9;
    state.counters["raise_ns"] = raiseRatio.MeasuredSeconds() / calls * 1e9;
    // Either ratio could supply this figure, as both were given the same reference times.
    state.counters["virtual_ns"] = invokeRatio.ReferenceSeconds() / calls * 1e9;
    invokeRatio.Report(state, "invoke_ratio");
    raiseRatio.Report(state, "raise_ratio");
}
BENCHMARK(DelegateOverVirtualRatio);

}}  // namespace ::ORVEX_FILE_ID
