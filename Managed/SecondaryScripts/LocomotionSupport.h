// What the legacy-animation drivers share: a clip's state on the driver's own animation component,
// the compass heading of a vector, the four-way blend by the angle of travel against the facing,
// and the footstep rule that runs a step list once per phase wrap and at most every 0.1 s.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptString;

namespace OrvexEngine { class Animation; class AnimationClip; class AnimationState; class MonoBehaviour; }

namespace SecondaryGame {

class ActionList;

// The state named as the clip on the animation component.
ScriptRef<OrvexEngine::AnimationState> ClipState(const ScriptRef<OrvexEngine::Animation>& animation,
                                                 const ScriptRef<OrvexEngine::AnimationClip>& clip);

// Degrees from +z, positive towards +x; y is ignored.
float CompassHeading(OrvexEngine::Vector3 v);

struct QuadrantWeights {
    float forward, right, backward, left;
};
// `angle` is the signed difference from the facing heading to the heading of travel, -180..180.
QuadrantWeights QuadrantBlend(float angle);
// Weighs the four walk clips' states by the quadrant blend; the four weights sum to 1.
void ApplyQuadrantBlend(const ScriptRef<OrvexEngine::Animation>& animation, float angle,
                        const ScriptRef<OrvexEngine::AnimationClip>& forwardClip, const ScriptRef<OrvexEngine::AnimationClip>& rightClip,
                        const ScriptRef<OrvexEngine::AnimationClip>& backwardClip, const ScriptRef<OrvexEngine::AnimationClip>& leftClip);

// A step is the phase wrapping (it fell below the last frame's) more than 0.1 s after the last step.
void RunStepOnWrap(float phase, float& lastPhase, float& lastStepTime, const ScriptRef<ActionList>& stepActions,
                   OrvexEngine::MonoBehaviour& host);

// A tuning control of the test benches: the caption with the value, then a slider `width` wide;
// the slider's value.
float CaptionedSlider(const ScriptRef<ScriptString>& caption, float value, float low, float high, float width);

}  // namespace SecondaryGame
