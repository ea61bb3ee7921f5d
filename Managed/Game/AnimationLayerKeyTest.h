// A test rig for layered animation: the E key plays the next of three attack clips on an upper
// bone chain, and each attack fires a pair of projectiles from the rig's two spawn points; every
// third attack ends with the finishing clip.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Animation; class AnimationState; class Transform; }

namespace Game {

class AnimationLayerKeyTest final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AnimationLayerKeyTest);
public:
    using TransformRef = ScriptRef<OrvexEngine::Transform>;
    using StateRef = ScriptRef<OrvexEngine::AnimationState>;
    using States = System::List<StateRef>;
    TransformRef spawnPointA;
    TransformRef spawnPointB;
    TransformRef projectilePrefab;
    ScriptRef<States> attackStates;
    StateRef overlayState;
    StateRef baseState;
    StateRef finishState;
    TransformRef rig;
    int32_t nextAttack;
    int32_t volleysLeft;
    float cooldown;
    float lastPress;

    void ctor();

private:
    void Start();
    void Update();
    Enumerator AttackVolley(bool last);
    void Fire(const TransformRef& spawnPoint, bool side, float angle, bool turned);
};

}  // namespace Game
