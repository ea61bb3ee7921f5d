// System.Random: the runtime's subtractive generator, so a seed gives the runtime's sequence.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace System {
class Random final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Random);
public:
    void ctor();                  // seeded from the host
    void ctor(int32_t seed);
    int32_t Next();
    int32_t Next(int32_t maxValue);                     // ArgumentOutOfRangeException below 0
    int32_t Next(int32_t minValue, int32_t maxValue);   // ArgumentOutOfRangeException when min > max
    double NextDouble() { return Sample(); }
private:
    double Sample();
    int32_t InternalSample();
    int32_t m_SeedArray[56];
    int32_t m_Next;
    int32_t m_NextP;
};
}  // namespace System
