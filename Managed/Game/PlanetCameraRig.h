// The battle camera's rig round the planet: it rolls with the vehicle's rig, keeps the camera
// above the tracked target's altitude, and turns screen taps into a message to the tapped object.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Behaviour; class Component; }

namespace Game {

class PlanetCameraRig final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PlanetCameraRig);
public:
    // Taps reach objects on this layer only, this far along the ray.
    static constexpr int32_t kTapLayerMask = 1 << 8;
    static constexpr float kTapDepth = 50.0f;
    static constexpr float kTapReach = 100.0f;

    ScriptRef<OrvexEngine::Behaviour> lowEndEffect;
    ScriptRef<OrvexEngine::Component> rollSource;
    ScriptRef<OrvexEngine::Transform> pivot;
    ScriptRef<OrvexEngine::Transform> target;
    ScriptRef<OrvexEngine::Transform> camera;
    bool keepEffectOff;
    float smoothTime;
    float heightVelocity;
    float heightOffset;
    float height;
    OrvexEngine::Vector3 localPosition;

    // Nothing raises it yet.
    ORVEX_STATIC_EVENT(RigChanged, System::Action<>);

    void ctor();
    void SetUp();
    void TakeRollSource();
    void Subscribe();
    void Unsubscribe();
    void SetTarget(const ScriptRef<OrvexEngine::Transform>& value);
    ScriptRef<OrvexEngine::Transform> GetPivot();
    void LateStep();
    void SetRoll(float z);
    void TapAt(float x, float y);

private:
    void Start();
    void OnEnable();
    void OnDisable();
    void Update();
    void Follow();
};

}  // namespace Game
