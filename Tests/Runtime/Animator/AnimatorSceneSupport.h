// A character in a test scene: the sample controller and clips (their curves bound to the rig's
// hips position and spine rotation), a game object with Root/Hips/Spine/Head below it and an
// Animator playing the controller, optionally through the generic avatar.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Animator/Animator.h"
#include "Tools/DataBuilder/AnimatorAssets.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace OrvexTest {

class CharacterScene : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A character game object with the rig below it and an Animator; null avatar plays without one.
    Animator& MakeCharacter(Avatar* avatar, const char* name = "Character");
    Transform& Bone(Animator& animator, const char* path);
    // Both passes of one frame over the given Animators.
    void Frame(std::vector<Animator*> animators, float deltaTime);
    // The clip's curves sampled at a time into a fresh memory.
    std::vector<float> Sample(const AnimationClip& clip, float time);

    BuildObjects objects;
    AnimatorAssets assets;
    std::vector<GameObject*> made;
};

}  // namespace OrvexTest
