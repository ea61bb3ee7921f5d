// Warms its barrels up with a clip, and once fired shoots new curving shots from its left and
// right barrel in turn, 2.5 s apart.
#pragma once
#include "Managed/Game/TimedAttackModule.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class AnimationState; class GameObject; }

namespace Game {

class BarrelAlternatingModule : public TimedAttackModule {
    ORVEX_SCRIPT_CLASS(BarrelAlternatingModule);
public:
    ScriptRef<OrvexEngine::AnimationState> barrelState;
    ScriptRef<OrvexEngine::Transform> leftBarrel;
    ScriptRef<OrvexEngine::Transform> rightBarrel;
    ScriptRef<OrvexEngine::GameObject> barrelPrefab;
    bool useLeft;

    void ctor();
    void Fire() override;
    void Stop(bool release) override;
    Enumerator WarmUp();
    void BarrelShot();

private:
    void Start();
};

}  // namespace Game
