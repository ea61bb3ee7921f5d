/*
 * Checks that a character shows the right pose when a clip is sampled, when an override controller
 * swaps clips, and when the assets it is bound to change, are read again or are destroyed. Poses
 * are judged by the local transforms of bones, mostly the hips against the clip's own curves at
 * the same time. The rebinding tests share one pattern: bind and run a frame, change the asset,
 * see that the avatar memory is gone, then ask IsBound and run another frame. That order matters,
 * because the Animator can be bound again by the time IsBound answers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/AnimatorOverrideController.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Animator/Avatar.h"
#include "Tests/Runtime/Animator/AnimatorSceneSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace kinemar;
using OrvexTest::CharacterScene;

namespace { namespace ORVEX_FILE_ID {

// The first three curve values are taken as the x, y and z of the hips' local position, so the
// vector must hold at least three.
void ExpectHipsAt(Transform& hips, const std::vector<float>& curves) {
    const Vector3f p = hips.GetLocalPosition();
    EXPECT_NEAR(p.x, curves[0], 1e-5f);
    EXPECT_NEAR(p.y, curves[1], 1e-5f);
    EXPECT_NEAR(p.z, curves[2], 1e-5f);
}

}}  // namespace ::ORVEX_FILE_ID

TEST_F(CharacterScene, AnAnimatorTakesASampledClipWithTheUnwrappedTime) {
    Animator& animator = MakeCharacter(nullptr);
    AnimationClip& walk = *assets.clips[1];
    // Past the end of the clip by 0.7 of its stop time. The expected pose is sampled at the same
    // unwrapped number, so an Animator that wrapped the time itself would have to land on the same
    // values to pass.
    const float beyond = walk.GetMuscleClip()->m_StopTime * 1.7f;
    SampleAnimation(*animator.GetGameObjectPtr(), walk, beyond);
    ORVEX_FILE_ID::ExpectHipsAt(Bone(animator, "Root/Hips"), Sample(walk, beyond));
    // A second sample at an ordinary time shows that the first one leaves nothing behind that
    // shifts the next.
    SampleAnimation(*animator.GetGameObjectPtr(), walk, 0.2f);
    ORVEX_FILE_ID::ExpectHipsAt(Bone(animator, "Root/Hips"), Sample(walk, 0.2f));
}

// As the legacy curves do, where every bone took no number.
TEST_F(CharacterScene, AnAnimatorSamplesAClipAtATimeOfNoNumberOrInfiniteAtItsStart) {
    Animator& animator = MakeCharacter(nullptr);
    AnimationClip& walk = *assets.clips[1];
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        // Moves the hips to the pose at 0.2 before each bad time. Without it, a call that ignored
        // the bad time could pass on a pose still standing at the start.
        SampleAnimation(*animator.GetGameObjectPtr(), walk, 0.2f);
        SampleAnimation(*animator.GetGameObjectPtr(), walk, bad);
        SCOPED_TRACE(bad);
        ORVEX_FILE_ID::ExpectHipsAt(Bone(animator, "Root/Hips"), Sample(walk, 0.0f));
    }
}

TEST_F(CharacterScene, AClipWithoutAMuscleClipIsNotSampledByTheAnimator) {
    Animator& animator = MakeCharacter(assets.genericAvatar);
    AnimationClip& legacy = *objects.Make<AnimationClip>(kClassAnimationClip);
    const Vector3f before = Bone(animator, "Root/Hips").GetLocalPosition();
    EXPECT_FALSE(animator.SampleClip(legacy, 0.5f));
    // The type alone is not enough: the clip still has no muscle clip after it is set to generic,
    // so sampling must refuse it again and leave the hips where they were.
    legacy.SetAnimationType(AnimationClip::kGeneric);
    EXPECT_FALSE(animator.SampleClip(legacy, 0.5f));
    const Vector3f after = Bone(animator, "Root/Hips").GetLocalPosition();
    EXPECT_EQ(before.x, after.x);
    EXPECT_EQ(before.y, after.y);
}

TEST_F(CharacterScene, AnOverrideControllerReplacesClipsByTheFirstEntryThatResolves) {
    auto& overrides = *objects.Make<AnimatorOverrideController>(kClassAnimatorOverrideController);
    EXPECT_TRUE(overrides.GetAnimationClips().empty());
    EXPECT_EQ(overrides.GetControllerConstant(), nullptr);
    EXPECT_EQ(overrides.GetTOSString(NameHash("Speed")), "");
    // Asked for without a controller, there are no bindings and the pairs stay for later.
    overrides.GetClips().push_back({assets.clips[0], assets.clips[5]});
    EXPECT_EQ(overrides.GetClipBindings(), nullptr);
    EXPECT_EQ(overrides.GetClips().size(), 1u);

    overrides.SetController(assets.controller);
    AnimationClip& gone = *objects.Make<AnimationClip>(kClassAnimationClip);
    // The reference is taken while the clip exists and the clip is destroyed afterwards. It keeps
    // its instance ID but no longer resolves to an object, which is the case the third pair needs.
    const PPtr<AnimationClip> missing(&gone);
    Object::DestroySingleObject(&gone);
    // Clip 0 is named twice and the first pair wins, giving clip 5 and not 6. The pair of clip 1
    // leads to the destroyed clip, so clip 1 itself plays on. Clip 2 has no pair and stays as it
    // is.
    overrides.GetClips() = {{assets.clips[0], assets.clips[5]}, {assets.clips[0], assets.clips[6]}, {assets.clips[1], missing}};
    const std::vector<PPtr<AnimationClip>> played = overrides.GetAnimationClips();
    ASSERT_EQ(played.size(), assets.clips.size());
    EXPECT_EQ(played[0].GetInstanceID(), assets.clips[5]->GetInstanceID());
    EXPECT_EQ(played[1].GetInstanceID(), assets.clips[1]->GetInstanceID());
    EXPECT_EQ(played[2].GetInstanceID(), assets.clips[2]->GetInstanceID());
    const std::vector<PPtr<AnimationClip>> dependencies = overrides.GetClipsForDependencies();
    // The dependencies keep the reference that does not resolve, unlike the played clips, where
    // the original clip takes its place.
    EXPECT_EQ(dependencies[1].GetInstanceID(), missing.GetInstanceID());
    EXPECT_EQ(overrides.GetTOSString(NameHash("Speed")), "Speed");
}

TEST_F(CharacterScene, AnAnimatorPlaysTheOverrideClipAndAnOverrideClipsChangeRebuilds) {
    auto& overrides = *objects.Make<AnimatorOverrideController>(kClassAnimatorOverrideController);
    overrides.SetController(assets.controller);
    overrides.GetClips().push_back({assets.clips[0], assets.clips[5]});
    overrides.FinishLoad(kAwakeFromRead);
    Animator& animator = MakeCharacter(nullptr);
    animator.SetRuntimeAnimatorController(&overrides);
    animator.FinishLoad(kAwakeFromRead);
    ASSERT_TRUE(animator.IsBound());
    Frame({&animator}, 0.1f);
    const ControllerScratch& scratch = *animator.GetBindings().m_EvaluationScratch->m_ControllerScratch;
    ASSERT_GT(scratch.m_PlayedClipCount, 0u);
    // Copied as a number, because the scratch it comes from belongs to the bindings that are
    // dropped further down.
    const float time = scratch.m_PlayedClips[0].m_ClipTime;
    ORVEX_FILE_ID::ExpectHipsAt(Bone(animator, "Root/Hips"), Sample(*assets.clips[5], time));

    // The override clip changes: the bindings go, the Animator hears of it and rebinds.
    assets.clips[5]->ClipWasModified(false);
    // Read before IsBound is called, since the Animator is bound again by the time that call
    // returns true.
    EXPECT_EQ(animator.GetBindings().m_AvatarMemory, nullptr);
    EXPECT_TRUE(animator.IsBound());
    Frame({&animator}, 0.1f);

    // The controller under it is destroyed: the bindings go and the Animator plays nothing.
    Object::DestroySingleObject(assets.controller);
    EXPECT_EQ(overrides.GetClipBindings(), nullptr);
    EXPECT_FALSE(animator.IsBound());
    // With no controller left, a frame must still run through without touching the dropped
    // bindings.
    Frame({&animator}, 0.1f);
}

TEST_F(CharacterScene, AChangedClipRebuildsTheControllersBindingsBeforeItsAnimatorsRebind) {
    Animator& animator = MakeCharacter(nullptr);
    ASSERT_TRUE(animator.IsBound());
    // Passing true also drops the clip's muscle clip, which is why its entry in the clip table is
    // empty after the rebind.
    assets.clips[0]->ClipWasModified(true);
    EXPECT_EQ(animator.GetBindings().m_AvatarMemory, nullptr);
    // The dropped muscle clip leaves the Idle leaf without a clip: bound, but nothing plays there.
    ASSERT_TRUE(animator.IsBound());
    EXPECT_EQ(animator.GetBindings().m_ClipBindings->animationSet->m_ClipTable[0].m_Clip, nullptr);
    Frame({&animator}, 0.1f);
}

TEST_F(CharacterScene, AHumanSampledFromAClipWithoutMusclesStandsInItsDefaultPose) {
    Animator& animator = MakeCharacter(assets.humanoidAvatar);
    AnimationClip& legacy = *objects.Make<AnimationClip>(kClassAnimationClip);
    legacy.SetAnimationType(AnimationClip::kHumanoid);
    // A quarter turn about z, whose w is cos 45°, about 0.707. The bound of 0.75 at the end lies
    // above that, so the test fails if this rotation is still in place.
    Bone(animator, "Root/Hips/Spine").SetLocalRotation(Quaternionf(0.0f, 0.0f, 0.7071068f, 0.7071068f));
    // False says that no clip was sampled. The default pose is written all the same, unlike for
    // the generic character, whose bones stay untouched.
    EXPECT_FALSE(animator.SampleClip(legacy, 0.5f));
    // The spine, a human bone, was written from the default pose: a unit rotation again.
    const Quaternionf q = Bone(animator, "Root/Hips/Spine").GetLocalRotation();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f);
    EXPECT_GT(std::fabs(q.w), 0.75f);
}

TEST_F(CharacterScene, OverrideControllersThatNameEachOtherResolveNoController) {
    auto& first = *objects.Make<AnimatorOverrideController>(kClassAnimatorOverrideController);
    auto& second = *objects.Make<AnimatorOverrideController>(kClassAnimatorOverrideController);
    auto& third = *objects.Make<AnimatorOverrideController>(kClassAnimatorOverrideController);
    // The first two close a loop at once, and the third enters it from outside: third, first,
    // second, first again. Following the references without watching for repeats would never end.
    first.SetController(&second);
    second.SetController(&first);
    // A chain that closes further along, and one that ends in a controller.
    third.SetController(&first);
    for (AnimatorOverrideController* overrides : {&first, &second, &third}) {
        overrides->FinishLoad(kAwakeFromRead);
        // Even the direct reference reads as null while the chain behind it leads to no
        // controller.
        EXPECT_EQ(overrides->GetController(), nullptr);
        EXPECT_EQ(overrides->GetControllerConstant(), nullptr);
        EXPECT_TRUE(overrides->GetAnimationClips().empty());
        EXPECT_EQ(overrides->GetTOSString(NameHash("Speed")), "");
        EXPECT_EQ(overrides->GetClipBindings(), nullptr);
    }
    // Opens the loop: third now leads through first and second to a real controller. Neither first
    // nor third is set or loaded again, so the answers below must come from following the chain
    // anew.
    second.SetController(assets.controller);
    second.FinishLoad(kAwakeFromRead);
    // The direct reference is returned, not the controller at the end of the chain.
    EXPECT_EQ(third.GetController(), &first);
    EXPECT_NE(third.GetControllerConstant(), nullptr);
    EXPECT_EQ(third.GetTOSString(NameHash("Speed")), "Speed");
}


// Reading drops the controller's clip bindings and, when the tree is refused, the tree: the
// Animators bound to them were not told and evaluated freed records.
TEST_F(CharacterScene, AControllerReadAgainTellsItsAnimatorsBeforeItsRecordsGo) {
    Animator& animator = MakeCharacter(nullptr);
    ASSERT_TRUE(animator.IsBound());
    Frame({&animator}, 0.1f);
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToBuffer(*assets.controller, bytes, 0);
    ReadObjectFromBuffer(*assets.controller, bytes, 0);
    // Checked between the read and FinishLoad: the bindings have to be gone as soon as the read is
    // over, not once the load finishes.
    EXPECT_EQ(animator.GetBindings().m_AvatarMemory, nullptr);
    assets.controller->FinishLoad(kAwakeFromRead);
    ASSERT_TRUE(animator.IsBound());
    Frame({&animator}, 0.1f);
}

// Reading an avatar again rewrites its tree, and frees it when the tree is refused: the Animators
// bound to it were told only at the load's finish, and evaluated the rewritten or freed records.
TEST_F(CharacterScene, AnAvatarReadAgainTellsItsAnimatorsBeforeItsTreeChanges) {
    // Run for a generic and a human avatar, each with a character of its own.
    for (Avatar* avatar : {assets.genericAvatar, assets.humanoidAvatar}) {
        Animator& animator = MakeCharacter(avatar);
        ASSERT_TRUE(animator.IsBound());
        Frame({&animator}, 0.1f);
        dynamic_array<uint8_t> bytes(kMemTempAlloc);
        WriteObjectToBuffer(*avatar, bytes, 0);
        ReadObjectFromBuffer(*avatar, bytes, 0);
        EXPECT_EQ(animator.GetBindings().m_AvatarMemory, nullptr);
        // There is no FinishLoad between the read and this line, so the Animator binds to the tree
        // that was just read.
        ASSERT_TRUE(animator.IsBound());
        Frame({&animator}, 0.1f);
        // A tree refused: its records go with it.
        avatar->GetAvatarConstant()->m_RootMotionBoneIndex = 1 << 20;
        dynamic_array<uint8_t> refused(kMemTempAlloc);
        WriteObjectToBuffer(*avatar, refused, 0);
        // Binds once more before the refused read, so that there are bindings to drop when the
        // tree goes.
        ASSERT_TRUE(animator.IsBound());
        // Takes in what the refused read logs, up to the end of this pass.
        OrvexTest::LogCapture log;
        ReadObjectFromBuffer(*avatar, refused, 0);
        EXPECT_EQ(avatar->GetAvatarConstant(), nullptr);
        EXPECT_EQ(animator.GetBindings().m_AvatarMemory, nullptr);
        // The avatar now has no tree at all, and the frame must get by without the records that
        // went with it.
        Frame({&animator}, 0.1f);
    }
}

// The bindings built for the pairs read before played on after a read that changed them.
TEST_F(CharacterScene, AnOverrideControllerReadAgainPlaysTheClipsItReadLast) {
    auto& overrides = *objects.Make<AnimatorOverrideController>(kClassAnimatorOverrideController);
    overrides.SetController(assets.controller);
    overrides.GetClips().push_back({assets.clips[0], assets.clips[5]});
    overrides.FinishLoad(kAwakeFromRead);
    // Never given to an Animator. It serves as the source of the bytes: the same controller, but
    // clip 0 replaced by clip 6 in place of 5.
    auto& other = *objects.Make<AnimatorOverrideController>(kClassAnimatorOverrideController);
    other.SetController(assets.controller);
    other.GetClips().push_back({assets.clips[0], assets.clips[6]});
    Animator& animator = MakeCharacter(nullptr);
    animator.SetRuntimeAnimatorController(&overrides);
    animator.FinishLoad(kAwakeFromRead);
    ASSERT_TRUE(animator.IsBound());
    Frame({&animator}, 0.1f);

    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToBuffer(other, bytes, 0);
    // Reads the other object's data into the override controller in use, so its pairs change while
    // the Animator still refers to the same object.
    ReadObjectFromBuffer(overrides, bytes, 0);
    overrides.FinishLoad(kAwakeFromRead);
    ASSERT_TRUE(animator.IsBound());
    Frame({&animator}, 0.1f);
    // Fetched after the rebind, since a scratch taken during the first frame would have gone with
    // the old bindings. Its clip time gives the moment at which clip 6 is compared.
    const ControllerScratch& scratch = *animator.GetBindings().m_EvaluationScratch->m_ControllerScratch;
    ASSERT_GT(scratch.m_PlayedClipCount, 0u);
    ORVEX_FILE_ID::ExpectHipsAt(Bone(animator, "Root/Hips"), Sample(*assets.clips[6], scratch.m_PlayedClips[0].m_ClipTime));
}
