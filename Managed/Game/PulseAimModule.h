// An orbiting aim module that pulses its owner's state machine (event 7): once after a period,
// and, when repeating, every period from a delay on.
#pragma once
#include "Managed/Game/OrbitingAimModule.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class PulseAimModule : public OrbitingAimModule {
    ORVEX_SCRIPT_CLASS(PulseAimModule);
public:
    ORVEX_EVENT(pulseCallback, System::Action<>);
    float pulseDelay;
    bool pulseRepeat;
    float pulsePeriod;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Stop(bool release) override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;
    void StartRepeat();
    void Pulse();
};

}  // namespace Game
