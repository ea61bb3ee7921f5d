/*
 * Drives the player's vehicle round a planet centred on the origin. SetDrive starts a coroutine
 * that ramps the throttle, and FixedUpdate turns the throttle into a rotation of the rig and,
 * through UpdateDrive, into dust and animation speed. OnBodyTouched sorts contacts by tag into a
 * stun, a slow or a hit, whose effects FixedUpdate ends by time. Awake must come first, as
 * OnEnable and Start use the body and transform it caches. The static getters work through
 * Current, and static events tell the rest of the game, with LifeLost handing back the lives left.
 */
#include "Managed/Game/PlayerVehicle.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/Hazard.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/SurfaceBody.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Ray.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Game::IsLive;
using OrvexEngine::ParticleSystem;
using OrvexEngine::Vector3;

constexpr int32_t kHazardSound = 26;
constexpr int32_t kWeaponSound = 27;
// A layer mask: 256 is 1 << 8, so the aim ray meets layer 8 alone.
constexpr int32_t kAimLayers = 256;
// Serves get_AimPoint too, as the distance of its point from the planet's centre.
constexpr float kAimRayLength = 100.0f;
constexpr float kFootRayLength = 1.5f;
constexpr float kDegreesPerRadian = 57.29578f;
// CollisionFace values: the back face matters in reverse, the front face when driving forward.
constexpr int32_t kBackFace = 3;
constexpr int32_t kFrontFace = 4;
constexpr int32_t kNoFace = 5;
const Vector3 kWorldUp{0.0f, 1.0f, 0.0f};
const Vector3 kBackAxis{0.0f, 0.0f, -1.0f};
const Vector3 kOrigin{0.0f, 0.0f, 0.0f};

// Values of the tag dictionary; they must stay clear of -1, which stands for an unknown tag.
enum TagKind : int32_t { kStuns = 0, kSlows = 1, kHurts = 2 };

// Like the helpers below, it passes over an effect that is not live, so callers need no check of
// their own.
void Play(const ScriptRef<ParticleSystem>& effect, bool withChildren) {
    if (IsLive(effect)) effect->Play(withChildren);
}
void Stop(const ScriptRef<ParticleSystem>& effect) {
    if (IsLive(effect)) effect->Stop(true);
}
void Restart(const ScriptRef<ParticleSystem>& effect) {
    if (!IsLive(effect)) return;
    // Cleared first, so the effect starts again without the particles of its last run.
    effect->Clear(true);
    effect->Play(true);
}
// Unlike Stop, it also removes the particles already out.
void ClearAndStop(const ScriptRef<ParticleSystem>& effect) {
    if (!IsLive(effect)) return;
    effect->Clear(true);
    effect->Stop(true);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Time;
using OrvexEngine::Transform;

void PlayerVehicle::ctor() {
    animSpeedFactor = 1.0f;
    // -1 means not slowed. Slow and FixedUpdate compare with exactly this value, so 0 remains a
    // valid start time.
    slowTime = -1.0f;
    controlsReady = true;
    speedFactor = 1.0f;
    driveStrength = 1.0f;
    tuningA = 2.0f;
    tuningB = 0.5f;
    tuningC = 0.98f;
    tuningD = 2.5f;
    obstacleFace = static_cast<CollisionFace>(kNoFace);
    rampBaseTime = 0.5f;
    rampTimePerUnit = 0.1f;
    aimEnabled = true;
    aimRayLength = 180.0f;
    // No real gait, so the first SetGait call is not dropped as unchanged.
    gait = -1;
}

void PlayerVehicle::Awake() {
    cachedTransform = get_transform();
    Current = this;
    isStarted = true;
    body = GetComponent<SurfaceBody>();
    // Slow halves this value and the end of a slow restores it, so a speedFactor changed after
    // Awake is lost once a slow runs out.
    baseSpeedFactor = speedFactor;
}

void PlayerVehicle::OnEnable() {
    const ScriptRef<PlayerVehicle> self(this);
    // OnDisable clears Current, so enabling the vehicle again has to set it.
    Current = self;
    if (body) body->add_TouchBegan(BindDelegate<SurfaceBody::CollisionHandler>(self, "OnBodyTouched"));
    if (IsLive(spawnEffect)) {
        spawnEffect->Stop(true);
        // The effect's object stays off until OnRespawn switches it on.
        spawnEffect->get_gameObject()->SetActive(false);
    }
    Stop(hitEffect);
    Stop(deathEffect);
    LogLine("PlayerVehicle: enabled");
    // These events are static and outlive the vehicle, so each add here needs its remove in
    // OnDisable; without it they would go on calling a disabled vehicle.
    HUDController::add_SpareSignalA(BindDelegate<System::Action<>>(self, "OnRespawn"));
    Hazard::add_HazardRaised(BindDelegate<Hazard::HazardRaisedHandler>(self, "OnHazardHit"));
}

void PlayerVehicle::OnDisable() {
    const ScriptRef<PlayerVehicle> self(this);
    // From here on the static getters give their fallbacks: a null transform, the origin and the
    // identity rotation.
    Current = nullptr;
    // A scene's unload destroys its objects in any order: the weapon may be gone already.
    if (IsLive(currentWeapon)) currentWeapon->Unequip();
    currentWeapon = nullptr;
    if (body) body->remove_TouchBegan(BindDelegate<SurfaceBody::CollisionHandler>(self, "OnBodyTouched"));
    HUDController::remove_SpareSignalA(BindDelegate<System::Action<>>(self, "OnRespawn"));
    Hazard::remove_HazardRaised(BindDelegate<Hazard::HazardRaisedHandler>(self, "OnHazardHit"));
    // With the rig gone FixedUpdate no longer moves anything, and without the pivot OnAimTouch
    // does nothing; both need assigning again after a new enable.
    rig = nullptr;
    aimPivot = nullptr;
    extraComponent = nullptr;
    isStarted = false;
    StopAllCoroutines();
}

void PlayerVehicle::Start() {
    AppManager::Instance()->Initialize();
    // SetUpAnimations returns at once without a model, so the child has to be found before it.
    model = cachedTransform->Find(Name<Names::kVehicleModelChild>());
    if (body && IsLive(upperBody)) body->RotationReference = upperBody;
    SetUpAnimations();
    UpdateDrive(0.0f);
    BuildWeapons();
    // Needs the current weapon that BuildWeapons has just chosen.
    WearWeaponMaterial();
    aimLayerMask = kAimLayers;
    // UpdateDrive above has picked a gait with dust; gait 0 turns it off until FixedUpdate sees a
    // throttle.
    SetGait(0);
    if (IsLive(extraComponent)) extraComponent->set_enabled(true);
    isStarted = true;
    // Raised last, so handlers meet a vehicle with its weapons and animations set up.
    RaiseEvent(Started, rig);
}

void PlayerVehicle::SetUpAnimations() {
    if (!IsLive(model)) return;
    ScriptRef<OrvexEngine::Animation> animation = model->get_animation();
    if (!IsLive(animation)) return;
    driveState = animation->get_Item(Name<Names::kVehicleDriveState>());
    idleState = animation->get_Item(Name<Names::kVehicleIdleState>());
    stopStateReverse = animation->get_Item(Name<Names::kVehicleStopReverseState>());
    stopStateForward = animation->get_Item(Name<Names::kVehicleStopForwardState>());
    hurtState = animation->get_Item(Name<Names::kVehicleHurtState>());
    ScriptRef<Transform> mix = model->Find(Name<Names::kVehicleMixChest>());
    // A state the model lacks stays null and is skipped here and in later uses, so the vehicle
    // just goes without that motion.
    for (const ScriptRef<OrvexEngine::AnimationState>& state : {driveState, idleState, stopStateReverse, stopStateForward})
        if (state && IsLive(mix)) state->AddMixingTransform(mix);
    if (hurtState && IsLive(upperBody)) hurtState->AddMixingTransform(upperBody);
    using OrvexEngine::AnimationBlendMode;
    if (driveState) {
        driveState->set_blendMode(AnimationBlendMode::Blend);
        driveState->set_wrapMode(OrvexEngine::WrapMode::Loop);
        driveState->set_layer(3);
    }
    if (idleState) idleState->set_wrapMode(OrvexEngine::WrapMode::PingPong);
    for (const ScriptRef<OrvexEngine::AnimationState>& state : {stopStateReverse, stopStateForward, idleState}) {
        if (!state) continue;
        state->set_blendMode(AnimationBlendMode::Blend);
        state->set_layer(2);
    }
    // Idle on layer 2 and drive on layer 3 are both started here; UpdateDrive then sets the speed
    // of the two from the throttle.
    PlayState(idleState);
    PlayState(driveState);
}

void PlayerVehicle::PlayState(const ScriptRef<OrvexEngine::AnimationState>& state) {
    if (!state || !IsLive(model)) return;
    ScriptRef<OrvexEngine::Animation> animation = model->get_animation();
    if (IsLive(animation)) animation->Play(state->get_name());
}

void PlayerVehicle::BuildWeapons() {
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    ScriptRef<ProgressManager::Components> weapons = progress->GetEquippedWeaponComponents();
    // With nothing equipped the default is equipped and the list read again; if there is still
    // none, the vehicle has no current weapon.
    if (!weapons || weapons->get_Count() == 0) {
        progress->EquipDefault();
        weapons = progress->GetEquippedWeaponComponents();
    }
    if (!weapons) return;
    for (int32_t i = 0; i < weapons->get_Count(); ++i) {
        ScriptRef<WeaponBehaviour> weapon = weapons->get_Item(i);
        if (!IsLive(weapon)) continue;
        ScriptRef<Transform> transform = weapon->get_transform();
        if (IsLive(aimPivot)) {
            // Placed on the pivot before it is parented, so the weapon sits at the pivot and then
            // turns with the aim.
            transform->set_position(aimPivot->get_position());
            transform->set_parent(aimPivot);
        }
        // The first entry becomes the current weapon and the others are switched off.
        if (i == 0) {
            currentWeapon = weapon;
            weaponIndex = 0;
            weapon->EquipOn(cachedTransform);
        } else {
            weapon->get_gameObject()->SetActive(false);
        }
    }
}

// The vehicle's renderer takes the current weapon's material while the weapon is active, else the
// material the weapon's renderer was made with.
void PlayerVehicle::WearWeaponMaterial() {
    if (!IsLive(currentWeapon)) return;
    const ScriptRef<OrvexEngine::Renderer> own = get_renderer();
    const ScriptRef<OrvexEngine::Renderer> weapon = currentWeapon->get_renderer();
    if (!IsLive(own) || !IsLive(weapon)) return;
    own->set_material(currentWeapon->get_gameObject()->get_activeSelf() ? weapon->get_material() : weapon->get_sharedMaterial());
}

// Runs one physics step and returns the speed of travel, or 0 when the way ahead is blocked. Timed
// effects end first, so a restored speed already counts in this step.
float PlayerVehicle::FixedUpdate() {
    const float now = Time::get_time();
    if (isInvulnerable && now - hitTime > kInvulnerableSeconds) isInvulnerable = false;
    if (!controlsReady && now - stunTime > kStunSeconds) {
        controlsReady = true;
        Stop(stunEffect);
        // Because of the else, a slow that runs out on the very step that ends a stun is lifted
        // one step later.
        aimBlocked = false;
    } else if (slowTime != -1.0f && now - slowTime > kSlowSeconds) {
        LogLine("PlayerVehicle: no longer slowed");
        slowTime = -1.0f;
        speedFactor = baseSpeedFactor;
        ClearAndStop(shieldEffect);
    }
    if (body) body->DriveStep();
    if (throttle != 0.0f) {
        // StopDrive leaves the throttle as it was, and it is cut here. UpdateDrive still runs once
        // with 0, which brings the animations to a halt, and the rig then turns by 0.
        if (!isDriving && !autoDrive) throttle = 0.0f;
        UpdateDrive(throttle);
        // Leaves before the rig moves and before TrackSurface, so the last ground hits are kept.
        // The throttle stays set, and driving goes on once the block clears.
        if ((throttle > 0.0f && body && body->FrontBlocked != 0) || (throttle < 0.0f && body && body->BackBlocked != 0)) return 0.0f;
        if (IsLive(rig)) {
            const float distance = rig->get_position().get_magnitude();
            // Guards the division below for a rig at the planet's centre.
            if (distance > 0.0f) {
                // Dividing by the distance from the centre keeps the pace over the ground equal at
                // any altitude: with throttle and speedFactor 1, a step of 0.02 gives 0.0004 at
                // distance 50 and 0.0002 at 100.
                const float angle = Time::get_fixedDeltaTime() * (throttle * speedFactor / distance);
                rig->RotateAround(kOrigin, kBackAxis, angle);
            }
        }
    }
    TrackSurface();
    return throttle * speedFactor;
}

void PlayerVehicle::TrackSurface() {
    if (!IsLive(rig) || !IsLive(frontFoot) || !IsLive(rearFoot)) return;
    const Vector3 up = rig->get_up();
    const Vector3 down = -up;
    // The ray starts one unit below the foot along the rig's own up and runs 1.5 further, so it
    // covers 1 to 2.5 units beneath the foot.
    OrvexEngine::Physics::Raycast(frontFoot->get_position() - up, down, frontHit, kFootRayLength);
    OrvexEngine::Physics::Raycast(rearFoot->get_position() - up, down, rearHit, kFootRayLength);
    surfaceNormal = Vector3::Normalize(Vector3::Cross(frontHit.get_point() - kWorldUp, rearHit.get_point() - kWorldUp));
    for (const OrvexEngine::RaycastHit* hit : {&frontHit, &rearHit}) {
        ScriptRef<Transform> ground = hit->get_transform();
        if (ground) OrvexEngine::Debug::DrawRay(hit->get_point(), ground->get_up());
    }
}

// The argument is ignored and the throttle field decides. Its size counts, not its sign: 0.3 gives
// gait 1, -0.5 gives gait 2, and 0.88 already gives gait 3.
void PlayerVehicle::UpdateDrive(float) {
    const float a = std::fabs(throttle);
    SetGait(a < 0.4f ? 1 : a < 0.88f ? 2 : 3);
    if (driveState) driveState->set_speed(a * animSpeedFactor);
    if (idleState) idleState->set_speed(a * animSpeedFactor);
}

void PlayerVehicle::SetGait(int32_t g) {
    // FixedUpdate comes here on each step with a throttle; without this return the dust would be
    // cleared and restarted every time.
    if (g == gait) return;
    gait = g;
    switch (g) {
    case 0:
        for (const ScriptRef<ParticleSystem>& dust : {dustSlow, dustMedium, dustFastLeft, dustFastRight}) Stop(dust);
        break;
    case 1:
        Restart(dustSlow);
        for (const ScriptRef<ParticleSystem>& dust : {dustMedium, dustFastLeft, dustFastRight}) Stop(dust);
        break;
    case 2:
        Restart(dustMedium);
        for (const ScriptRef<ParticleSystem>& dust : {dustSlow, dustFastLeft, dustFastRight}) Stop(dust);
        break;
    case 3:
        // Fast dust has a side: right when driving forward, left in reverse. The other side is
        // cleared as well as stopped, so none of its particles linger.
        Restart(throttle > 0.0f ? dustFastRight : dustFastLeft);
        ClearAndStop(throttle > 0.0f ? dustFastLeft : dustFastRight);
        Stop(dustSlow);
        Stop(dustMedium);
        break;
    default:
        break;
    }
}

// Solves the triangle of planet centre, pivot and hit by the law of cosines and takes the angle at
// the pivot from 180, so 0 points straight away from the planet. With pivot (0, 3, 0) and hit (4,
// 3, 0), h = 5, d = 4 and p = 3: the cosine is (25 - 16 - 9) / -24 = 0 and the angle 90. The
// result lies between 0 and 180; OnAimTouch adds the side.
bool PlayerVehicle::AimAngle(Vector3 hit, Vector3 pivot, float& angle) {
    const double h = hit.get_magnitude();
    const double d = (hit - pivot).get_magnitude();
    const double p = pivot.get_magnitude();
    // A hit on the pivot or a pivot at the centre leaves no triangle and would divide by zero;
    // angle is then left untouched.
    if (d == 0.0 || p == 0.0) return false;
    // Rounding can carry the cosine a hair outside its range.
    const double cosine = std::clamp((h * h - d * d - p * p) / (-2.0 * d * p), -1.0, 1.0);
    angle = static_cast<float>(180.0 - std::acos(cosine) * kDegreesPerRadian);
    return true;
}

// Takes the pointer from Input, not from the argument, and returns false on every path, also after
// it has turned the mount.
bool PlayerVehicle::OnAimTouch(OrvexEngine::Vector2) {
    LogLine("PlayerVehicle: aim touch");
    const Vector3 pointer = OrvexEngine::Input::get_mousePosition();
    // Touches low on the screen are ignored, and a stun blocks aiming until FixedUpdate ends it.
    if (pointer.y < kAimFloor || aimBlocked || !IsLive(aimPivot)) return false;
    ScriptRef<OrvexEngine::Camera> camera = OrvexEngine::Camera::get_main();
    if (!IsLive(camera)) return false;
    OrvexEngine::RaycastHit hit{};
    if (!OrvexEngine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, kAimRayLength, aimLayerMask)) return false;
    aimHit = true;
    // AimAngle cannot tell left from right, so a touch to the left of the pivot on screen makes
    // the angle negative.
    const bool flip = pointer.x < camera->WorldToScreenPoint(aimPivot->get_position()).x;
    float angle = 0.0f;
    if (!AimAngle(hit.get_point(), aimPivot->get_position(), angle)) return false;
    if (flip) angle = -angle;
    char line[64];
    std::snprintf(line, sizeof(line), "PlayerVehicle: aimed the mount at %.1f degrees", double(angle));
    LogLine(line);
    aimPivot->set_localRotation(OrvexEngine::Quaternion::Euler(0.0f, 0.0f, angle));
    return false;
}

void PlayerVehicle::OnObstacleFaceEntered(CollisionFace face) {
    const int32_t f = static_cast<int32_t>(face);
    LogWarningLine("PlayerVehicle: obstacle face " + std::to_string(f) + " at throttle " + std::to_string(throttle));
    // Just the face in the direction of travel is recorded: back in reverse, front when going
    // forward. At throttle 0 neither is.
    if ((throttle < 0.0f && f == kBackFace) || (throttle > 0.0f && f == kFrontFace)) {
        onFace = true;
        obstacleFace = face;
    }
}

void PlayerVehicle::OnObstacleFaceExited(CollisionFace) {
    LogLine("PlayerVehicle: left the obstacle face");
    onFace = false;
    obstacleFace = static_cast<CollisionFace>(kNoFace);
}

bool PlayerVehicle::IsMotionAnimationPlaying() {
    if (!IsLive(Current) || !IsLive(Current->model)) return false;
    ScriptRef<OrvexEngine::Animation> animation = Current->model->get_animation();
    if (!IsLive(animation)) return false;
    // The drive and hurt states are not asked about, so the answer can be false while one of them
    // plays.
    for (const ScriptRef<OrvexEngine::AnimationState>& state : {Current->idleState, Current->stopStateForward, Current->stopStateReverse})
        if (state && animation->IsPlaying(state->get_name())) return true;
    return false;
}

// A vehicle without a body counts as not grounded.
bool PlayerVehicle::IsBodyGrounded() { return body && !body->InAir; }

ScriptRef<Transform> PlayerVehicle::GetTransform() { return IsLive(Current) ? Current->get_transform() : nullptr; }

ScriptRef<OrvexEngine::Rigidbody> PlayerVehicle::GetRigidbody() { return IsLive(rig) ? rig->get_rigidbody() : nullptr; }

Vector3 PlayerVehicle::get_AimPoint() {
    if (!IsLive(Current) || !IsLive(Current->rig)) return kOrigin;
    // Lies on the line from the planet's centre through the rig, 100 units out: a rig at (0, 50,
    // 0) gives (0, 100, 0).
    return Vector3::Normalize(Current->rig->get_position()) * kAimRayLength;
}

OrvexEngine::Quaternion PlayerVehicle::get_AimRotation() {
    if (!IsLive(Current) || !IsLive(Current->rig)) return OrvexEngine::Quaternion::get_identity();
    return Current->rig->get_rotation();
}

OrvexEngine::Quaternion PlayerVehicle::get_MountRotation() {
    if (IsLive(Current) && IsLive(Current->aimPivot)) return Current->aimPivot->get_rotation();
    // Without a mount the rig's rotation stands in, and without a rig the identity.
    return get_AimRotation();
}

float PlayerVehicle::get_Throttle() { return throttle; }
void PlayerVehicle::set_Throttle(float value) {
    LogLine("PlayerVehicle: throttle " + std::to_string(value));
    // A running ramp overwrites this on its next frame, and FixedUpdate cuts it to 0 unless the
    // vehicle is being driven or autoDrive is on.
    throttle = value;
}
// Takes no account of a blocked way, unlike the value FixedUpdate returns.
float PlayerVehicle::get_Speed() { return throttle * speedFactor; }
bool PlayerVehicle::get_AutoDrive() { return autoDrive; }
void PlayerVehicle::set_AutoDrive(bool value) { autoDrive = value; }

void PlayerVehicle::NextWeapon() {
    ScriptRef<ProgressManager::Components> weapons = ProgressManager::Instance()->GetEquippedWeaponComponents();
    if (!weapons || weapons->get_Count() <= 1) return;
    // Wraps at the end: with 3 weapons, index 2 is followed by 0.
    weaponIndex = weaponIndex + 1 == weapons->get_Count() ? 0 : weaponIndex + 1;
    SelectWeaponAt(weaponIndex);
}

void PlayerVehicle::PreviousWeapon() {
    ScriptRef<ProgressManager::Components> weapons = ProgressManager::Instance()->GetEquippedWeaponComponents();
    if (!weapons || weapons->get_Count() <= 1) return;
    // Wraps the other way: with 3 weapons, index 0 is followed by 2.
    weaponIndex = weaponIndex - 1 < 0 ? weapons->get_Count() - 1 : weaponIndex - 1;
    SelectWeaponAt(weaponIndex);
}

// The index must lie within the equipped list. weaponIndex is left to the caller, so after a
// direct call NextWeapon and PreviousWeapon still step from the old one.
void PlayerVehicle::SelectWeaponAt(int32_t index) {
    LogLine("PlayerVehicle: selecting weapon " + std::to_string(index));
    if (currentWeapon) currentWeapon->Unequip();
    ScriptRef<ProgressManager::Components> weapons = ProgressManager::Instance()->GetEquippedWeaponComponents();
    currentWeapon = weapons->get_Item(index);
    LogLine("PlayerVehicle: weapon selected");
    if (currentWeapon) currentWeapon->EquipOn(cachedTransform);
}

// Goes by slot, not list index, and also leaves weaponIndex alone. If the slot gives no live
// weapon the vehicle ends up without one, but the sound still plays.
void PlayerVehicle::SelectWeapon(int32_t slot) {
    if (IsLive(currentWeapon)) {
        currentWeapon->get_gameObject()->SetActive(false);
        currentWeapon->Unequip();
    }
    currentWeapon = ProgressManager::GetEquippedWeaponComponent(slot);
    if (IsLive(currentWeapon)) {
        currentWeapon->get_gameObject()->SetActive(true);
        currentWeapon->EquipOn(cachedTransform);
    }
    SoundManager::PlaySound(kWeaponSound, nullptr);
}

void PlayerVehicle::SetDrive(float amount, int32_t direction) {
    // The amount is held at 0 or above before the direction gives it a sign: with driveStrength 1,
    // 0.8 in reverse gives -0.8, while an amount of -0.5 gives 0 and not reverse.
    driveTarget = std::max(0.0f, driveStrength * amount);
    if (direction == kReverse) driveTarget = -driveTarget;
    driveRequested = true;
    const Str ramp = Name<Names::kVehicleRampMethod>();
    // The old ramp must end first, or two would write the throttle by turns. The new one reads
    // driveTarget once as it starts, which is why the target is set above.
    StopCoroutine(ramp);
    float duration = 1.0f;
    StartCoroutine(ramp, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &duration));
    autoDrive = false;
    // Keeps FixedUpdate from cutting the throttle while the ramp runs and after it.
    isDriving = true;
    driveDirection = direction;
}

void PlayerVehicle::StopDrive() {
    autoDrive = false;
    isDriving = false;
    driveRequested = false;
    StopCoroutine(Name<Names::kVehicleRampMethod>());
    // Picks its pose by the throttle's sign, so it relies on the throttle not being zeroed yet.
    PlayRestPose();
}

void PlayerVehicle::PlayRestPose() { PlayState(throttle < 0.0f ? stopStateReverse : stopStateForward); }

// The ramp takes longer the further the throttle has to go; the argument only keeps the name's
// signature.
Enumerator PlayerVehicle::RampThrottle(float) {
    const float from = throttle;
    const float to = driveTarget;
    // With the default fields, going from 0 to 1 takes 0.5 + 0.1 * 1 = 0.6 seconds, and from -1 to
    // 1 takes 0.7.
    const float rate = 1.0f / (rampBaseTime + rampTimePerUnit * std::fabs(to - from));
    float t = 0.0f;
    while (t < 1.0f) {
        t += rate * Time::get_deltaTime();
        throttle = OrvexEngine::Mathf::Lerp(from, to, t);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    // The last step can carry t past 1; this sets the throttle to exactly the target.
    throttle = to;
}

void PlayerVehicle::Stun() {
    RaiseEvent(Stunned);
    controlsReady = false;
    aimBlocked = true;
    // A further stun starts the time afresh, unlike a further slow.
    stunTime = Time::get_time();
    StopDrive();
    Play(stunEffect, true);
}

void PlayerVehicle::Slow() {
    // A slow already running is neither prolonged nor announced again.
    if (slowTime != -1.0f) return;
    RaiseEvent(Slowed);
    // Taken from the base and not from the current factor, so the speed can't be halved twice.
    speedFactor = baseSpeedFactor * 0.5f;
    slowTime = Time::get_time();
    Play(shieldEffect, true);
}

// A shot still in flight when the last wave was won lands on a level already scored: the win's
// result counts the lives the player had when it came.
bool PlayerVehicle::BattleWon() {
    return IsLive(BattleController::instance) && BattleController::instance->battleStopped;
}

// The lives stay at 0 once the last is lost, so a later hit would read as the last life again:
// the wreck takes no more hits.
void PlayerVehicle::OnHazardHit(const ScriptRef<Hazard>& source) {
    SoundManager::PlaySound(kHazardSound, nullptr);
    if (isInvulnerable || isWrecked || BattleWon()) return;
    // A touch reported by OnBodyTouched comes without a source and so counts as an ordinary hit.
    const bool slowing = source && source->IsSpecial();
    if (LifeLost && !slowing) {
        ScriptRef<LifeLostHandler> handlers = LifeLost;
        // The handler answers with the lives left: below 0 the hit has no further effect, 2 means
        // hurt and invulnerable for a while, 0 means wrecked.
        const int32_t left = handlers->Invoke();
        if (left < 0) return;
        RaiseEvent(Hurt);
        if (left > 0) {
            isInvulnerable = true;
            // FixedUpdate measures the invulnerable time from here.
            hitTime = Time::get_time();
            PlayState(hurtState);
            Play(hitEffect, false);
        } else {
            // Set before Died is raised, so a hit that arrives while its handlers run is already
            // ignored.
            isWrecked = true;
            Play(deathEffect, true);
            Play(hitEffect, true);
            RaiseEvent(Died);
        }
    } else if (slowing) {
        // Announces the slow without touching speedFactor; the halving happens in Slow.
        RaiseEvent(Slowed);
    }
}

void PlayerVehicle::ClearInvulnerability() { isInvulnerable = false; }

// Only the effect answers a respawn here: no other part of the game reacts to it yet.
void PlayerVehicle::OnRespawn() {
    LogLine("PlayerVehicle: respawned");
    if (!IsLive(spawnEffect)) return;
    // OnEnable switched the object off, so it has to be active before the effect plays.
    spawnEffect->get_gameObject()->SetActive(true);
    spawnEffect->Play(true);
}

int32_t PlayerVehicle::TagKind(const Str& tag) {
    // The table is built on first use and then kept. A null or unlisted tag gives -1, which
    // OnBodyTouched ignores.
    if (!tagKinds) {
        tagKinds = New<System::Dictionary<Str, int32_t>>();
        tagKinds->Add(Name<Names::kStunTag>(), kStuns);
        tagKinds->Add(Name<Names::kSlowTag>(), kSlows);
        tagKinds->Add(Name<Names::kTouchHazardTag>(), kHurts);
    }
    int32_t kind = -1;
    return tag && tagKinds->TryGetValue(tag, kind) ? kind : -1;
}

void PlayerVehicle::OnBodyTouched(const ScriptRef<OrvexEngine::Collision>& collision) {
    switch (TagKind(collision->get_gameObject()->get_tag())) {
    case kStuns:
        Stun();
        break;
    case kSlows:
        Slow();
        break;
    case kHurts:
        LogLine("PlayerVehicle: touched a hazard");
        // Raised for each such touch, even one that OnHazardHit then ignores because the vehicle
        // is invulnerable or wrecked.
        RaiseEvent(ObjectTouched);
        OnHazardHit(nullptr);
        break;
    default:
        break;
    }
}

}  // namespace Game

// OnEnable and OnDisable bind OnBodyTouched, OnRespawn and OnHazardHit by string, so renaming one
// of them means changing those strings along with its entry here.
ORVEX_REGISTER(Game::PlayerVehicle, Game::kGameImage, "", "PlayerVehicle") {
    c.field(ORVEX_FIELD(Public, cachedTransform)).field(ORVEX_FIELD(Public, currentWeapon)).field(ORVEX_FIELD(Public, body))
     .field(ORVEX_FIELD(Public, rig)).field(ORVEX_FIELD(Public, aimPivot)).field(ORVEX_FIELD(Public, model))
     .field(ORVEX_FIELD(Public, upperBody)).field(ORVEX_FIELD(Public, driveState)).field(ORVEX_FIELD(Public, idleState))
     .field(ORVEX_FIELD(Public, stopStateReverse)).field(ORVEX_FIELD(Public, stopStateForward)).field(ORVEX_FIELD(Public, hurtState))
     .field(ORVEX_FIELD(Public, stunEffect)).field(ORVEX_FIELD(Public, shieldEffect)).field(ORVEX_FIELD(Public, hitEffect))
     .field(ORVEX_FIELD(Public, deathEffect)).field(ORVEX_FIELD(Public, spawnEffect)).field(ORVEX_FIELD(Public, dustSlow))
     .field(ORVEX_FIELD(Public, dustMedium)).field(ORVEX_FIELD(Public, dustFastLeft)).field(ORVEX_FIELD(Public, dustFastRight))
     .field(ORVEX_FIELD(Public, extraComponent)).field(ORVEX_FIELD(Public, frontFoot)).field(ORVEX_FIELD(Public, rearFoot))
     .field(ORVEX_FIELD(Private, frontHit)).field(ORVEX_FIELD(Private, rearHit)).field(ORVEX_FIELD(Private, weaponIndex))
     .field(ORVEX_FIELD(Public, animSpeedFactor)).field(ORVEX_FIELD(Private, stunTime)).field(ORVEX_FIELD(Private, slowTime))
     .field(ORVEX_FIELD(Private, isDriving)).field(ORVEX_FIELD(Private, aimBlocked)).field(ORVEX_FIELD(Private, autoDrive))
     .field(ORVEX_FIELD(Private, aimHit)).field(ORVEX_FIELD(Private, isStarted)).field(ORVEX_FIELD(Private, isInvulnerable))
     .field(ORVEX_FIELD(Private, isWrecked))
     .field(ORVEX_FIELD(Private, onFace)).field(ORVEX_FIELD(Private, hitTime)).field(ORVEX_FIELD(Private, controlsReady))
     .field(ORVEX_FIELD(Private, throttle)).field(ORVEX_FIELD(Public, speedFactor)).field(ORVEX_FIELD(Public, driveStrength))
     .field(ORVEX_FIELD(Private, baseSpeedFactor)).field(ORVEX_FIELD(Public, tuningA)).field(ORVEX_FIELD(Public, tuningB))
     .field(ORVEX_FIELD(Public, tuningC)).field(ORVEX_FIELD(Public, tuningD)).field(ORVEX_FIELD(Private, obstacleFace))
     .field(ORVEX_FIELD(Private, surfaceNormal)).field(ORVEX_FIELD(Public, rampBaseTime)).field(ORVEX_FIELD(Public, rampTimePerUnit))
     .field(ORVEX_FIELD(Public, aimEnabled)).field(ORVEX_FIELD(Private, aimLayerMask)).field(ORVEX_FIELD(Public, aimRayLength))
     .field(ORVEX_FIELD(Private, driveTarget)).field(ORVEX_FIELD(Private, driveRequested)).field(ORVEX_FIELD(Private, gait))
     .field(ORVEX_FIELD(Private, driveDirection))
     .field(ORVEX_FIELD(Public, Current)).field(ORVEX_FIELD(Private, tagKinds))
     .event(ORVEX_STATIC_EVENT_OF(Public, Spawned)).event(ORVEX_STATIC_EVENT_OF(Public, LifeLost))
     .event(ORVEX_STATIC_EVENT_OF(Public, Slowed)).event(ORVEX_STATIC_EVENT_OF(Public, ObjectTouched))
     .event(ORVEX_STATIC_EVENT_OF(Public, Died)).event(ORVEX_STATIC_EVENT_OF(Public, Hurt))
     .event(ORVEX_STATIC_EVENT_OF(Public, Started)).event(ORVEX_STATIC_EVENT_OF(Public, Stunned))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Private, FixedUpdate))
     .method(ORVEX_METHOD(Public, OnAimTouch), {"screenPosition"})
     .method(ORVEX_METHOD(Private, OnObstacleFaceEntered), {"face"}).method(ORVEX_METHOD(Private, OnObstacleFaceExited), {"face"})
     .method(ORVEX_STATIC_METHOD(Public, IsMotionAnimationPlaying)).method(ORVEX_METHOD(Public, IsBodyGrounded))
     .method(ORVEX_STATIC_METHOD(Public, GetTransform)).method(ORVEX_METHOD(Public, GetRigidbody))
     .method(ORVEX_STATIC_METHOD(Public, get_AimPoint)).method(ORVEX_STATIC_METHOD(Public, get_AimRotation))
     .method(ORVEX_STATIC_METHOD(Public, get_MountRotation))
     .method(ORVEX_METHOD(Public, get_Throttle)).method(ORVEX_METHOD(Public, set_Throttle), {"value"})
     .method(ORVEX_METHOD(Public, get_Speed)).method(ORVEX_METHOD(Public, get_AutoDrive)).method(ORVEX_METHOD(Public, set_AutoDrive), {"value"})
     .method(ORVEX_METHOD(Public, NextWeapon)).method(ORVEX_METHOD(Public, PreviousWeapon))
     .method(ORVEX_METHOD(Public, SelectWeaponAt), {"index"}).method(ORVEX_METHOD(Public, SelectWeapon), {"slot"})
     .method(ORVEX_METHOD(Public, SetDrive), {"amount", "direction"}).method(ORVEX_METHOD(Public, StopDrive))
     .method(ORVEX_METHOD(Public, PlayRestPose))
     .method(ORVEX_METHOD(Public, Stun)).method(ORVEX_METHOD(Public, Slow)).method(ORVEX_METHOD(Public, OnHazardHit), {"source"})
     .method(ORVEX_METHOD(Public, ClearInvulnerability)).method(ORVEX_METHOD(Public, UpdateDrive), {"t"})
     .method(ORVEX_METHOD(Public, SetGait), {"g"})
     .method(ORVEX_METHOD(Private, OnBodyTouched), {"collision"}).method(ORVEX_METHOD(Private, OnRespawn))
     .method(ORVEX_METHOD(Private, RampThrottle), {"duration"});
}
