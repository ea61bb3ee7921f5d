// A start-up timing of two ways to zero a vector: the engine's zero vector and a cached copy of
// it, each assigned many times, with both times logged.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class VectorAssignTimingTest final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(VectorAssignTimingTest);
public:
    OrvexEngine::Vector3 cachedZero;
    OrvexEngine::Vector3 target;
    int32_t iterations;
    int32_t counter;

    void ctor();

private:
    void Start();
    Enumerator TimeAssignments();
    void LogTimes(const char* what, float start);
};

}  // namespace Game
