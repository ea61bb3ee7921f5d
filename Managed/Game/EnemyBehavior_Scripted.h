// An enemy of the delivery steps: tagged apart so that the spawners report it apart, it is
// triggered when a delivery starts moving, and when it leaves play its listeners (an objective)
// learn whether it had been triggered.
#pragma once
#include "Managed/Game/EnemyBehavior.h"

namespace Game {

class EnemyBehavior_Scripted final : public EnemyBehavior {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_Scripted);
public:
    bool triggered;
    // Nothing sets it; while set, a removal is not reported.
    bool released;
    ORVEX_STATIC_EVENT(ScriptedRemoved, System::Action<bool>);

    void Remove(bool award, bool escaped) override;
    void Spawn(int32_t pathStart, const ScriptRef<StepDriver>& driver, float angle, float radius, int32_t minorWaveIndex,
               int32_t spawnerIndex, const ScriptRef<ScriptString>& spawnerName, bool introPending) override;
    void ApplyTag() override;
    void OnStepTriggered();
    void OnStepReleased(const ScriptRef<ScriptString>& stepName);
    void StopLoopSound();

private:
    void OnEnable();
    void OnDisable();
};

}  // namespace Game
