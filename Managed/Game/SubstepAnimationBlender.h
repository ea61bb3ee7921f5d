// Takes over the cross-fading of its object's animation and samples it at a fixed small step many
// times a frame, moving the object between last frame's pose and this one's in step, so that the
// swing trails it feeds follow the true arc of a fast swing.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class AnimationState; }

namespace Game {

class SwingTrail;

class SubstepAnimationBlender final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SubstepAnimationBlender);
public:
    // The longest frame sampled: about 22 steps after a stall.
    static constexpr float kMaxFrameTime = 0.066f;

    ScriptRef<OrvexEngine::AnimationState> currentState;
    ScriptRef<System::List<ScriptRef<OrvexEngine::AnimationState>>> fadingStates;
    ScriptRef<System::List<ScriptRef<SwingTrail>>> trails;
    float currentTime;
    float fadeLength;
    float frameDeltaTime;
    float blend;
    OrvexEngine::Vector3 previousEuler;
    OrvexEngine::Vector3 previousPosition;
    OrvexEngine::Vector3 targetEuler;
    OrvexEngine::Vector3 targetPosition;
    float accumulatedTime;
    bool useEngineDeltaTime;
    float substep;

    void ctor();
    void Stop();
    void SetDeltaTime(float seconds);
    void SetSampleRate(int32_t samplesPerSecond);
    void AddTrail(const ScriptRef<SwingTrail>& trail);
    void Play(const ScriptRef<OrvexEngine::AnimationState>& state);
    void CrossFade(const ScriptRef<OrvexEngine::AnimationState>& state, float fade);
    void Process();

private:
    // Before any driver's start-up registers its trails.
    void Awake();
    void Update();
    // True once the state's weight reached nothing.
    bool FadeOutBy(const ScriptRef<OrvexEngine::AnimationState>& state, float dt);
    void AdvanceCurrent(float dt);
    void MakeCurrent(const ScriptRef<OrvexEngine::AnimationState>& state);
};

}  // namespace Game
