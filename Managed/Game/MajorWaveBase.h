// The base of a level's major waves: its index in the director's list, its reference and measured
// times, and the class-wide completion event the director listens to. The kinds replace the
// three wave operations.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace Game {

class MajorWaveBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MajorWaveBase);
public:
    ORVEX_STATIC_EVENT(WaveCompleted, System::Action<>);

    int32_t waveIndex;
    float parTime;
    float elapsed;
    float spareTime;

    void ctor();
    virtual void EndWave();
    // False once nothing of the wave is left in play.
    virtual bool TickWave();
    virtual void StartWave(int32_t index);
    int32_t WaveNumber();
    static void RaiseCompleted();
};

}  // namespace Game
