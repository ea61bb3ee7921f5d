/*
 * Stateless helpers: the caller passes in the animation, the clips and the step timers, and gets
 * results back as return values, state weights or updated references. CompassHeading supplies the
 * angles whose difference QuadrantBlend splits into weights, and ApplyQuadrantBlend writes these
 * to the states that ClipState finds.
 */
#include "Managed/SecondaryScripts/LocomotionSupport.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace SecondaryGame {

using OrvexEngine::Mathf;

ScriptRef<OrvexEngine::AnimationState> ClipState(const ScriptRef<OrvexEngine::Animation>& animation,
                                                 const ScriptRef<OrvexEngine::AnimationClip>& clip) {
    return animation->get_Item(clip->get_name());
}

// x comes before z, which puts 0 at +z: (1, 0, 0) gives 90 and (-1, 0, 0) gives -90. A zero vector
// gives 0.
float CompassHeading(OrvexEngine::Vector3 v) { return Mathf::Atan2(v.x, v.z) * 57.29578f; }

// Only the two clips beside the angle get weight: 30 gives t = 1/3, so forward 2/3 and right 1/3.
// Both -180 and 180 give full backward, so the blend has no jump there.
QuadrantWeights QuadrantBlend(float angle) {
    if (angle < -90) {
        const float t = Mathf::InverseLerp(-180, -90, angle);
        return {0, 0, 1 - t, t};
    }
    if (angle < 0) {
        const float t = Mathf::InverseLerp(-90, 0, angle);
        return {t, 0, 0, 1 - t};
    }
    if (angle < 90) {
        const float t = Mathf::InverseLerp(0, 90, angle);
        return {1 - t, t, 0, 0};
    }
    const float t = Mathf::InverseLerp(90, 180, angle);
    return {0, 1 - t, t, 0};
}

void ApplyQuadrantBlend(const ScriptRef<OrvexEngine::Animation>& animation, float angle,
                        const ScriptRef<OrvexEngine::AnimationClip>& forwardClip, const ScriptRef<OrvexEngine::AnimationClip>& rightClip,
                        const ScriptRef<OrvexEngine::AnimationClip>& backwardClip, const ScriptRef<OrvexEngine::AnimationClip>& leftClip) {
    const QuadrantWeights weights = QuadrantBlend(angle);
    ClipState(animation, forwardClip)->set_weight(weights.forward);
    ClipState(animation, rightClip)->set_weight(weights.right);
    ClipState(animation, backwardClip)->set_weight(weights.backward);
    ClipState(animation, leftClip)->set_weight(weights.left);
}

void RunStepOnWrap(float phase, float& lastPhase, float& lastStepTime, const ScriptRef<ActionList>& stepActions,
                   OrvexEngine::MonoBehaviour& host) {
    const float now = OrvexEngine::Time::get_time();
    // The gap also swallows a quick second drop, such as one caused by a change of clip.
    if (phase < lastPhase && lastStepTime + 0.1f < now) {
        stepActions->run(&host);
        lastStepTime = now;
    }
    // Stored on every call, so a wrap that comes too early is dropped, not postponed.
    lastPhase = phase;
}

float CaptionedSlider(const ScriptRef<ScriptString>& caption, float value, float low, float high, float width) {
    using OrvexEngine::GUIAutoLayout;
    GUIAutoLayout::Label(System::String::Concat(caption, System::Single::ToString(value, "F2"_s)), nullptr);
    // The width travels as a one-entry list of layout options.
    ScriptRef<ScriptArrayOf<GUIAutoLayout::ParamRef>> size = ScriptArrayOf<GUIAutoLayout::ParamRef>::Create(1);
    size->Set(0, GUIAutoLayout::FixedWidth(width));
    return GUIAutoLayout::Slider(value, low, high, size);
}

}  // namespace SecondaryGame
