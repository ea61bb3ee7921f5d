// Shakes the battle camera on the game's jolts, harder for tougher enemies: the shaken transform
// jumps about its resting place (expected at x = y = 0) at full strength for three quarters of
// the shake, fades out over the last quarter, then goes back.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class EnemyBehavior;

class CameraShake final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CameraShake);
public:
    ScriptRef<OrvexEngine::Transform> target;
    float baseDuration;
    float duration;
    float baseMagnitude;
    float magnitude;
    float healthFactor;
    float maxMagnitude;
    float killDuration;
    bool pending;
    OrvexEngine::Vector3 home;

    // The strength left at a share of the shake: 1 up to three quarters, then down to 0 at the end.
    static float Damper(float progress);

    void ctor();
    void SetUp();
    void ShakeDefault();
    void ShakeLong();
    void ShakeForEnemy(const ScriptRef<EnemyBehavior>& enemy);
    void Step();
    void Shake();
    Enumerator ShakeRoutine();

private:
    bool HasTarget() const;
    void Start();
    void OnEnable();
    void OnDisable();
    void Update();
};

}  // namespace Game
