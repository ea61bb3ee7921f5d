// Bursts from four muzzles on the owner's model, two at a time: muzzles 3 and 1 with the first
// burst clip, then 2 and 4 with the second. Each shell is launched down the module's roll.
#pragma once
#include "Managed/Game/TimedAttackModule.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <cstdint>

namespace OrvexEngine { class AnimationState; class Component; class GameObject; }

namespace Game {

class BoneVolleyModule : public TimedAttackModule {
    ORVEX_SCRIPT_CLASS(BoneVolleyModule);
public:
    ScriptRef<OrvexEngine::Transform> muzzle1;
    ScriptRef<OrvexEngine::Transform> muzzle2;
    ScriptRef<OrvexEngine::Transform> muzzle3;
    ScriptRef<OrvexEngine::Transform> muzzle4;
    ScriptRef<OrvexEngine::Transform> activeFirst;
    ScriptRef<OrvexEngine::Transform> activeSecond;
    ScriptRef<System::List<ScriptRef<OrvexEngine::Transform>>> spareMuzzles;
    ScriptRef<OrvexEngine::AnimationState> burstClipA;
    ScriptRef<OrvexEngine::AnimationState> burstClipB;
    ScriptRef<OrvexEngine::AnimationState> stanceState;
    ScriptRef<OrvexEngine::Component> rig;
    ScriptRef<OrvexEngine::Transform> targetTransform;
    ScriptRef<OrvexEngine::GameObject> burstPrefab;
    int32_t burstStep;
    int32_t burstIndex;

    // The muzzles' paths under the rig, first to fourth.
    static inline ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> muzzlePaths;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    bool IsReady() override;
    void Run() override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;
    Enumerator BurstRoutine();

private:
    void SpawnAt(const ScriptRef<OrvexEngine::Transform>& muzzle);
};

}  // namespace Game
