// A tuning tool for the walk blend: three sliders drive the body's speed and turn and offset the
// turn clips' phase against the walk, and the clips blend from the body's motion read back.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class AnimationClip; class Rigidbody; }

namespace SecondaryGame {

class WalkAnimationTestBench final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WalkAnimationTestBench);
public:
    ScriptRef<OrvexEngine::Rigidbody> body;
    ScriptRef<OrvexEngine::AnimationClip> idleClip;
    ScriptRef<OrvexEngine::AnimationClip> walkClip;
    ScriptRef<OrvexEngine::AnimationClip> turnLeftClip;
    ScriptRef<OrvexEngine::AnimationClip> turnRightClip;
    float turn;          // -1..1
    float speed;         // 0..1; the sliders keep speed + |turn| at most 1
    float phaseOffset;   // seconds, -0.5..0.5

    virtual void Main() {}
    virtual void setUpClips();
    virtual void driveAndBlend();
    virtual void drawControls();

private:
    void Start() { setUpClips(); }
    void Update() { driveAndBlend(); }
    void OnGUI() { drawControls(); }
};

}  // namespace SecondaryGame
