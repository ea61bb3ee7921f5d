// A collectable coin: rises from where it was dropped to a random height above the planet while
// drifting round it, then flies to the vehicle when the vehicle is near or touches it, or waits and
// shrinks away. A collected coin announces its amount and goes.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class Collider; class Component; class Transform; }

namespace Game {

class CoinPickup final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CoinPickup);
public:
    enum CoinState : int32_t { kIdle = 0, kRising = 1, kWaiting = 2, kHoming = 3, kCollected = 4, kSpare = 5 };
    class PickedUpHandler final : public System::TypedDelegate<void, uint32_t, bool, bool> { ORVEX_SCRIPT_CLASS(PickedUpHandler); };

    // A vehicle this close when the rise ends takes the coin at once.
    static constexpr float kCollectRange = 8.0f;
    static constexpr float kHomingStep = 0.6f;
    static constexpr float kCaughtDistance = 0.5f;

    static inline ScriptRef<ScriptString> PickupTag;
    ORVEX_STATIC_EVENT(CoinPickedUp, PickedUpHandler);

    ScriptRef<OrvexEngine::Transform> CachedTransform;
    ScriptRef<OrvexEngine::Transform> Target;
    int32_t State;
    int32_t Amount;
    OrvexEngine::Vector3 Up;
    OrvexEngine::Vector3 OrbitAxis;
    OrvexEngine::Quaternion OrbitRotation;
    OrvexEngine::Vector2 AngularSpeedRange;
    OrvexEngine::Vector2 RiseSpeedRange;
    float AngleDeg;
    float TargetHeight;
    float RiseAcceleration;
    float AngularSpeed;
    float RiseSpeed;
    float Height;
    OrvexEngine::Vector2 HeightAboveRange;
    float ArrivalTolerance;
    float WaitTime;
    float ShrinkTime;
    OrvexEngine::Vector3 SavedScale;
    OrvexEngine::Vector2 spareRange;
    float spareScale;
    bool spareFlag;

    void ctor();
    // The pool's messages: activation once per instance, reset on every spawn, despawn.
    void Awake();
    void OnSpawned();
    void OnDespawned();
    void ResetCoin();
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
    void OnTriggerContact(const ScriptRef<OrvexEngine::Component>& other);
    void Update();
    void UpdateCoin();
    void Shrink();

private:
    void Rise();
    void Home();
    void HomeOn(const ScriptRef<OrvexEngine::Transform>& target);
    void SetColliderEnabled(bool enabled);
};

}  // namespace Game
