// A tryout rig for the four walk clips: two sliders push the body in a direction and at a speed,
// and the clips blend from the body's velocity as the motor-driven animator blends them.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class AnimationClip; class Rigidbody; class Transform; }

namespace SecondaryGame {

class LocomotionBlendTestRig final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LocomotionBlendTestRig);
public:
    ScriptRef<OrvexEngine::Rigidbody> body;
    ScriptRef<OrvexEngine::AnimationClip> forwardClip;
    ScriptRef<OrvexEngine::AnimationClip> backwardClip;
    ScriptRef<OrvexEngine::AnimationClip> leftClip;
    ScriptRef<OrvexEngine::AnimationClip> rightClip;
    ScriptRef<OrvexEngine::Transform> bodyTransform;
    float speedFactor;   // of the walk speed, 0..1
    float moveAngle;     // degrees from the facing, 0..360

    virtual void setUpClips();
    virtual void driveAndBlend();
    static float headingOf(OrvexEngine::Vector3 v);
    virtual void drawControls();
    virtual void Main() {}

private:
    void Start() { setUpClips(); }
    void Update() { driveAndBlend(); }
    void OnGUI() { drawControls(); }
};

}  // namespace SecondaryGame
