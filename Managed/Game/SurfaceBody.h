// The vehicle's body on the planet: jumps, launches and a sideways-free velocity each drive step,
// counting the ground it stands on and the obstacle faces that block it ahead or behind.
#pragma once
#include "Managed/Game/GravityBody.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class Transform; }

namespace Game {

class SurfaceBody final : public GravityBody {
    ORVEX_SCRIPT_CLASS(SurfaceBody);
public:
    using CollisionHandler = System::Action<ScriptRef<OrvexEngine::Collision>>;

    float HighJumpScale;
    float LowJumpScale;
    float JumpScale;
    bool LaunchPending;
    float LaunchSpeed;
    bool Ramping;
    OrvexEngine::Vector3 LaunchUp;
    bool InstantJump;
    float RampStart;
    float RampDuration;
    int32_t GroundMask;
    int32_t FrontBlocked;
    int32_t BackBlocked;
    bool InAir;
    ScriptRef<ScriptString> ContactTag;
    OrvexEngine::Vector3 CollisionPoint;
    ScriptRef<OrvexEngine::Transform> RotationReference;
    float JumpSpeed;
    bool JumpRequested;
    // Contacts with anything that is neither ground nor obstacle.
    ORVEX_EVENT(TouchBegan, CollisionHandler);
    ORVEX_EVENT(TouchEnded, CollisionHandler);

    void ctor();
    void Jump(bool high);
    void RequestLaunch();
    // Run by the vehicle once per fixed step; the pull of the base's own step waits for it.
    void DriveStep();
    void PhysicsStep() override;
    void OnGroundEnter(const ScriptRef<OrvexEngine::Collision>& collision) override;
    void OnGroundExit(const ScriptRef<OrvexEngine::Collision>& collision) override;
    void IncrementFrontBlocked();
    void DecrementFrontBlocked();
    void IncrementBackBlocked();
    void DecrementBackBlocked();

private:
    OrvexEngine::Vector3 WithoutSideways(OrvexEngine::Vector3 velocity);
    void CountFace(const ScriptRef<OrvexEngine::Collision>& collision, int32_t step);
};

}  // namespace Game
