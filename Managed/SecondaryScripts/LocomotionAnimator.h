// Animates a character that scripts or physics move about: it measures the velocity from the
// position change, cross-fades to the locomotion clip recorded at the closest velocity, blends idle
// in with low speed, twists the upper body towards the travel, turns on the spot once twisted far,
// keeps an additive lean running and runs an action list at each footstep.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Animation; class AnimationClip; class AnimationState; class Component; class Transform; }

namespace SecondaryGame {

class ActionList;
class MotionClip;

class LocomotionAnimator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LocomotionAnimator);
public:
    ScriptRef<OrvexEngine::Component> body;
    ScriptRef<OrvexEngine::Transform> upperBone;
    ScriptRef<OrvexEngine::Transform> counterBone;
    ScriptRef<OrvexEngine::AnimationClip> idleClip;
    ScriptRef<OrvexEngine::AnimationClip> turnClip;
    ScriptRef<OrvexEngine::AnimationClip> leanClip;
    ScriptRef<ScriptArrayOf<ScriptRef<MotionClip>>> motions;
    ScriptRef<ActionList> stepActions;
    ScriptRef<OrvexEngine::Transform> root;
    ScriptRef<MotionClip> currentMotion;
    ScriptRef<OrvexEngine::Animation> animationComponent;
    float idleSpeed;   // at or below: all idle
    float moveSpeed;   // at or above: no idle
    OrvexEngine::Vector3 lastPosition;
    OrvexEngine::Vector3 velocity;
    OrvexEngine::Vector3 localVelocity;
    float localSpeed;
    float localAngle;
    float bodyTwist;
    float idleWeight;
    OrvexEngine::Vector3 referenceForward;
    OrvexEngine::Vector3 facingForward;
    float lastStepTime;
    float lastPhase;

    void ctor();
    virtual void Main() {}
    virtual void setUp();
    virtual void resumeLean();
    virtual void pauseLean();
    virtual void measure();
    virtual void chooseClip();
    virtual void twistBody();
    static float headingOf(OrvexEngine::Vector3 v);

private:
    void Start() { setUp(); }
    void OnEnable() { resumeLean(); }
    void OnDisable() { pauseLean(); }
    void Update();
    void LateUpdate() { twistBody(); }
    ScriptRef<OrvexEngine::AnimationState> stateOf(const ScriptRef<OrvexEngine::AnimationClip>& clip);
    // 1 at or below the idle speed, 0 at or above the move speed.
    float idleTarget();
};

}  // namespace SecondaryGame
