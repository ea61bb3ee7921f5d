// Legacy clips made in code on a test object's animation component, destroyed with the set, and
// the engine's side of their states for checks the managed handles do not offer.
#pragma once
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class AnimationClip;
class AnimationState;
class GameObject;
namespace OrvexEngine { class AnimationClip; }
namespace SecondaryGame { class MotorLocomotionAnimator; class SteeringMotor; }

namespace OrvexTest {

class LegacyClipSet {
public:
    explicit LegacyClipSet(GameObject& animated);
    ~LegacyClipSet();
    LegacyClipSet(const LegacyClipSet&) = delete;
    LegacyClipSet& operator=(const LegacyClipSet&) = delete;

    // A looping clip of that name lasting `length` seconds, added to the component.
    ScriptRef<OrvexEngine::AnimationClip> Add(const char* name, float length);
    ::AnimationState& State(const char* name);

private:
    GameObject& m_Animated;
    std::vector<::AnimationClip*> m_Clips;
};

// Drives the four-way animator by the motor and gives it one-second base, forward, backward, left
// and right clips of those names.
void SetUpFourWayAnimator(SecondaryGame::MotorLocomotionAnimator& animator, const ScriptRef<SecondaryGame::SteeringMotor>& motor,
                          LegacyClipSet& clips);

}  // namespace OrvexTest
