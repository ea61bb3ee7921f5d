// The player's vehicle: drives round the planet by a ramped throttle, keeps to the surface, shows
// its gait in dust and animation speed, aims its weapon mount at the touched point, switches the
// equipped weapons, and answers stuns, slow-downs and hazard hits through its static events.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Game/VYRNObstacle.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine {
class AnimationState;
class Behaviour;
class Collision;
class ParticleSystem;
class Rigidbody;
class Transform;
}

namespace Game {

class Hazard;
class SurfaceBody;
class WeaponBehaviour;

class PlayerVehicle final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PlayerVehicle);
public:
    using Str = ScriptRef<ScriptString>;
    using CollisionFace = VYRNObstacle::CollisionFace;
    // Answers the lives left after the hit.
    using LifeLostHandler = System::Func<int32_t>;

    // The direction SetDrive takes for driving backwards.
    static constexpr int32_t kReverse = 1;
    static constexpr float kInvulnerableSeconds = 2.0f;
    static constexpr float kStunSeconds = 3.0f;
    static constexpr float kSlowSeconds = 3.0f;
    // Pointers this close to the bottom of the screen are on the drive controls.
    static constexpr float kAimFloor = 214.0f;

    ScriptRef<OrvexEngine::Transform> cachedTransform;
    ScriptRef<WeaponBehaviour> currentWeapon;
    ScriptRef<SurfaceBody> body;
    ScriptRef<OrvexEngine::Transform> rig;
    ScriptRef<OrvexEngine::Transform> aimPivot;
    ScriptRef<OrvexEngine::Transform> model;
    ScriptRef<OrvexEngine::Transform> upperBody;
    ScriptRef<OrvexEngine::AnimationState> driveState;
    ScriptRef<OrvexEngine::AnimationState> idleState;
    ScriptRef<OrvexEngine::AnimationState> stopStateReverse;
    ScriptRef<OrvexEngine::AnimationState> stopStateForward;
    ScriptRef<OrvexEngine::AnimationState> hurtState;
    ScriptRef<OrvexEngine::ParticleSystem> stunEffect;
    ScriptRef<OrvexEngine::ParticleSystem> shieldEffect;
    ScriptRef<OrvexEngine::ParticleSystem> hitEffect;
    ScriptRef<OrvexEngine::ParticleSystem> deathEffect;
    ScriptRef<OrvexEngine::ParticleSystem> spawnEffect;
    ScriptRef<OrvexEngine::ParticleSystem> dustSlow;
    ScriptRef<OrvexEngine::ParticleSystem> dustMedium;
    ScriptRef<OrvexEngine::ParticleSystem> dustFastLeft;
    ScriptRef<OrvexEngine::ParticleSystem> dustFastRight;
    ScriptRef<OrvexEngine::Behaviour> extraComponent;
    ScriptRef<OrvexEngine::Transform> frontFoot;
    ScriptRef<OrvexEngine::Transform> rearFoot;
    OrvexEngine::RaycastHit frontHit;
    OrvexEngine::RaycastHit rearHit;
    int32_t weaponIndex;
    float animSpeedFactor;
    float stunTime;
    float slowTime;
    bool isDriving;
    bool aimBlocked;
    bool autoDrive;
    bool aimHit;
    bool isStarted;
    bool isInvulnerable;
    bool isWrecked;
    bool onFace;
    float hitTime;
    bool controlsReady;
    float throttle;
    float speedFactor;
    float driveStrength;
    float baseSpeedFactor;
    float tuningA;
    float tuningB;
    float tuningC;
    float tuningD;
    CollisionFace obstacleFace;
    OrvexEngine::Vector3 surfaceNormal;
    float rampBaseTime;
    float rampTimePerUnit;
    bool aimEnabled;
    int32_t aimLayerMask;
    float aimRayLength;
    float driveTarget;
    bool driveRequested;
    int32_t gait;
    int32_t driveDirection;

    static inline ScriptRef<PlayerVehicle> Current;
    static inline ScriptRef<System::Dictionary<Str, int32_t>> tagKinds;
    ORVEX_STATIC_EVENT(Spawned, System::Action<>);
    ORVEX_STATIC_EVENT(LifeLost, LifeLostHandler);
    ORVEX_STATIC_EVENT(Slowed, System::Action<>);
    ORVEX_STATIC_EVENT(ObjectTouched, System::Action<>);
    ORVEX_STATIC_EVENT(Died, System::Action<>);
    ORVEX_STATIC_EVENT(Hurt, System::Action<>);
    ORVEX_STATIC_EVENT(Started, System::Action<ScriptRef<OrvexEngine::Transform>>);
    ORVEX_STATIC_EVENT(Stunned, System::Action<>);

    void ctor();
    void Awake();
    void OnEnable();
    void OnDisable();
    void Start();
    float FixedUpdate();
    // The gesture components' touch handler: aims at the pointer.
    bool OnAimTouch(OrvexEngine::Vector2 screenPosition);
    void OnObstacleFaceEntered(CollisionFace face);
    void OnObstacleFaceExited(CollisionFace face);

    static bool IsMotionAnimationPlaying();
    bool IsBodyGrounded();
    static ScriptRef<OrvexEngine::Transform> GetTransform();
    ScriptRef<OrvexEngine::Rigidbody> GetRigidbody();
    static OrvexEngine::Vector3 get_AimPoint();
    static OrvexEngine::Quaternion get_AimRotation();
    // The weapon mount's rotation: the rig's turned by the last aim; the rig's without a mount.
    static OrvexEngine::Quaternion get_MountRotation();
    float get_Throttle();
    void set_Throttle(float value);
    float get_Speed();
    bool get_AutoDrive();
    void set_AutoDrive(bool value);

    void NextWeapon();
    void PreviousWeapon();
    void SelectWeaponAt(int32_t index);
    void SelectWeapon(int32_t slot);
    void SetDrive(float amount, int32_t direction);
    void StopDrive();
    // The stop state of the way the vehicle was going.
    void PlayRestPose();
    void Stun();
    void Slow();
    void OnHazardHit(const ScriptRef<Hazard>& source);
    void ClearInvulnerability();
    void UpdateDrive(float t);
    void SetGait(int32_t g);
    // The angle that turns the pivot's mount toward the hit point; false at the planet centre or
    // on the pivot itself.
    static bool AimAngle(OrvexEngine::Vector3 hit, OrvexEngine::Vector3 pivot, float& angle);

private:
    void SetUpAnimations();
    void BuildWeapons();
    void WearWeaponMaterial();
    void TrackSurface();
    void OnBodyTouched(const ScriptRef<OrvexEngine::Collision>& collision);
    void OnRespawn();
    int32_t TagKind(const Str& tag);
    void PlayState(const ScriptRef<OrvexEngine::AnimationState>& state);
    Enumerator RampThrottle(float duration);
    static bool BattleWon();
};

}  // namespace Game
