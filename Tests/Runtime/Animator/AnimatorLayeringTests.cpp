// Layering, the leaf corrections and the manager's time steps, each case played through an
// Animator over clips whose curves ramp linearly, so that every expected value is plain arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "Platform/Device/DeviceClock.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/AnimatorManager.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/HumanBodyTables.h"
#include "Runtime/Animator/MuscleCurveSlots.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Tests/Runtime/Animator/AnimatorSceneSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace kinemar;

namespace { namespace ORVEX_FILE_ID {

// Takes three consecutive values of a clip, so whatever is listed after it starts at value index
// 3.
GenericBinding HipsPosition() {
    GenericBinding binding;
    binding.path = NameHash("Root/Hips");
    binding.attribute = 1;
    binding.classID = kClassTransform;
    return binding;
}

// Needs no path, as it addresses the Animator itself by the hash of the attribute's name, and
// takes a single value.
GenericBinding GravityCurve() {
    GenericBinding binding;
    binding.attribute = NameHash("GravityWeight");
    binding.classID = kClassAnimator;
    return binding;
}

// Reads three floats, so the pointer must have that many behind it.
Vector3f V(const float* v) { return {v[0], v[1], v[2]}; }
// Does not clamp t. Clip times are passed in directly, which works because the test ramps reach
// their last value at time 1.
Vector3f Lerp(const float* a, const float* b, float t) { return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])}; }

void ExpectNear(const Vector3f& actual, const Vector3f& expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << name;
}

// The clip time of the first clip played by the layer.
float ClipTimeOfLayer(Animator& animator, int layer) {
    // The scratch describes the latest evaluation, so a frame or a pass must have run before the
    // call.
    const ControllerScratch& scratch = *animator.GetBindings().m_EvaluationScratch->m_ControllerScratch;
    for (uint32_t i = 0; i < scratch.m_PlayedClipCount; ++i)
        if (scratch.m_PlayedClips[i].m_LayerIndex == layer) return scratch.m_PlayedClips[i].m_ClipTime;
    // ADD_FAILURE marks the test as failed but lets it run on, hence a value is still returned.
    ADD_FAILURE() << "layer " << layer << " played nothing";
    return 0.0f;
}

// Follows the bindings without a check, so the Animator has to be bound. What is written here
// belongs to that one Animator, unlike the controller's constants.
ControllerMemory& MemoryOf(Animator& animator) { return *animator.GetBindings().m_AvatarMemory->m_ControllerMemory; }
// Casts away const to edit the controller's own data. The tests do so before they make a character
// on the controller, so that it binds to the edited layer.
LayerConstant& LayerOf(AnimatorController& controller, uint32_t layer) {
    return *const_cast<LayerConstant*>(controller.GetControllerConstant()->m_LayerArray[layer].Get());
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;
using OrvexTest::CharacterScene;

TEST_F(CharacterScene, ASecondLayerOverridesOrAddsItsValuesByItsWeight) {
    // The base holds the hips at (1, 2, 3); the second layer ramps them from (1, 1, 1) to (5, 11, 17),
    // its start being the additive layer's reference.
    const float base[] = {1.0f, 2.0f, 3.0f}, first[] = {1.0f, 1.0f, 1.0f}, last[] = {5.0f, 11.0f, 17.0f};
    struct Case {
        const char* name;
        int blending;  // 0 override, 1 additive
        float weight;
        // Receives the base layer's value, the second layer's value at the current clip time and
        // that layer's value at its start. The lambdas below capture nothing, which is what lets
        // them convert to this plain function pointer.
        Vector3f (*expected)(const Vector3f& below, const Vector3f& layer, const Vector3f& reference);
    };
    // At clip time 0.2 the second layer stands at (1.8, 3, 4.2). Override at 0.5 goes halfway
    // there from (1, 2, 3), to (1.4, 2.5, 3.6). Additive at 0.5 adds half of the layer's change
    // since its start, (0.8, 2, 3.2), and gives (1.4, 3, 4.6).
    const Case cases[] = {
        {"override 0.5", 0, 0.5f, [](const Vector3f& b, const Vector3f& l, const Vector3f&) { return b + (l - b) * 0.5f; }},
        {"override 1", 0, 1.0f, [](const Vector3f&, const Vector3f& l, const Vector3f&) { return l; }},
        {"override 0", 0, 0.0f, [](const Vector3f& b, const Vector3f&, const Vector3f&) { return b; }},
        {"additive 0.5", 1, 0.5f, [](const Vector3f& b, const Vector3f& l, const Vector3f& r) { return b + (l - r) * 0.5f; }},
        {"additive 1", 1, 1.0f, [](const Vector3f& b, const Vector3f& l, const Vector3f& r) { return b + (l - r); }},
    };
    for (const Case& c : cases) {
        // The pointer pairs in braces are ranges, each filling a vector with three floats. Equal
        // start and stop values make a clip that holds still, so only the second layer moves.
        AnimationClip& below = MakeRampClip({HipsPosition()}, {base, base + 3}, {base, base + 3});
        AnimationClip& above = MakeRampClip({HipsPosition()}, {first, first + 3}, {last, last + 3});
        AnimatorController& controller = MakeLayeredController({&below, &above});
        LayerOf(controller, 1).m_LayerBlendingMode = c.blending;
        Animator& animator = MakeCharacter(nullptr, c.name, &controller);
        ASSERT_TRUE(animator.IsBound()) << c.name;
        // The weight lives in the Animator's memory, which exists only once it is bound, so it is
        // set after the check above.
        MemoryOf(animator).m_LayerWeights[1] = c.weight;
        for (int frame = 0; frame < 3; ++frame) {
            Frame({&animator}, 0.2f);
            // The time is read back from the evaluation instead of being added up from the steps.
            // This also requires a layer of weight 0 to be listed among the played clips, or the
            // lookup fails the test.
            const Vector3f layer = Lerp(first, last, ClipTimeOfLayer(animator, 1));
            ExpectNear(Bone(animator, "Root/Hips").GetLocalPosition(), c.expected(V(base), layer, V(first)), c.name);
        }
    }
}

// At clip time 0.3 the plain ramp stands at (1.7, 1.6, -0.8). Its drift over the whole clip is (4,
// 2, 4), and taking off 0.3 of that, (1.2, 0.6, 1.2), leads back to the start (0.5, 1, -2).
TEST_F(CharacterScene, LoopBlendTakesAClipsDriftOffInProportionToItsTime) {
    // A pure ramp is all drift: blended it stays at its start, unblended it ramps.
    const float first[] = {0.5f, 1.0f, -2.0f}, last[] = {4.5f, 3.0f, 2.0f};
    for (const bool blend : {false, true}) {
        AnimationClip& ramp = MakeRampClip({HipsPosition()}, {first, first + 3}, {last, last + 3});
        ramp.GetMuscleClip()->m_LoopBlend = blend;
        Animator& animator = MakeCharacter(nullptr, "Looper", &MakeLayeredController({&ramp}));
        // Four steps of 0.3 add up to 1.2, more than the ramp's length, so the expected value
        // relies on the clip time reported by the evaluation and not on the sum of the steps.
        for (int frame = 0; frame < 4; ++frame) {
            Frame({&animator}, 0.3f);
            const float time = ClipTimeOfLayer(animator, 0);
            ExpectNear(Bone(animator, "Root/Hips").GetLocalPosition(), blend ? V(first) : Lerp(first, last, time),
                       blend ? "blended" : "plain");
        }
    }
}

TEST_F(CharacterScene, TheGravityWeightComesFromItsCurveElseFromTheLoopBlendHeightFlag) {
    struct Case {
        const char* name;
        bool curve;
        bool loopBlendPositionY;
        float expected;
    };
    // The last case sets the flag as well, which alone would give 1, so a result of 0.3 shows that
    // the curve wins.
    const Case cases[] = {
        {"no curve", false, false, 0.0f},
        {"no curve, height blended", false, true, 1.0f},
        {"curve at 0.3", true, true, 0.3f},
    };
    const float hips[] = {0.0f, 1.0f, 0.0f};
    for (const Case& c : cases) {
        std::vector<GenericBinding> bindings = {HipsPosition()};
        std::vector<float> values(hips, hips + 3);
        // Bindings and values must grow together and in the same order: the hips use values 0 to
        // 2, the gravity curve value 3.
        if (c.curve) {
            bindings.push_back(GravityCurve());
            values.push_back(0.3f);
        }
        // Start and stop values are the same, so the expected weight does not depend on where in
        // the clip the frame lands.
        AnimationClip& clip = MakeRampClip(bindings, values, values);
        clip.GetMuscleClip()->m_LoopBlendPositionY = c.loopBlendPositionY;
        Animator& animator = MakeCharacter(assets.genericAvatar, c.name, &MakeLayeredController({&clip}));
        Frame({&animator}, 0.1f);
        const RootMotionRecord* motion = animator.GetBindings().m_EvaluationOutput->m_RootMotion;
        // An assertion that ends the test here, because the next line dereferences the pointer.
        ASSERT_NE(motion, nullptr) << c.name;
        EXPECT_FLOAT_EQ(motion->m_GravityWeight, c.expected) << c.name;
    }
}

TEST_F(CharacterScene, TheRootMotionBoneIsWrittenRelativeToTheMotionSoItKeepsItsPlaceUnderIt) {
    // The hips, the generic avatar's root-motion bone, walk forward and sideways while rising; the
    // clip's motion curves (after the hips') carry the walk along the ground.
    const float first[] = {0.0f, 1.0f, 0.0f}, last[] = {0.6f, 1.2f, 2.0f};
    // Ten values: three for the hips, then the motion's translation and its rotation, which stays
    // the identity. Only the hips have a binding; the motion's values are reached through the
    // index array set below.
    AnimationClip& walk = MakeRampClip({HipsPosition()}, {0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
                                       {0.6f, 1.2f, 2.0f, 0.6f, 0.0f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f});
    ClipMuscleConstant& muscle = *walk.GetMuscleClip();
    // The first seven entries of the index array belong to the motion, and point at values 3 to 9.
    // An order different from the value lists above would feed the hips' height or a rotation part
    // into the walk.
    for (int i = 0; i < 7; ++i) muscle.m_IndexArray.elements[size_t(i)] = 3 + i;
    // Repeats the end of the motion curve, (0.6, 0, 2), so that the clip's stored stop and its
    // curves agree.
    muscle.m_MotionStopX.t = float4{0.6f, 0.0f, 2.0f, 0.0f};
    Animator& animator = MakeCharacter(assets.genericAvatar, "Walker", &MakeLayeredController({&walk}));
    for (int frame = 0; frame < 3; ++frame) {
        Frame({&animator}, 0.25f);
        const xform& motion = animator.GetBindings().m_EvaluationOutput->m_RootMotion->m_MotionX;
        const Vector3f local = Bone(animator, "Root/Hips").GetLocalPosition();
        xform bone;
        bone.t = float4{local.x, local.y, local.z, 0.0f};
        // Puts the bone back under the motion. At clip time 0.5, a motion of (0.3, 0, 1) and a
        // bone at (0, 1.1, 0) give (0.3, 1.1, 1), the value of the hips' curve.
        const float4 placed = xformCompose(motion, bone).t;
        const Vector3f clip = Lerp(first, last, ClipTimeOfLayer(animator, 0));
        // This alone would also hold if the motion stayed at the identity and the bone did all the
        // walking, which is why the motion's own z is checked as well.
        ExpectNear(Vector3f(placed.x, placed.y, placed.z), clip, "hips under the motion");
        // The motion carries the walk itself, not only the bone.
        EXPECT_GT(std::fabs(motion.t.z), 0.1f * float(frame + 1));
    }
}

TEST_F(CharacterScene, ALayerWhoseBodyMaskLacksTheRootChangesTheFullHumanPoseOnly) {
    // The base layer walks with the knees at 0.4; the second holds the left knee at 0.9 over all of
    // the body or all but the root.
    constexpr int kLeftKnee = 21;
    // Seven values for the root, a translation and an identity rotation, and then the knee's 0.9
    // at index 7.
    std::vector<float> hold = {0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.9f};
    struct Case {
        const char* name;
        bool rootInMask;
        float weight;
        float base;
        float full;
    };
    // Halfway from 0.4 to 0.9 is 0.65. The full pose takes it whenever the layer has weight, the
    // base pose only if the mask includes the root.
    const Case cases[] = {
        {"weight 0", false, 0.0f, 0.4f, 0.4f},
        {"no root, weight 0.5", false, 0.5f, 0.4f, 0.65f},
        {"root, weight 0.5", true, 0.5f, 0.65f, 0.65f},
    };
    for (const Case& c : cases) {
        // The clip has no generic bindings at all. Its eight values gain a meaning only through
        // the index array, which maps the root slots to values 0 to 6 and the left knee's muscle
        // to the value after them.
        AnimationClip& knee = MakeRampClip({}, hold, hold);
        knee.SetAnimationType(AnimationClip::kHumanoid);
        ClipMuscleConstant& muscle = *knee.GetMuscleClip();
        for (int i = 0; i < kXformSlotCount; ++i) muscle.m_IndexArray.elements[size_t(kRootSlot + i)] = i;
        muscle.m_IndexArray.elements[size_t(kMuscleSlot + kLeftKnee)] = kXformSlotCount;
        AnimatorController& controller = MakeLayeredController({assets.humanWalk, &knee});
        // Entry 0 of the body mask is the root. The rest of the mask is left as the controller was
        // made with it.
        LayerOf(controller, 1).m_BodyMask.Set(0, c.rootInMask);
        Animator& animator = MakeCharacter(assets.humanoidAvatar, c.name, &controller);
        ASSERT_TRUE(animator.IsBound()) << c.name;
        MemoryOf(animator).m_LayerWeights[1] = c.weight;
        // The first pass mixes the layers; the second retargets the full pose from the base one.
        Animator* animators[] = {&animator};
        UpdateAnimators(animators, 1, 0.2f, true, false, 0.2f);
        const EvaluationOutput& output = *animator.GetBindings().m_EvaluationOutput;
        EXPECT_NEAR(output.m_BaseHumanPose->m_DoFArray.elements[kLeftKnee], c.base, 1e-5f) << c.name;
        EXPECT_NEAR(output.m_FullHumanPose->m_DoFArray.elements[kLeftKnee], c.full, 1e-5f) << c.name;
    }
}

TEST_F(CharacterScene, TheManagersPassesFollowTheTimeScaleAndTheFixedStep) {
    auto* time = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
    // The passes called through the hooks take their steps from the manager registered in this
    // slot, so it has to be in place before the first of them.
    SetManagerPtrInContext(kTimeManagerIndex, time);
    const float first[] = {0.0f, 0.0f, 0.0f}, last[] = {1.0f, 2.0f, 3.0f};
    struct Case {
        const char* name;
        int updateMode;
        float timeScale;
        float fixedStep;
        bool framePassRuns;
        bool fixedPassRuns;
        // Has no meaning when neither pass runs, and is not checked then.
        bool advances;
    };
    // A time scale of 0 still evaluates a normal Animator, but with a step of 0. Unscaled time
    // moves on regardless. An Animator on physics time is left out of the frame passes, and with a
    // fixed step of 0 it is evaluated by neither kind.
    const Case cases[] = {
        {"time scale 0", kUpdateNormal, 0.0f, 0.02f, true, false, false},
        {"unscaled time at time scale 0", kUpdateUnscaledTime, 0.0f, 0.02f, true, false, true},
        {"animate physics", kUpdateAnimatePhysics, 1.0f, 0.02f, false, true, true},
        {"fixed step 0", kUpdateAnimatePhysics, 1.0f, 0.0f, false, false, false},
    };
    const PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    // The ramp stays between 0 and 3, so no evaluation can write this position; hips found
    // elsewhere prove that a pass wrote them.
    const Vector3f away(99.0f, 99.0f, 99.0f);
    // The clock is moved before the update, which derives the frame's delta from it.
    auto nextFrame = [time] {
        GetDeviceClock().AdvanceRefresh();
        time->Update();
    };
    // Past the clock's frozen first frame and its nominal second.
    time->Update();
    nextFrame();
    for (const Case& c : cases) {
        AnimationClip& ramp = MakeRampClip({HipsPosition()}, {first, first + 3}, {last, last + 3});
        Animator& animator = MakeCharacter(nullptr, c.name, &MakeLayeredController({&ramp}));
        // The mode is changed while the Animator is out of the manager, so that adding it again
        // registers it under the new mode.
        animator.RemoveFromManager();
        animator.SetUpdateMode(c.updateMode);
        animator.AddToManager();
        // Scale and fixed step come before the next frame, whose update then works out its delta
        // with them.
        time->SetTimeScale(c.timeScale);
        time->SetFixedDeltaTime(c.fixedStep);
        nextFrame();
        Transform& hips = Bone(animator, "Root/Hips");
        // A first evaluation at the clip's start, on the frame or the fixed passes.
        for (bool fixed : {false, true}) {
            // Reset before both kinds of pass, or a write by the frame passes would be taken for
            // one by the fixed passes.
            hips.SetLocalPosition(away);
            (fixed ? hooks.AnimatorFixedPass1 : hooks.AnimatorPass1)();
            (fixed ? hooks.AnimatorFixedPass2 : hooks.AnimatorPass2)();
            const bool ran = !(hips.GetLocalPosition() == away);
            EXPECT_EQ(ran, fixed ? c.fixedPassRuns : c.framePassRuns) << c.name << (fixed ? " fixed" : " frame");
        }
        // A second frame: the clip moves on by the step the Animator's mode takes, if any.
        nextFrame();
        hooks.AnimatorFixedPass1();
        hooks.AnimatorFixedPass2();
        hooks.AnimatorPass1();
        hooks.AnimatorPass2();
        // If neither kind of pass ran, the layer has no played clip to look up, and the helper
        // would report a failure.
        if (c.framePassRuns || c.fixedPassRuns) {
            EXPECT_EQ(ClipTimeOfLayer(animator, 0) > 0.0f, c.advances) << c.name;
        }
        // The hooks run whatever Animators are registered, so one left behind would take part in
        // the passes of the following cases.
        animator.RemoveFromManager();
    }
    // The slot is cleared first, so that it does not point at a destroyed manager.
    SetManagerPtrInContext(kTimeManagerIndex, nullptr);
    Object::DestroySingleObject(time);
}

// A clip read from a file with times of no number: its length made the state's duration no
// number, which its time kept for good, and every value it wrote took.
TEST_F(CharacterScene, AClipWhoseTimesAreNoFiniteNumbersPlaysAsAMissingClip) {
    const float first[] = {0.5f, 1.0f, -2.0f}, last[] = {4.5f, 3.0f, 2.0f};
    const float nan = std::nanf(""), inf = INFINITY;
    for (const auto& [start, stop, offset] : {std::tuple{nan, 1.0f, 0.0f}, std::tuple{0.0f, nan, 0.0f}, std::tuple{0.0f, inf, 0.0f},
                                              std::tuple{0.0f, 1.0f, nan}, std::tuple{0.0f, 1.0f, -inf}}) {
        AnimationClip& ramp = MakeRampClip({HipsPosition()}, {first, first + 3}, {last, last + 3});
        ClipMuscleConstant& muscle = *ramp.GetMuscleClip();
        muscle.m_StartTime = start, muscle.m_StopTime = stop, muscle.m_CycleOffset = offset;
        // Capturing starts before the character is made, as the message is logged while its
        // Animator binds.
        OrvexTest::LogCapture log;
        Animator& animator = MakeCharacter(nullptr, "Corrupt", &MakeLayeredController({&ramp}));
        // Guards the access to the first message on the next line.
        ASSERT_FALSE(log.Get().empty());
        EXPECT_NE(log.Get()[0].message.find("plays as a missing clip"), std::string::npos);
        Transform& hips = Bone(animator, "Root/Hips");
        // Taken as a copy before any frame: a missing clip writes nothing, so the hips must still
        // be there at the end.
        const Vector3f before = hips.GetLocalPosition();
        for (int frame = 0; frame < 3; ++frame) Frame({&animator}, 0.3f);
        const StateMachineMemory& machine = *MemoryOf(animator).m_StateMachineMemory[0];
        // Three steps of 0.3 add up to 0.9, so the state keeps a usable time. Had the clip's
        // length reached it, the value would be NaN, which fails this comparison whatever the
        // tolerance.
        EXPECT_NEAR(machine.m_CurrentStatePreviousTime, 0.9f, 1e-5f) << start << " " << stop << " " << offset;
        ExpectNear(hips.GetLocalPosition(), before, "untouched");
    }
}

namespace { namespace ORVEX_FILE_ID {

// The object that the next logged line destroys, or null for none. It is handed over through a
// global because the log callback is a plain function without user data.
GameObject* s_DestroyedOnTheLine = nullptr;

void DestroyTheObjectOnTheLine(const char*, const char*, int) {
    // The pointer is cleared before the object is destroyed. A line logged during the destruction
    // calls this function again, and then finds null instead of destroying the same object twice.
    if (GameObject* doomed = std::exchange(s_DestroyedOnTheLine, nullptr)) DestroyObjectHighLevel(doomed, true);
}

}}  // namespace ::ORVEX_FILE_ID

// A clip that plays as a missing one, or whose muscle clip is refused, is told of as the frame
// binds an Animator of its controller; the script told may destroy that character or the next,
// whose other clip then still plays.
TEST_F(CharacterScene, ACharacterDestroyedByTheScriptToldOfAClipAsTheFrameBindsIsLeftAlone) {
    using namespace ORVEX_FILE_ID;
    const float first[] = {0.5f, 1.0f, -2.0f}, last[] = {4.5f, 3.0f, 2.0f};
    // Pairs the expected log text with the change that causes it: a stop time that is no number,
    // or one sample more than the dense clip was built with.
    const struct {
        const char* line;
        void (*damage)(ClipMuscleConstant&);
    } kinds[] = {
        {"plays as a missing clip", [](ClipMuscleConstant& muscle) { muscle.m_StopTime = std::nanf(""); }},
        {"A muscle clip is refused", [](ClipMuscleConstant& muscle) { muscle.m_Clip.data.m_DenseClip.m_SampleArray.push_back(0.0f); }},
    };
    for (const auto& kind : kinds) {
        // 0 destroys the first character of the frame, 1 the one after it, which the running
        // update still has in its array.
        for (int doomed : {0, 1}) {
            SCOPED_TRACE(testing::Message() << kind.line << ", destroying " << doomed);
            AnimationClip& ramp = MakeRampClip({HipsPosition()}, {first, first + 3}, {last, last + 3});
            AnimationClip& damaged = MakeRampClip({HipsPosition()}, {first, first + 3}, {last, last + 3});
            kind.damage(*damaged.GetMuscleClip());
            // The intact ramp plays on the base layer and the damaged clip on the second, so a
            // survivor still has a clip that moves its hips.
            AnimatorController& controller = MakeLayeredController({&ramp, &damaged});
            controller.RelinkClipDependencies();
            Animator* characters[] = {&MakeCharacter(nullptr, "Told", &controller), &MakeCharacter(nullptr, "Next", &controller)};
            // Binds and plays both characters once while no callback is installed, so that the
            // update further down has to bind them again.
            Frame({characters[0], characters[1]}, 0.1f);
            // A change of a clip drops the controller's bindings, and each Animator's.
            ramp.ClipWasModified(false);
            // Fetched before the update, since the doomed Animator can no longer be asked
            // afterwards.
            GameObject* gone = characters[doomed]->GetGameObjectPtr();
            Animator& survivor = *characters[1 - doomed];
            Transform& hips = Bone(survivor, "Root/Hips");
            // Outside the ramp's range, so the hips leave this position only if the survivor is
            // evaluated in the same update that destroys the other character.
            hips.SetLocalPosition(Vector3f(9.0f, 9.0f, 9.0f));
            // Set only now, after the set-up is done, because any logged line triggers the
            // destruction, whatever its text.
            s_DestroyedOnTheLine = gone;
            {
                OrvexTest::LogCapture log;
                SetScriptLogCallback(&DestroyTheObjectOnTheLine, false);
                Animator* frame[] = {characters[0], characters[1]};
                UpdateAnimators(frame, 2, 0.1f, true, true, 0.1f);
                // Removed straight after the update, so that later log lines no longer reach the
                // callback.
                SetScriptLogCallback(nullptr, false);
                // At least one line and not exactly one, as the same controller is bound by two
                // characters.
                EXPECT_GE(std::count_if(log.Get().begin(), log.Get().end(),
                                        [&](const auto& line) { return line.message.find(kind.line) != std::string::npos; }),
                          1);
            }
            // Null shows that the callback did run and took the object; without this the checks
            // below could pass with nothing destroyed.
            EXPECT_EQ(s_DestroyedOnTheLine, nullptr);
            // The fixture's list still holds the destroyed object, so its pointer is taken out
            // before anything uses the list again.
            made.erase(std::find(made.begin(), made.end(), gone));
            EXPECT_TRUE(survivor.IsBound());
            EXPECT_FALSE(hips.GetLocalPosition() == Vector3f(9.0f, 9.0f, 9.0f));
        }
    }
}
