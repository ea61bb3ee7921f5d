// A reward exit that shakes the owner with a tween while its death clip plays, then tells its state
// machine (event 14) and removes it with its award.
#pragma once
#include "Managed/Game/RewardExitModule.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class TweenExitModule : public RewardExitModule {
    ORVEX_SCRIPT_CLASS(TweenExitModule);
public:
    float tweenScale;
    float tweenTime;
    // Between the start of the exit and the owner's removal.
    bool exiting;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;
    Enumerator ExitRoutine();

private:
    // A switched-off object's coroutines stop, the exit's wait among them: back on, an exit under
    // way shakes the owner again and removes it.
    void OnEnable();
};

}  // namespace Game
