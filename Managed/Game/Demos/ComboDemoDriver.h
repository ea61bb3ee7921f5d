// Plays an endless, fixed combo of swings on an animated character to show the sub-stepped
// blender and two swing trails: wind-ups, two single swings, a spin with both trails and a
// finishing move, turning to a random heading between moves and sliding forward in the swings.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class AnimationState; }

namespace Game {

class SubstepAnimationBlender;
class SwingTrail;

class ComboDemoDriver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ComboDemoDriver);
public:
    using State = ScriptRef<OrvexEngine::AnimationState>;

    ScriptRef<SwingTrail> trailA;
    ScriptRef<SwingTrail> trailB;
    ScriptRef<SubstepAnimationBlender> blender;
    State windUpState;
    State swingStateB;
    State altWindUpState;
    State swingStateA;
    State finishState;
    State spinState;
    State readyState;
    State introState;
    float frameTime;
    float stepTimer;
    int32_t step;
    float timeScale;
    float targetYaw;

    void ctor();
    // Runs the step that is due and returns the timer until the next one, or a negative value
    // when the step waits for the next frame.
    float RunStep(int32_t index);

private:
    void Awake();
    void Start();
    void Update();
    void SetUpStates();
    State StateNamed(const char* name);
    void RandomHeading();
    void RandomTurn();
};

}  // namespace Game
