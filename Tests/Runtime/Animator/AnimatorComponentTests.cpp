#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Device/DeviceClock.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/AnimatorManager.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Shaders/Renderer.h"
#include "Tests/Runtime/Animator/AnimatorSceneSupport.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

using namespace kinemar;

namespace { namespace ORVEX_FILE_ID {

const PlayedClipRecord& FirstPlayed(Animator& animator) {
    const ControllerScratch& scratch = *animator.GetBindings().m_EvaluationScratch->m_ControllerScratch;
    EXPECT_GT(scratch.m_PlayedClipCount, 0u);
    return scratch.m_PlayedClips[0];
}

void SetFloatParameter(Animator& animator, const char* name, float value) {
    ControllerMemory& memory = *animator.GetBindings().m_AvatarMemory->m_ControllerMemory;
    const ValueArrayConstant& values = *animator.GetBindings().m_ControllerConstant->m_Values;
    const int32_t index = FindValueIndex(&values, NameHash(name));
    ASSERT_GE(index, 0);
    memory.m_Values->m_FloatValues[values.m_ValueArray[uint32_t(index)].m_Index] = value;
}

std::vector<uint8_t> StreamBytes(Object& object) {
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToBuffer(object, bytes, 0);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;
using OrvexTest::CharacterScene;

TEST_F(CharacterScene, TheDefaultStatePlaysOntoTheBoundTransformsFrameByFrame) {
    Animator& animator = MakeCharacter(nullptr);
    ASSERT_TRUE(animator.IsBound());
    EXPECT_NE(animator.AnimatorsIndex(), -1);
    const AnimationClip& idle = *assets.clips[0];
    float previous = -1.0f;
    for (int frame = 0; frame < 5; ++frame) {
        Frame({&animator}, 0.1f);
        const PlayedClipRecord& played = FirstPlayed(animator);
        EXPECT_EQ(played.m_ClipIndex, 0);
        EXPECT_FLOAT_EQ(played.m_Weight, 1.0f);
        if (previous >= 0.0f) { EXPECT_NEAR(played.m_ClipTime - previous, 0.1f, 1e-4f) << frame; }
        previous = played.m_ClipTime;
        const std::vector<float> curves = Sample(idle, played.m_ClipTime);
        const Vector3f hips = Bone(animator, "Root/Hips").GetLocalPosition();
        EXPECT_NEAR(hips.x, curves[0], 1e-5f) << frame;
        EXPECT_NEAR(hips.y, curves[1], 1e-5f) << frame;
        EXPECT_NEAR(hips.z, curves[2], 1e-5f) << frame;
        const Quaternionf q = Bone(animator, "Root/Hips/Spine").GetLocalRotation();
        const float length = std::sqrt(curves[3] * curves[3] + curves[4] * curves[4] + curves[5] * curves[5] + curves[6] * curves[6]);
        EXPECT_NEAR(q.x, curves[3] / length, 1e-4f);
        EXPECT_NEAR(q.w, curves[6] / length, 1e-4f);
    }
    // The head is animated by no clip and keeps where it was.
    EXPECT_EQ(Bone(animator, "Root/Hips/Spine/Head").GetLocalPosition().y, 0.0f);
}

TEST_F(CharacterScene, ATransitionWeighsItsStatesByItsProgressAndAUsedParameterDrivesIt) {
    Animator& animator = MakeCharacter(nullptr);
    ASSERT_TRUE(animator.IsBound());
    ControllerMemory& memory = *animator.GetBindings().m_AvatarMemory->m_ControllerMemory;
    const ControllerConstant& controller = *assets.controller->GetControllerConstant();
    const int32_t speed = FindValueIndex(controller.m_Values.Get(), NameHash("Speed"));
    ASSERT_GE(speed, 0);
    Frame({&animator}, 0.1f);
    memory.m_Values->m_FloatValues[controller.m_Values->m_ValueArray[speed].m_Index] = 1.0f;
    // Idle to Locomotion takes a quarter second (of Idle's length); part of it after two frames.
    Frame({&animator}, 0.05f);
    Frame({&animator}, 0.05f);
    const StateMachineOutput& result = *animator.GetBindings().m_EvaluationScratch->m_ControllerScratch->m_StateMachineResults[0];
    const float t = result.m_BlendFactor;
    ASSERT_GT(t, 0.0f);
    ASSERT_LT(t, 1.0f);
    const ControllerScratch& scratch = *animator.GetBindings().m_EvaluationScratch->m_ControllerScratch;
    float current = 0.0f, next = 0.0f;
    for (uint32_t i = 0; i < scratch.m_PlayedClipCount; ++i) {
        const PlayedClipRecord& played = scratch.m_PlayedClips[i];
        if (played.m_LayerIndex != 0) continue;
        (played.m_ClipIndex == 0 ? current : next) += played.m_Weight;
    }
    EXPECT_NEAR(current, 1.0f - t, 1e-5f);
    EXPECT_NEAR(next, t, 1e-5f);
}

TEST_F(CharacterScene, AUsedTriggerIsFalseAfterTheFrameAndAnUnusedOneStays) {
    Animator& animator = MakeCharacter(nullptr);
    ASSERT_TRUE(animator.IsBound());
    ControllerMemory& memory = *animator.GetBindings().m_AvatarMemory->m_ControllerMemory;
    const ValueArrayConstant& values = *assets.controller->GetControllerConstant()->m_Values;
    const uint32_t jump = values.m_ValueArray[uint32_t(FindValueIndex(&values, NameHash("Jump")))].m_Index;
    memory.m_Values->m_BoolValues[jump] = true;
    // The any-state jump takes it; it is used up once the transition has run.
    const StateMachineMemory& machine = *memory.m_StateMachineMemory[0];
    Frame({&animator}, 0.02f);
    EXPECT_TRUE(machine.m_InTransition);
    for (int frame = 0; frame < 20 && machine.m_InTransition; ++frame) Frame({&animator}, 0.02f);
    EXPECT_FALSE(machine.m_InTransition);
    EXPECT_FALSE(memory.m_Values->m_BoolValues[jump]);
    // In the jump no transition asks for it (the any-state one does not lead to itself).
    memory.m_Values->m_BoolValues[jump] = true;
    Frame({&animator}, 0.02f);
    EXPECT_TRUE(memory.m_Values->m_BoolValues[jump]);
}

TEST_F(CharacterScene, FourWorkersMoveEveryTransformAsOneDoesOnPlainGenericAndHumanRigs) {
    auto run = [this](int processors) {
        SetProcessorCountQuery(processors == 1 ? +[] { return 1; } : +[] { return 5; });
        CreateJobScheduler();
        EXPECT_EQ(GetJobScheduler()->GetWorkerCount(), processors - 1);
        std::vector<Animator*> animators;
        for (int i = 0; i < 12; ++i) {
            Avatar* avatars[] = {nullptr, assets.genericAvatar, assets.humanoidAvatar};
            animators.push_back(&MakeCharacter(avatars[i % 3]));
        }
        std::vector<float> trace;
        for (int frame = 0; frame < 20; ++frame) {
            // From the fifth frame on they walk: the 1-D locomotion tree, and the 2-D tree of the
            // second layer.
            for (Animator* animator : animators) {
                if (frame != 5) break;
                SetFloatParameter(*animator, "Speed", 1.5f);
                SetFloatParameter(*animator, "Direction", 0.3f);
            }
            Frame(animators, 1.0f / 30.0f);
            for (Animator* animator : animators) {
                const Vector3f p = Bone(*animator, "Root/Hips").GetLocalPosition();
                const Vector3f w = animator->GetGameObjectPtr()->GetTransformPtr()->GetPosition();
                trace.insert(trace.end(), {p.x, p.y, p.z, w.x, w.z});
                for (float value : {p.x, p.y, p.z, w.x, w.z}) EXPECT_TRUE(std::isfinite(value));
            }
        }
        DestroyJobScheduler();
        TearDown();
        return trace;
    };
    const std::vector<float> one = run(1);
    const std::vector<float> four = run(5);
    SetProcessorCountQuery(nullptr);
    EXPECT_EQ(one, four);
}

TEST_F(CharacterScene, CullingWithoutAVisibleRendererRunsTheFirstPassOnly) {
    Animator& animator = MakeCharacter(nullptr);
    animator.SetCullingMode(kCullBasedOnRenderers);
    animator.InitializeVisibilityCulling();
    EXPECT_FALSE(animator.IsVisible());
    const Vector3f before = Bone(animator, "Root/Hips").GetLocalPosition();
    Frame({&animator}, 0.1f);
    EXPECT_GT(FirstPlayed(animator).m_ClipTime, 0.0f);
    const Vector3f after = Bone(animator, "Root/Hips").GetLocalPosition();
    EXPECT_EQ(before.x, after.x);
    EXPECT_EQ(before.y, after.y);
}

TEST_F(CharacterScene, TheTransformScaleChangeAloneReachesTheAvatarScale) {
    Animator& animator = MakeCharacter(nullptr);
    ASSERT_TRUE(animator.IsBound());
    Transform& transform = *animator.GetGameObjectPtr()->GetTransformPtr();
    transform.SetPositionSilently(Vector3f(1.0f, 2.0f, 3.0f));
    transform.SetLocalScaleSilently(Vector3f(2.0f, 2.0f, 2.0f));
    animator.OnTransformChanged(kChangeScale);
    const xform& x = animator.GetBindings().m_AvatarMemory->m_AvatarX;
    OrvexTest::ExpectNear(x.s, {2.0f, 2.0f, 2.0f, 1.0f});
    OrvexTest::ExpectNear(x.t, {0.0f, 0.0f, 0.0f, 0.0f});
    animator.OnTransformChanged(kChangePosition);
    OrvexTest::ExpectNear(x.t, {1.0f, 2.0f, 3.0f, 0.0f});
}

TEST_F(CharacterScene, TheStreamRoundTripsByteForByteWithItsAlignment) {
    Animator& animator = MakeCharacter(assets.genericAvatar);
    animator.SetCullingMode(1);
    animator.SetUpdateMode(2);
    animator.SetApplyRootMotion(false);
    const std::vector<uint8_t> first = StreamBytes(animator);
    // Behaviour's enabled byte (aligned), two references (file ID, 64-bit path ID), two ints, a bool
    // aligned to 4, two bools and nothing after them.
    EXPECT_EQ(first.size(), 4u + 12u + 12u + 4u + 4u + 4u + 2u);
    Animator& copy = *objects.Make<Animator>(kClassAnimator);
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    buffer.assign(first.begin(), first.end());
    ReadObjectFromBuffer(copy, buffer, 0);
    EXPECT_EQ(StreamBytes(copy), first);
    EXPECT_EQ(copy.GetCullingMode(), 1);
    EXPECT_EQ(copy.GetUpdateMode(), 2);
    EXPECT_FALSE(copy.GetApplyRootMotion());
}

TEST_F(CharacterScene, AnUpdateModeChangeMovesTheAnimatorToTheFixedListAtItsNextLoad) {
    Animator& animator = MakeCharacter(nullptr);
    AnimatorManager& manager = *GetAnimatorManager();
    ASSERT_NE(animator.AnimatorsIndex(), -1);
    animator.SetUpdateMode(kUpdateAnimatePhysics);
    animator.FinishLoad(kAwakeFromRead);
    EXPECT_EQ(animator.AnimatorsIndex(), -1);
    ASSERT_NE(animator.FixedAnimatorsIndex(), -1);
    EXPECT_EQ(manager.GetFixedAnimators()[size_t(animator.FixedAnimatorsIndex())], &animator);
}

TEST_F(CharacterScene, TheManagerKeepsIndicesExactAndAddsOnlyEnabledAnimatorsWithAController) {
    AnimatorManager& manager = *GetAnimatorManager();
    const size_t base = manager.GetAnimators().size();
    Animator& a = MakeCharacter(nullptr, "A");
    Animator& b = MakeCharacter(nullptr, "B");
    Animator& c = MakeCharacter(nullptr, "C");
    ASSERT_EQ(manager.GetAnimators().size(), base + 3);
    manager.RemoveAnimator(a);
    EXPECT_EQ(a.AnimatorsIndex(), -1);
    EXPECT_EQ(c.AnimatorsIndex(), int32_t(base));
    EXPECT_EQ(manager.GetAnimators()[base], &c);
    manager.RemoveAnimator(a);  // in no list
    EXPECT_EQ(manager.GetAnimators().size(), base + 2);

    b.SetEnabled(false);
    EXPECT_EQ(b.AnimatorsIndex(), -1);
    manager.AddAnimator(b);
    EXPECT_EQ(b.AnimatorsIndex(), -1);
    b.SetEnabled(true);
    EXPECT_NE(b.AnimatorsIndex(), -1);
    manager.RemoveAnimator(b);
    b.SetRuntimeAnimatorController(nullptr);
    manager.AddAnimator(b);
    EXPECT_EQ(b.AnimatorsIndex(), -1);
}

TEST_F(CharacterScene, AControllerChangeClearsTheBindingsAndTheNextUseRebinds) {
    Animator& animator = MakeCharacter(nullptr);
    ASSERT_TRUE(animator.IsBound());
    assets.controller->GetObjectUsers().SendMessage(kMsgOnDidModifyAnimatorController);
    EXPECT_EQ(animator.GetBindings().m_AvatarMemory, nullptr);
    EXPECT_TRUE(animator.IsBound());
}

TEST_F(CharacterScene, UnhandledBuiltinRootMotionPlacesTheTransformAtTheAvatarAndAZeroStepKeepsTheFirstEvaluation) {
    Animator& animator = MakeCharacter(assets.genericAvatar);
    ASSERT_TRUE(animator.IsBound());
    AvatarMemory& memory = *animator.GetBindings().m_AvatarMemory;
    Frame({&animator}, 0.0f);
    EXPECT_TRUE(memory.m_FirstEval);
    Frame({&animator}, 0.1f);
    EXPECT_FALSE(memory.m_FirstEval);
    const Vector3f position = animator.GetGameObjectPtr()->GetTransformPtr()->GetPosition();
    EXPECT_FLOAT_EQ(position.x, memory.m_AvatarX.t.x);
    EXPECT_FLOAT_EQ(position.z, memory.m_AvatarX.t.z);
    // An empty list still runs (and waits for) its empty job waves.
    SetProcessorCountQuery(+[] { return 3; });
    CreateJobScheduler();
    UpdateAnimators(nullptr, 0, 0.1f, true, true, 0.1f);
    DestroyJobScheduler();
    SetProcessorCountQuery(nullptr);
}

TEST_F(CharacterScene, AnOnAnimatorMoveHandlerTakesRootMotionOverAndOnAnimatorIKRunsPerIKLayer) {
    Animator* character = nullptr;
    OrvexTest::AnimatorHookRecorder* hooks = &MakeHookedCharacter("Character", character);
    Animator& animator = *character;
    Transform& transform = *animator.GetGameObjectPtr()->GetTransformPtr();
    transform.SetPosition(Vector3f(2.0f, 0.0f, 0.0f));
    for (int frame = 0; frame < 3; ++frame) Frame({&animator}, 0.1f);
    EXPECT_EQ(hooks->moves, 3);
    // Not moved by root motion; the avatar takes the Transform's place after each move.
    EXPECT_EQ(transform.GetPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(animator.GetBindings().m_AvatarMemory->m_AvatarX.t.x, 2.0f);
    // Both layers of the controller have an IK pass.
    EXPECT_EQ(hooks->ikLayers, (std::vector<int>{0, 1, 0, 1, 0, 1}));
}

// A handler of OnAnimatorMove or OnAnimatorIK may destroy its own character or the next one: the
// update reads neither again, and the other character is still moved and still gets its IK calls.
TEST_F(CharacterScene, ACharacterDestroyedByAnAnimatorHookLeavesTheUpdateWhole) {
    using Hooks = OrvexTest::AnimatorHookRecorder;
    struct Case {
        const char* name;
        int layer;  // the hook's call that destroys: -1 the move, else that IK layer
        bool own;
    };
    for (const Case& c : {Case{"move, own", -1, true}, Case{"move, next", -1, false}, Case{"IK, own", 0, true},
                          Case{"IK, next", 0, false}}) {
        SCOPED_TRACE(c.name);
        std::vector<Animator*> animators(2);
        const std::vector<Hooks*> hooks = {&MakeHookedCharacter("First", animators[0]), &MakeHookedCharacter("Second", animators[1])};
        GameObject* doomed = (c.own ? animators[0] : animators[1])->GetGameObjectPtr();
        Hooks* survivor = c.own ? hooks[1] : hooks[0];
        const int doomedID = doomed->GetInstanceID();
        hooks[0]->action = [&](int layer) {
            if (layer != c.layer || Object::IDToPointer(doomedID) == nullptr) return;
            std::erase(made, doomed);
            DestroyObjectHighLevel(doomed, true);
        };
        // Both passes in one call, as an Animator that becomes visible runs them.
        UpdateAnimators(animators.data(), animators.size(), 0.1f, true, true, 0.1f);
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
        EXPECT_EQ(survivor->moves, 1);
        EXPECT_EQ(survivor->ikLayers, (std::vector<int>{0, 1}));
        TearDown();
    }
}

// A handler of OnAnimatorMove or OnAnimatorIK may switch its own character off, which clears the
// Animator's records: the update reads none of them afterwards, and the other character is still
// moved and still gets its IK calls.
TEST_F(CharacterScene, ACharacterSwitchedOffByAnAnimatorHookLeavesTheUpdateWhole) {
    using Hooks = OrvexTest::AnimatorHookRecorder;
    for (int layer : {-1, 0, 1}) {
        SCOPED_TRACE(layer);
        std::vector<Animator*> animators(2);
        const std::vector<Hooks*> hooks = {&MakeHookedCharacter("First", animators[0]), &MakeHookedCharacter("Second", animators[1])};
        GameObject& switchedOff = *animators[0]->GetGameObjectPtr();
        hooks[0]->action = [&](int called) {
            if (called == layer) switchedOff.SetActive(false);
        };
        UpdateAnimators(animators.data(), animators.size(), 0.1f, true, true, 0.1f);
        EXPECT_FALSE(switchedOff.IsActive());
        EXPECT_EQ(animators[0]->GetBindings().m_AvatarMemory, nullptr);
        EXPECT_EQ(hooks[1]->moves, 1);
        EXPECT_EQ(hooks[1]->ikLayers, (std::vector<int>{0, 1}));
        TearDown();
    }
}

TEST_F(CharacterScene, AnInterruptedTransitionFadesOutItsFrozenBlendAgainstTheNewState) {
    Animator& animator = MakeCharacter(nullptr);
    ASSERT_TRUE(animator.IsBound());
    ControllerMemory& memory = *animator.GetBindings().m_AvatarMemory->m_ControllerMemory;
    const ValueArrayConstant& values = *animator.GetBindings().m_ControllerConstant->m_Values;
    Frame({&animator}, 0.1f);
    SetFloatParameter(animator, "Speed", 1.0f);
    Frame({&animator}, 0.02f);
    const StateMachineMemory& machine = *memory.m_StateMachineMemory[0];
    ASSERT_TRUE(machine.m_InTransition);
    memory.m_Values->m_BoolValues[values.m_ValueArray[uint32_t(FindValueIndex(&values, NameHash("Jump")))].m_Index] = true;
    Frame({&animator}, 0.02f);
    ASSERT_TRUE(machine.m_InInterruptedTransition);
    const ControllerScratch& scratch = *animator.GetBindings().m_EvaluationScratch->m_ControllerScratch;
    const float t = scratch.m_StateMachineResults[0]->m_BlendFactor;
    // Slot 0 is the frozen blend; only the jump's clip was sampled on the base layer.
    EXPECT_NEAR(scratch.m_LeafSlots->m_Weights[0], 1.0f - t, 1e-6f);
    float jump = 0.0f;
    for (uint32_t i = 0; i < scratch.m_PlayedClipCount; ++i) {
        const PlayedClipRecord& played = scratch.m_PlayedClips[i];
        if (played.m_LayerIndex != 0) continue;
        EXPECT_EQ(played.m_ClipIndex, 3);
        jump += played.m_Weight;
    }
    EXPECT_NEAR(jump, t, 1e-6f);
}

// A character whose culling flag is behind its renderers (a visible renderer moved under it, then
// a renderer added, which collects the renderers again) loses part of its rig: the renderer
// destroyed with that part must not bring the Animator up to date inside the destruction, where
// the rig's transforms are half freed.
TEST_F(CharacterScene, ARendererDestroyedWithPartOfTheRigStartsNoUpdateInsideTheDestruction) {
    auto* time = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kTimeManagerIndex, time);
    time->Update();
    GetDeviceClock().AdvanceRefresh();
    time->Update();
    ASSERT_GT(time->GetDeltaTime(), 0.0f);
    SetIsWorldPlaying(true);
    Animator& animator = MakeCharacter(assets.genericAvatar);
    animator.SetHasTransformHierarchy(false);
    animator.SetCullingMode(kCullBasedOnRenderers);
    animator.FinishLoad(kAwakeFromRead);
    ASSERT_FALSE(animator.IsVisible());
    AddComponent(*Bone(animator, "Root/Hips/Spine").GetGameObjectPtr(), kClassMeshRenderer, nullptr, nullptr);
    // A visible prop is moved under the rig, and the character gains a renderer.
    GameObject* prop = CreateGameObjectWithHideFlags("Prop", true, 0, "Transform", "MeshRenderer", nullptr);
    static_cast<Renderer*>(prop->QueryComponentDerived(kClassRenderer))->RendererBecameVisible();
    prop->GetTransformPtr()->SetParent(&Bone(animator, "Root"));
    AddComponent(*animator.GetGameObjectPtr(), kClassMeshRenderer, nullptr, nullptr);
    ASSERT_TRUE(animator.IsBound());
    const PPtr<GameObject> rig(Bone(animator, "Root").GetGameObjectPtr());
    DestroyObjectHighLevel(rig.Get());
    EXPECT_EQ(rig.Get(), nullptr);
    // Nothing was evaluated in the destruction; the prop went with the rig, and the character's own
    // renderer is not on screen.
    EXPECT_TRUE(animator.GetBindings().m_AvatarMemory->m_FirstEval);
    EXPECT_FALSE(animator.IsVisible());
    Frame({&animator}, 0.1f);
    SetIsWorldPlaying(false);
    SetManagerPtrInContext(kTimeManagerIndex, nullptr);
    Object::DestroySingleObject(time);
}

// A handler of OnAnimatorIK may switch its character off and on again, which binds fresh records
// (at the addresses of the old ones) that this frame has not evaluated: the rest of the frame
// leaves them alone, and the rig keeps the pose it was given, as its unhooked twin's.
TEST_F(CharacterScene, ACharacterSwitchedOffAndOnByAnIKHookKeepsItsPose) {
    using Hooks = OrvexTest::AnimatorHookRecorder;
    for (int layer : {0, 1}) {
        SCOPED_TRACE(layer);
        std::vector<Animator*> animators(2);
        Hooks& hooks = MakeHookedCharacter("Toggled", animators[0]);
        MakeHookedCharacter("Twin", animators[1]);
        GameObject& toggled = *animators[0]->GetGameObjectPtr();
        hooks.action = [&](int called) {
            if (called != layer) return;
            toggled.SetActive(false);
            toggled.SetActive(true);
        };
        for (int frame = 0; frame < 2; ++frame) {
            SCOPED_TRACE(frame);
            Frame(animators, 0.1f);
            for (const char* bone : {"Root/Hips", "Root/Hips/Spine"}) {
                const Vector3f a = Bone(*animators[0], bone).GetLocalPosition(), b = Bone(*animators[1], bone).GetLocalPosition();
                EXPECT_NEAR(a.y, b.y, 1e-5f) << bone;
                EXPECT_NEAR(a.x, b.x, 1e-5f) << bone;
            }
        }
        EXPECT_NEAR(Bone(*animators[0], "Root/Hips/Spine").GetLocalPosition().y, 0.15f, 1e-5f);
        TearDown();
    }
}

// Records bound after the first pass hold nothing evaluated: the second pass leaves such a
// character as the scene has it until its next first pass, whether an OnAnimatorMove handler
// switched it off and on again or it was made between the passes.
TEST_F(CharacterScene, ACharacterBoundBetweenThePassesKeepsItsPoseUntilItsNextEvaluation) {
    for (Avatar* avatar : {static_cast<Avatar*>(nullptr), assets.genericAvatar}) {
        SCOPED_TRACE(avatar != nullptr ? "generic avatar" : "no avatar");
        Animator& toggled = MakeCharacter(avatar, "Toggled");
        std::string error;
        auto* hooks = static_cast<OrvexTest::AnimatorHookRecorder*>(
            AddComponentByName(*toggled.GetGameObjectPtr(), "AnimatorHookRecorder", &error));
        ASSERT_NE(hooks, nullptr) << error;
        toggled.GetGameObjectPtr()->RecomputeSupportedMessages();
        Transform& hips = Bone(toggled, "Root/Hips");
        Frame({&toggled}, 0.1f);
        const Vector3f posed = hips.GetLocalPosition();
        ASSERT_NE(posed, Vector3f(0.0f, 0.0f, 0.0f));
        hooks->action = [&](int) {
            toggled.GetGameObjectPtr()->SetActive(false);
            toggled.GetGameObjectPtr()->SetActive(true);
        };
        Animator* both[] = {&toggled, nullptr};
        UpdateAnimators(both, 1, 0.1f, true, false, 0.1f);
        both[1] = &MakeCharacter(avatar, "Late");
        Transform& lateHips = Bone(*both[1], "Root/Hips");
        const Vector3f made(0.5f, 1.0f, -0.25f);
        lateHips.SetLocalPosition(made);
        UpdateAnimators(both, 2, 0.1f, false, true, 0.1f);
        EXPECT_EQ(hips.GetLocalPosition(), posed);
        EXPECT_EQ(lateHips.GetLocalPosition(), made);
        // The next frame evaluates both from their start, as after any binding.
        hooks->action = nullptr;
        Frame({&toggled, both[1]}, 0.1f);
        EXPECT_EQ(hips.GetLocalPosition(), posed);
        EXPECT_EQ(lateHips.GetLocalPosition(), posed);
        TearDown();
    }
}
