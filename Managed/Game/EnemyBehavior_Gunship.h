// A large enemy that arrives from high orbit, sinks to its working altitude and, once triggered,
// runs its three weapon routines one after the other for the rest of its life, behind a shield.
#pragma once
#include "Managed/Game/EnemyBehavior.h"

namespace OrvexEngine { class GameObject; class Transform; }

namespace Game {

class ContactTrigger;
class EnemyBeam;
class EnemyShield;

class EnemyBehavior_Gunship final : public EnemyBehavior {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_Gunship);
public:
    ScriptRef<ContactTrigger> triggerSource;
    ScriptRef<EnemyShield> shield;
    ScriptRef<OrvexEngine::GameObject> curvePod;
    ScriptRef<OrvexEngine::Transform> curvePrefab;
    ScriptRef<OrvexEngine::Transform> curveMuzzleA;
    ScriptRef<OrvexEngine::Transform> curveMuzzleB;
    ScriptRef<OrvexEngine::GameObject> straightPod;
    ScriptRef<OrvexEngine::Transform> straightPrefab;
    ScriptRef<OrvexEngine::Transform> straightMuzzleA;
    ScriptRef<OrvexEngine::Transform> straightMuzzleB;
    ScriptRef<OrvexEngine::GameObject> sweepPod;
    ScriptRef<OrvexEngine::Transform> sweepPrefab;
    ScriptRef<OrvexEngine::Transform> sweepAnchor;
    ScriptRef<EnemyBeam> carried;
    bool carrying;
    bool sweepReversed;
    bool triggered;

    static constexpr float kWorkingRadius = 60.0f;
    static constexpr float kSweepRadius = 80.0f;
    static constexpr int32_t kSweepSteps = 300;
    static constexpr float kSweepStep = 0.25f;

    bool Tick() override;
    void Die() override;
    void Setup() override;

    void OnTriggered();
    int32_t PassThrough(int32_t value);
    void OnShieldDestroyed();
    void DropCarried();
    // One step of the radius toward the target by `speed`, snapped to it within 0.7; true once there.
    bool StepRadiusToward(float target, float speed);
    Enumerator ArrivalRoutine(float delay);
    Enumerator CurveVolleyRoutine();
    Enumerator StraightVolleyRoutine();
    Enumerator SweepRoutine();

private:
    void OnEnable();
    void OnDisable();
    void OnSpawned();
    void HidePods();
    void ShowPod(const ScriptRef<OrvexEngine::GameObject>& pod, bool shown);
    void CarryBeam();
};

}  // namespace Game
