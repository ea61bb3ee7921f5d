/*
 * Puts code-made legacy clips on a test object's animation component and keeps the engine's
 * pointers to them. The constructor sees that the component exists, Add builds a clip and
 * registers it both with the component and with the set, and the destructor destroys what Add
 * made. State looks the component up again and reaches the engine's animation state by clip name.
 * SetUpFourWayAnimator fills an animator's five clip fields through Add.
 */
#include "Tests/Managed/SecondaryScripts/LegacyClipSet.h"

#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/SecondaryScripts/MotorLocomotionAnimator.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Animation/ClipTestSupport.h"

namespace OrvexTest {

LegacyClipSet::LegacyClipSet(GameObject& animated) : m_Animated(animated) {
    // A component the object already has is kept along with its clips; a second one is never
    // added.
    if (animated.QueryComponentDerived(kClassAnimation) != nullptr) return;
    std::string error;
    EXPECT_NE(AddComponentByName(animated, "Animation", &error), nullptr) << error;
}

LegacyClipSet::~LegacyClipSet() {
    for (::AnimationClip* clip : m_Clips) Object::DestroySingleObject(clip);
}

ScriptRef<OrvexEngine::AnimationClip> LegacyClipSet::Add(const char* name, float length) {
    ::AnimationClip& clip = NewClip(name);
    // The single curve runs from 0 at time 0 to 1 at `length`, and this gives the clip its
    // duration.
    const AnimationCurve rise = Line(0, 0, length, 1);
    clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.y", &rise);
    static_cast<Animation*>(m_Animated.QueryComponentDerived(kClassAnimation))->GetClips().push_back(&clip);
    m_Clips.push_back(&clip);
    return ScriptRef<OrvexEngine::AnimationClip>::FromObject(ObjectToScriptingObject(&clip));
}

::AnimationState& LegacyClipSet::State(const char* name) {
    // The name must be that of a clip the component already holds, as the result is dereferenced
    // unchecked.
    return *static_cast<Animation*>(m_Animated.QueryComponentDerived(kClassAnimation))->GetState(name);
}

void SetUpFourWayAnimator(SecondaryGame::MotorLocomotionAnimator& animator, const ScriptRef<SecondaryGame::SteeringMotor>& motor,
                          LegacyClipSet& clips) {
    animator.motor = motor;
    animator.baseClip = clips.Add("base", 1);
    animator.forwardClip = clips.Add("forward", 1);
    animator.backwardClip = clips.Add("backward", 1);
    animator.leftClip = clips.Add("left", 1);
    animator.rightClip = clips.Add("right", 1);
}

}  // namespace OrvexTest
