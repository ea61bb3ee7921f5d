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

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;
    Enumerator ExitRoutine();
};

}  // namespace Game
