// Blends four walk clips of the legacy animation by the direction a steering motor wants to move
// against the way the motor's object faces, loops a movement sound while moving and runs an action
// list at each step.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class AnimationClip; class AudioSource; class Transform; }

namespace SecondaryGame {

class ActionList;
class SteeringMotor;

class MotorLocomotionAnimator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MotorLocomotionAnimator);
public:
    ScriptRef<SteeringMotor> motor;
    ScriptRef<OrvexEngine::AnimationClip> baseClip;
    ScriptRef<OrvexEngine::AnimationClip> forwardClip;
    ScriptRef<OrvexEngine::AnimationClip> backwardClip;
    ScriptRef<OrvexEngine::AnimationClip> leftClip;
    ScriptRef<OrvexEngine::AnimationClip> rightClip;
    ScriptRef<OrvexEngine::AudioSource> moveSound;
    ScriptRef<ActionList> stepActions;
    ScriptRef<OrvexEngine::Transform> motorTransform;
    bool playMoveSound;
    bool sendSteps;
    float lastStepTime;
    float lastStepPhase;

    virtual void setUpClips();
    // Plays the base clip backwards from its end; sent by name.
    virtual void rewindBaseClip();
    virtual void updateLocomotion();
    static float headingOf(OrvexEngine::Vector3 v);
    virtual void Main() {}

private:
    void Start() { setUpClips(); }
    void Update() { updateLocomotion(); }
};

}  // namespace SecondaryGame
