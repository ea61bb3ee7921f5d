// Blends idle, walk and turn clips of a legged character's legacy animation from the actual motion
// of its rigid body, and runs an action list at each footstep, two per walk cycle.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class AnimationClip; class Rigidbody; }

namespace SecondaryGame {

class ActionList;

class RigidbodyWalkAnimator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RigidbodyWalkAnimator);
public:
    ScriptRef<OrvexEngine::Rigidbody> body;
    ScriptRef<OrvexEngine::AnimationClip> idleClip;
    ScriptRef<OrvexEngine::AnimationClip> walkClip;
    ScriptRef<OrvexEngine::AnimationClip> turnLeftClip;
    ScriptRef<OrvexEngine::AnimationClip> turnRightClip;
    ScriptRef<ActionList> stepActions;
    float lastStepTime;
    float lastPhase;

    virtual void Main() {}
    virtual void setUpClips();
    virtual void blend();

private:
    void Start() { setUpClips(); }
    void Update() { blend(); }
};

// Puts idle alone on layer 0 and walk over the two silent turns on layer 1, all enabled.
void SetUpWalkClips(OrvexEngine::MonoBehaviour& driver, const ScriptRef<OrvexEngine::AnimationClip>& idleClip,
                    const ScriptRef<OrvexEngine::AnimationClip>& walkClip, const ScriptRef<OrvexEngine::AnimationClip>& turnLeftClip,
                    const ScriptRef<OrvexEngine::AnimationClip>& turnRightClip);

}  // namespace SecondaryGame
