// The gameplay manager of a battle: its timed action is the battle's play, which starts when the
// countdown reaches 0. It keeps the start time, plays its start effect and tells who listens.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class ParticleSystem; }

namespace Game {

class GameplayManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GameplayManager);
public:
    ORVEX_STATIC_EVENT(TimedActionStarted, System::Action<>);

    ScriptRef<OrvexEngine::ParticleSystem> startEffect;
    // The time the action started; -1 before.
    float actionStartTime;

    void ctor();
    void OnEnable();
    void OnDisable();
    void OnCountdownTick(int32_t seconds);
    void StartTimedAction();
};

}  // namespace Game
