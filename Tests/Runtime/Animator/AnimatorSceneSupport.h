// A character in a test scene: the sample controller and clips (their curves bound to the rig's
// hips position and spine rotation), a game object with Root/Hips/Spine/Head below it and an
// Animator playing the controller, optionally through the generic avatar. Tests of layering make
// their own clips and a controller of one layer per clip.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Animation/AnimationClipCurves.h"
#include "Runtime/Animator/Animator.h"
#include "Tools/DataBuilder/AnimatorAssets.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace OrvexTest {

class AnimatorHookRecorder;

class CharacterScene : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A character game object with the rig below it and an Animator; null avatar plays without one,
    // null controller plays the sample one.
    Animator& MakeCharacter(Avatar* avatar, const char* name = "Character", RuntimeAnimatorController* controller = nullptr);
    // A humanoid character whose game object also carries the recorder of the Animator's script hooks.
    AnimatorHookRecorder& MakeHookedCharacter(const char* name, Animator*& animator);
    // Dense curves over one second: curve k ramps from first[k] at 0 to last[k] at 1.
    AnimationClip& MakeRampClip(const std::vector<GenericBinding>& bindings, const std::vector<float>& first,
                                const std::vector<float>& last);
    // Layer i plays clip i in a one-state machine of its own, its state's cycle offset the i-th
    // given (0 without); every layer starts at weight 1, overriding, with the whole body mask.
    AnimatorController& MakeLayeredController(const std::vector<AnimationClip*>& clips, const std::vector<float>& cycleOffsets = {});
    Transform& Bone(Animator& animator, const char* path);
    // Both passes of one frame over the given Animators, as the manager runs them.
    void Frame(std::vector<Animator*> animators, float deltaTime);
    // The clip's curves sampled at a time into a fresh memory.
    std::vector<float> Sample(const AnimationClip& clip, float time);

    BuildObjects objects;
    AnimatorAssets assets;
    std::vector<GameObject*> made;
};

}  // namespace OrvexTest
