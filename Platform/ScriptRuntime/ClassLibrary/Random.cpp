/*
 * Gives scripts repeatable pseudo-random numbers from a table of 55 values. A constructor must run
 * first: it fills and mixes the table and sets two cursors 21 slots apart. Each draw subtracts one
 * cursor's entry from the other's and stores the result back, and the public calls scale that
 * draw.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Random.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <cstdlib>

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kBig = 2147483647;
constexpr int32_t kSeed = 161803398;
}}  // namespace ::ORVEX_FILE_ID

namespace System {

void Random::ctor() { ctor(static_cast<int32_t>(GetScriptHost().seed())); }

void Random::ctor(int32_t seed) {
    using namespace ORVEX_FILE_ID;
    // The magnitude of INT32_MIN does not fit in int32_t, so that seed uses kBig; seeds 5 and -5
    // give the same sequence.
    const int32_t subtraction = seed == INT32_MIN ? kBig : std::abs(seed);
    int32_t mj = kSeed - subtraction;
    m_SeedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps reach slots 21, 42, 8 and so on, each of 1 to 54
        // once.
        const int ii = (21 * i) % 55;
        m_SeedArray[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += kBig;
        mj = m_SeedArray[ii];
    }
    for (int k = 1; k < 5; ++k)
        for (int i = 1; i < 56; ++i) {
            m_SeedArray[i] -= m_SeedArray[1 + (i + 30) % 55];
            if (m_SeedArray[i] < 0) m_SeedArray[i] += kBig;
        }
    m_Next = 0;
    m_NextP = 21;
}

int32_t Random::InternalSample() {
    using namespace ORVEX_FILE_ID;
    // The cursors step before use and wrap to 1, so the first draw reads slots 1 and 22 and slot 0
    // stays unused.
    if (++m_Next >= 56) m_Next = 1;
    if (++m_NextP >= 56) m_NextP = 1;
    int32_t value = m_SeedArray[m_Next] - m_SeedArray[m_NextP];
    // Keeps the result below kBig, and so Sample below 1.
    if (value == kBig) --value;
    if (value < 0) value += kBig;
    m_SeedArray[m_Next] = value;
    return value;
}

double Random::Sample() { return InternalSample() * (1.0 / ORVEX_FILE_ID::kBig); }

int32_t Random::Next() { return InternalSample(); }

int32_t Random::Next(int32_t maxValue) {
    if (maxValue < 0) RaiseSystemException("ArgumentOutOfRangeException", "Max value is less than min value.");
    return static_cast<int32_t>(Sample() * maxValue);
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) RaiseSystemException("ArgumentOutOfRangeException", "Min value is greater than max value.");
    // Unsigned, because the span can exceed int32_t: -2000000000 to 2000000000 gives 4000000000. A
    // sample of 0.75 then adds 3000000000, which wraps round to 1000000000.
    const uint32_t difference = static_cast<uint32_t>(maxValue) - static_cast<uint32_t>(minValue);
    // Returns without drawing, so the sequence does not advance.
    if (difference <= 1) return minValue;
    return static_cast<int32_t>(static_cast<uint32_t>(Sample() * difference) + static_cast<uint32_t>(minValue));
}

}  // namespace System

ORVEX_REGISTER(System::Random, kCoreLibraryImage, "System", "Random") {
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void())).ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t)), {"Seed"})
     .method(ORVEX_OVERLOAD(Public, Next, int32_t())).method(ORVEX_OVERLOAD(Public, Next, int32_t(int32_t)), {"maxValue"})
     .method(ORVEX_OVERLOAD(Public, Next, int32_t(int32_t, int32_t)), {"minValue", "maxValue"})
     .method(ORVEX_METHOD(Public, NextDouble));
}
