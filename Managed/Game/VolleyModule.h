// Plays a volley clip on the rig's upper body and fires a pair of curving shots from the rig's two
// muzzles; without the overlap switch it fires one volley in its life, with it one every cooldown,
// a reload clip following every third.
#pragma once
#include "Managed/Game/TimedAttackModule.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

#include <cstdint>

namespace OrvexEngine { class AnimationState; class GameObject; }

namespace Game {

class VolleyModule : public TimedAttackModule {
    ORVEX_SCRIPT_CLASS(VolleyModule);
public:
    using StateList = System::List<ScriptRef<OrvexEngine::AnimationState>>;

    ScriptRef<OrvexEngine::Transform> leftMuzzle;
    ScriptRef<OrvexEngine::Transform> rightMuzzle;
    ScriptRef<StateList> volleyStates;
    ScriptRef<OrvexEngine::AnimationState> aimState;
    ScriptRef<OrvexEngine::AnimationState> stanceState;
    ScriptRef<OrvexEngine::AnimationState> reloadState;
    ScriptRef<OrvexEngine::Transform> rig;
    ScriptRef<OrvexEngine::Transform> targetTransform;
    ScriptRef<OrvexEngine::GameObject> volleyPrefab;
    int32_t volleyIndex;
    int32_t volleyStep;
    float volleyCooldown;
    float lastVolleyTime;
    int32_t volleysStarted;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Run() override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;
    Enumerator FireRoutine(bool reload);
};

}  // namespace Game
