/*
 * Checks how animation clips are merged into one set of bindings, how that set is attached to a
 * scene, and how an avatar's skeleton is matched to transforms. Small clips and a one-layer
 * controller go through CreateClipSetBindings. The resulting set then goes to
 * BindAnimatorGenericsWithHierarchy, whose targets the write functions fill from a value array. A
 * generic binding is destroyed before the set it was built from. Other tests call FindAvatarRoot,
 * ScanTransformHierarchy and BindGenericBinding directly, on tiny rigs and on inputs large enough
 * that recursion or a quadratic scan would show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimationSetBindings.h"
#include "Runtime/Animator/AnimatorMemory.h"
#include "Runtime/Animator/AnimatorSceneBindings.h"
#include "Runtime/Animator/AvatarRootSearch.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Runtime/Animator/ValueArray.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tests/Runtime/Animator/AnimatorSceneSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/DirectHierarchyLinks.h"

using namespace kinemar;

namespace { namespace ORVEX_FILE_ID {

// A transform curve names its attribute by number rather than by hash: in the clips below 1 is
// position, 2 rotation and 3 scale. Position and scale take three curves each, rotation four.
GenericBinding TransformCurve(const char* path, uint32_t attribute) {
    GenericBinding binding;
    binding.path = NameHash(path);
    binding.attribute = attribute;
    binding.classID = kClassTransform;
    return binding;
}

// Here the attribute is the hash of a property name, and the binding takes a single float curve.
GenericBinding PropertyCurve(const char* path, const char* attribute) {
    GenericBinding binding;
    binding.path = NameHash(path);
    binding.attribute = NameHash(attribute);
    binding.classID = kClassGameObject;
    return binding;
}

// A clip whose curves are all constant (`varying` of them streamed first), bound in order.
AnimationClip& MakeClip(BuildObjects& objects, std::vector<GenericBinding> bindings, std::vector<float> constants,
                        uint32_t varying = 0) {
    // Curves are numbered along the bindings in order, the first `varying` of them dense and the
    // rest constant. The caller must therefore list varying bindings first and supply exactly the
    // remaining floats. For example, position, scale and rotation with varying = 3 need 3 + 4 = 7
    // constants.
    auto& clip = *objects.Make<AnimationClip>(kClassAnimationClip);
    clip.SetAnimationType(AnimationClip::kGeneric);
    auto muscle = std::make_unique<ClipMuscleConstant>();
    muscle->m_StopTime = 1.0f;
    muscle->m_Clip.data.m_DenseClip.m_CurveCount = varying;
    // Dense curves get two frames at one sample per second, both holding 0.5, so they count as
    // varying by where they are stored and not by their values. With no varying curve the frame
    // count and the sample array are both empty.
    muscle->m_Clip.data.m_DenseClip.m_FrameCount = varying != 0 ? 2 : 0;
    muscle->m_Clip.data.m_DenseClip.m_SampleRate = 1.0f;
    muscle->m_Clip.data.m_DenseClip.m_SampleArray.assign(size_t(varying) * 2, 0.5f);
    muscle->m_Clip.data.m_ConstantClip.data = std::move(constants);
    clip.SetMuscleClip(std::move(muscle), sizeof(ClipMuscleConstant));
    clip.GetBindingConstant().genericBindings.assign(bindings.begin(), bindings.end());
    return clip;
}

// The controller is built inside the struct's own allocator, so it is usable only while the
// OneLayer lives. The tests pass the same allocator to the binding calls, which ties those results
// to the same lifetime. A mask is held by pointer and has to outlive the OneLayer.
struct OneLayer {
    memory::ChainedAllocator allocator{4096};
    ControllerConstant* controller = nullptr;
    explicit OneLayer(SkeletonMask* mask = nullptr) {
        LayerConstant* layer = CreateLayerConstant(0, 0, allocator);
        if (mask != nullptr) layer->m_SkeletonMask.Set(mask);
        controller = CreateControllerConstantFromParts(1, &layer, 0, nullptr, nullptr, nullptr, allocator);
    }
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;
using OrvexTest::CharacterScene;

TEST_F(CharacterScene, TheValueLayoutPutsVaryingBeforeConstantAndKeepsConstantValues) {
    // Clip A: a varying position, a constant scale of 1 and a constant rotation; clip B: the same
    // scale, the rotation with another value, and an active flag (always varying).
    AnimationClip& a = MakeClip(objects, {TransformCurve("Root", 1), TransformCurve("Root", 3), TransformCurve("Root/Hips", 2)},
                                {1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}, 3);
    AnimationClip& b = MakeClip(objects, {TransformCurve("Root", 3), TransformCurve("Root/Hips", 2), PropertyCurve("Root", "m_IsActive")},
                                {1.0f, 1.0f, 1.0f, 0.0f, 0.7071f, 0.0f, 0.7071f, 1.0f});
    OneLayer layer;
    ClipSetBindings* set = CreateClipSetBindings(layer.controller, {&a, &b}, layer.allocator);
    ASSERT_NE(set, nullptr);
    // Five transform and property curves shrink to three transform bindings and one generic one,
    // because the scale and rotation shared by both clips are merged by path and attribute.
    ASSERT_EQ(set->transformBindingCount, 3u);
    EXPECT_EQ(set->animatedTransformCount, 2u);
    // Varying first (rotation before position by attribute), the constant scale last with its value.
    EXPECT_EQ(set->transformBindings[0].attribute, 1u);
    // Rotation is constant within each clip, but A holds (0, 0, 0, 1) and B (0, 0.7071, 0,
    // 0.7071). Since the values disagree, it is placed with the varying bindings.
    EXPECT_EQ(set->transformBindings[1].attribute, 2u);
    EXPECT_EQ(set->transformBindings[2].attribute, 3u);
    // One constant binding remains, the scale, and it contributes its three components.
    ASSERT_EQ(set->constantValueCount, 3u);
    EXPECT_EQ(set->constantValues[0], 1.0f);
    EXPECT_EQ(set->genericBindingCount, 1u);
    // Each clip's maps: A lacks the float, B the position.
    const ClipSetClip& clipA = set->animationSet->m_ClipTable[0];
    const ClipSetClip& clipB = set->animationSet->m_ClipTable[1];
    // A map entry is the first curve of that binding within the clip, or -1 where the clip has
    // none. In B the scale takes curves 0 to 2 and the rotation 3 to 6, so the active flag is
    // curve 7.
    EXPECT_EQ(clipA.m_PositionIndex[0], 0);
    EXPECT_EQ(clipA.m_FloatIndex[0], -1);
    EXPECT_EQ(clipB.m_PositionIndex[0], -1);
    EXPECT_EQ(clipB.m_FloatIndex[0], 7);
    EXPECT_EQ(clipB.m_ScaleIndex[0], 0);
    // Varying curves end after A's position and B's rotation; the constant scale is never sampled.
    EXPECT_EQ(clipA.m_CurveCount, 10u);
    // The count reaches one past the last curve needed for a varying value. A's rotation lies at
    // curves 6 to 9, giving 10; B's flag is curve 7, giving 8.
    EXPECT_EQ(clipB.m_CurveCount, 8u);
    // Floats, then transforms, in the value table.
    const ValueArrayConstant& values = *set->animationSet->m_Values;
    // One float plus position, rotation and scale make the four entries.
    ASSERT_EQ(values.m_ValueArray.m_Count, 4u);
    EXPECT_EQ(values.m_ValueArray[0].m_Type, uint32_t(kFloatType));
    EXPECT_EQ(values.m_ValueArray[3].m_Type, uint32_t(kScaleType));
    EXPECT_EQ(values.m_ValueArray[3].m_ID, NameHash("Root"));
    DestroyClipSetBindings(set, layer.allocator);
}

TEST_F(CharacterScene, LayerMasksEnableFloatsAndTheMaskedPathsOnly) {
    // Seven varying curves cover the two positions (3 + 3) and the flag (1), so no constants are
    // passed and nothing can be left out as constant.
    AnimationClip& clip = MakeClip(objects, {TransformCurve("Root/Hips", 1), TransformCurve("Root", 1), PropertyCurve("Root", "m_IsActive")},
                                   {}, 7);
    // The mask has its own allocator outside the loop, because each pass creates and drops a
    // OneLayer together with that layer's memory.
    memory::ChainedAllocator maskAllocator(1024);
    auto* mask = memory::Construct<SkeletonMask>(maskAllocator);
    auto* elements = memory::ConstructArray<SkeletonMaskElement>(maskAllocator, 2);
    elements[0] = {NameHash("Root/Hips"), 1.0f};
    // Root is listed with weight 0, so its position must be switched off, while the float on the
    // same path must stay on.
    elements[1] = {NameHash("Root"), 0.0f};
    mask->m_Data.Set(elements, 2);
    for (bool masked : {false, true}) {
        OneLayer layer(masked ? mask : nullptr);
        ClipSetBindings* set = CreateClipSetBindings(layer.controller, {&clip}, layer.allocator);
        ASSERT_NE(set, nullptr);
        const ValueArrayMask& flags = *set->animationSet->m_LayerMasks[0];
        const ValueArrayConstant& values = *set->animationSet->m_Values;
        for (const ValueConstant& value : values.m_ValueArray) {
            const bool expected = !masked || value.m_Type == kFloatType || value.m_ID == NameHash("Root/Hips");
            // m_Index counts within the arrays of the value's own type, so the type has to be
            // checked before choosing which flag array to read.
            const bool flag = value.m_Type == kFloatType ? flags.m_FloatValues[value.m_Index] : flags.m_PositionValues[value.m_Index];
            EXPECT_EQ(flag, expected) << masked << " " << value.m_Type;
        }
        DestroyClipSetBindings(set, layer.allocator);
    }
}

TEST_F(CharacterScene, AClipReachingCurve32768IsRefusedWithALog) {
    // Each property binding takes one curve, so 32769 of them use curves 0 to 32768, the first
    // length that reaches the refused index.
    std::vector<GenericBinding> bindings(32769, PropertyCurve("Root", "a"));
    // Distinct attributes keep the bindings from being the same target repeated 32769 times.
    for (size_t i = 0; i < bindings.size(); ++i) bindings[i].attribute = uint32_t(i + 1);
    AnimationClip& clip = MakeClip(objects, bindings, std::vector<float>(bindings.size(), 0.0f));
    clip.SetName("Long");
    OneLayer layer;
    // The capture has to exist before the call, as the refusal is reported through the log and by
    // a null result. With null returned there is no set to destroy.
    OrvexTest::LogCapture log;
    EXPECT_EQ(CreateClipSetBindings(layer.controller, {&clip}, layer.allocator), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("'Long'"), std::string::npos);
}

TEST_F(CharacterScene, WithNoClipsEveryListIsEmpty) {
    OneLayer layer;
    ClipSetBindings* set = CreateClipSetBindings(layer.controller, {}, layer.allocator);
    // No clips is a valid input that gives an empty set, which still has to be destroyed; only the
    // missing controller further down gives null.
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->transformBindingCount + set->genericBindingCount + set->genericPPtrBindingCount, 0u);
    EXPECT_EQ(set->animationSet->m_Values->m_ValueArray.m_Count, 0u);
    EXPECT_EQ(CreateClipSetBindings(nullptr, {}, layer.allocator), nullptr);
    DestroyClipSetBindings(set, layer.allocator);
}

TEST_F(CharacterScene, SceneBindingsSkipConstantValuesTheSceneHoldsAndForgetDestroyedTargets) {
    Animator& animator = MakeCharacter(nullptr);
    Transform& own = *animator.GetGameObjectPtr()->GetTransformPtr();
    // Root's scale is set to exactly the clip's constant, so the first binding finds nothing to
    // write for it.
    Bone(animator, "Root").SetLocalScale(Vector3f(1.0f, 1.0f, 1.0f));
    // The three varying curves are Root's position. The five constants are the scale's three
    // components and then the two active flags.
    AnimationClip& clip = MakeClip(objects, {TransformCurve("Root", 1), TransformCurve("Root", 3), PropertyCurve("Root/Hips", "m_IsActive"),
                                             PropertyCurve("", "m_IsActive")},
                                   {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, 3);
    OneLayer layer;
    ClipSetBindings* set = CreateClipSetBindings(layer.controller, {&clip}, layer.allocator);
    ASSERT_NE(set, nullptr);
    const AvatarConstant& avatar = *animator.GetBindings().m_AvatarConstant;
    AnimatorGenericBindings* generic = BindAnimatorGenericsWithHierarchy(*set, own, avatar, *layer.controller, true, layer.allocator);
    EXPECT_TRUE(generic->allowConstantClipSampling);
    // Only the varying position is bound; the scale is dropped because the scene already holds its
    // value.
    EXPECT_EQ(generic->transformBindingCount, 1u);
    // "m_IsActive" binds on a child, never on the Animator's own object (the empty path sorts first).
    ASSERT_EQ(set->genericBindings[0].path, 0u);
    // Index of the Root/Hips flag among the generic bindings; the same index serves the targets
    // and the float values below.
    const uint32_t child = 1;
    EXPECT_EQ(generic->genericTargets[child].bindKind, int32_t(kBoundGameObjectActive));
    EXPECT_EQ(generic->genericTargets[0].bindKind, int32_t(kUnboundProperty));
    ValueArray& values = *CreateValueArray(*generic->controllerBindings->values, layer.allocator);
    CopyValueArray(*generic->controllerBindings->defaultValues, values);
    // Within 0.001 of zero is off; anything beyond, either side, is on.
    GameObject& hips = *Bone(animator, "Root/Hips").GetGameObjectPtr();
    // The lambda captures the `generic` pointer by reference, so after the second binding it
    // writes through the new targets. Writing may queue calls in `deferred`, so Run has to come
    // before the scene is checked.
    auto writeFloats = [&] {
        DeferredCurveCalls deferred;
        WriteFloatValues(*generic, values, deferred);
        deferred.Run();
    };
    values.m_FloatValues[child] = 0.0005f;
    writeFloats();
    EXPECT_FALSE(hips.IsSelfActive());
    values.m_FloatValues[child] = -0.002f;
    writeFloats();
    EXPECT_TRUE(hips.IsSelfActive());
    // Released before `generic` is assigned again, since the pointer is the only handle on this
    // binding.
    DestroyAnimatorGenericBindings(generic, layer.allocator);

    // A scale that differs by 2e-5 is written, with every constant before it.
    Bone(animator, "Root").SetLocalScale(Vector3f(1.0f, 1.0f, 1.00002f));
    generic = BindAnimatorGenericsWithHierarchy(*set, own, avatar, *layer.controller, true, layer.allocator);
    EXPECT_FALSE(generic->allowConstantClipSampling);
    // The position and now the scale: 1.00002 against the clip's 1 is enough of a difference to
    // bind it.
    EXPECT_EQ(generic->transformBindingCount, 2u);
    // The written Transform destroyed: its targets are cleared and later writes skip them.
    DestroyObjectHighLevel(Bone(animator, "Root/Hips").GetGameObjectPtr());
    // The binding outlives the object it points at, so destruction has to reset the target to
    // null. The write that follows passes only if it checks for that.
    EXPECT_EQ(generic->genericTargets[child].targetObject, nullptr);
    writeFloats();
    DestroyObjectHighLevel(Bone(animator, "Root").GetGameObjectPtr());
    EXPECT_EQ(generic->transformTargets[0].targetObject, nullptr);
    // Both the position and the scale target were on Root, so this write has no live transform
    // left and must do nothing.
    WriteTransformValues(*generic, values, nullptr);
    DestroyAnimatorGenericBindings(generic, layer.allocator);
    DestroyClipSetBindings(set, layer.allocator);
}

// The rig at the bottom of a chain 300,000 levels deep is found.
TEST_F(CharacterScene, TheAvatarRootIsFoundAtTheBottomOfAHierarchyThreeHundredThousandLevelsDeep) {
    const Skeleton& skeleton = *assets.genericAvatar->GetAvatarConstant()->m_AvatarSkeleton;
    const BlobArray<uint32_t>& names = assets.genericAvatar->GetAvatarConstant()->m_SkeletonNameIDArray;
    constexpr int kDepth = 300000;
    GameObject* top = CreateGameObjectWithHideFlags("Top", true, 0, "Transform", nullptr);
    // Only the top goes into the fixture's list; everything added later hangs below it.
    made.push_back(top);
    auto add = [](Transform& parent, const char* name) -> Transform& {
        GameObject* child = CreateGameObjectWithHideFlags(name, true, 0, "Transform", nullptr);
        OrvexTest::LinkUnder(*child->GetTransformPtr(), parent);
        return *child->GetTransformPtr();
    };
    Transform* bottom = top->GetTransformPtr();
    // Each pass moves `bottom` to the new child, giving one straight chain with a single child per
    // level.
    for (int i = 0; i < kDepth; ++i) bottom = &add(*bottom, "Level");
    Transform& holder = add(*bottom, "Holder");
    // The nested calls run from the inside out and build Holder/Root/Hips/Spine/Head.
    add(add(add(add(holder, "Root"), "Hips"), "Spine"), "Head");
    // The expected result is the parent of "Root", not "Root" itself.
    EXPECT_EQ(FindAvatarRoot(skeleton, names, *top->GetTransformPtr(), true), &holder);
}

// A character whose rig holds a chain 300,000 levels deep (a damaged or forged scene) binds, culls
// by its renderers and plays, with and without an avatar: the scans of its hierarchy took a call
// per level and ran out of stack, ending the process.
TEST_F(CharacterScene, ACharacterOverAHierarchyThreeHundredThousandLevelsDeepBindsAndPlays) {
    // The cast gives both list elements the type Avatar*, without which the loop's initializer
    // list could not be deduced.
    for (Avatar* avatar : {static_cast<Avatar*>(nullptr), assets.genericAvatar}) {
        Animator& animator = MakeCharacter(avatar);
        Transform* bottom = &Bone(animator, "Root/Hips/Spine/Head");
        for (int i = 0; i < 300000; ++i) {
            GameObject* child = CreateGameObjectWithHideFlags("Level", true, 0, "Transform", nullptr);
            OrvexTest::LinkUnder(*child->GetTransformPtr(), *bottom);
            bottom = child->GetTransformPtr();
        }
        // The chain was added after the character was made, so the bindings are dropped and built
        // again to make the scan cover the full depth.
        animator.ClearBindings();
        animator.Bind();
        EXPECT_TRUE(animator.IsBound());
        animator.SetCullingMode(kCullBasedOnRenderers);
        animator.InitializeVisibilityCulling();
        // The renderer search walks the whole chain, which holds no renderer, so an empty list is
        // the right answer.
        EXPECT_TRUE(animator.GetRenderers().empty());
        // With renderer culling and nothing visible the pose would not be written, so the mode is
        // switched back before the frame whose movement is checked.
        animator.SetCullingMode(kCullAlwaysAnimate);
        animator.InitializeVisibilityCulling();
        const Vector3f before = Bone(animator, "Root/Hips").GetLocalPosition();
        Frame({&animator}, 0.5f);
        EXPECT_NE(Bone(animator, "Root/Hips").GetLocalPosition(), before);
        // Called by hand so the second avatar starts from an empty scene. The test framework calls
        // it again when the test ends, so it has to tolerate running twice.
        TearDown();
    }
}

TEST_F(CharacterScene, TheAvatarRootIsTheTransformWhoseSubtreeMatchesTheSkeletonFirst) {
    const Skeleton& skeleton = *assets.genericAvatar->GetAvatarConstant()->m_AvatarSkeleton;
    const BlobArray<uint32_t>& names = assets.genericAvatar->GetAvatarConstant()->m_SkeletonNameIDArray;
    // The rig under an extra child of the game object, then a second copy beside it.
    GameObject* top = CreateGameObjectWithHideFlags("Top", true, 0, "Transform", nullptr);
    made.push_back(top);
    auto add = [](Transform& parent, const char* name) -> Transform& {
        GameObject* child = CreateGameObjectWithHideFlags(name, true, 0, "Transform", nullptr);
        child->GetTransformPtr()->SetParent(&parent);
        return *child->GetTransformPtr();
    };
    Transform& topTransform = *top->GetTransformPtr();
    // With no children under the top nothing can match, and the result is null rather than the
    // starting transform.
    EXPECT_EQ(FindAvatarRoot(skeleton, names, topTransform, true), nullptr);
    Transform& holder = add(topTransform, "Holder");
    Transform& copy = add(topTransform, "Copy");
    for (Transform* rig : {&holder, &copy}) add(add(add(add(*rig, "Root"), "Hips"), "Spine"), "Head");
    // Holder and Copy carry identical rigs, so the choice rests on order alone: Holder was added
    // first.
    EXPECT_EQ(FindAvatarRoot(skeleton, names, topTransform, true), &holder);
    // By names only direct children count: the holder of "Root" scores, the top does not.
    EXPECT_EQ(FindAvatarRoot(skeleton, names, topTransform, false), &holder);
    // `reg` receives the running path hash before its final inversion, which is why it is compared
    // as ~reg. The search starts from the matching initial register, 0xFFFFFFFF.
    uint32_t reg = 0;
    EXPECT_EQ(FindChildByPathHash(holder, 0xFFFFFFFFu, NameHash("Root"), 0, reg), holder.GetChild(0));
    EXPECT_EQ(~reg, NameHash("Root"));
    // A register can be carried on to a deeper path: appending "Hips" to the one for "Root" also
    // adds the slash between them.
    EXPECT_EQ(~AppendPathHash(reg, "Hips"), NameHash("Root/Hips"));
}

// A forged skeleton of 2,000,000 bones all on the path of one bone of the rig (24 MB) finds its
// root at once: each matched bone scanned every later node for its children, the square of the
// bone count, which held the binding for over ten minutes.
TEST_F(CharacterScene, AForgedSkeletonOfTwoMillionBonesOnOnePathFindsItsRootInTime) {
    constexpr uint32_t kBones = 2000000;
    memory::ChainedAllocator allocator{1 << 20};
    Node* nodes = memory::ConstructArray<Node>(allocator, kBones);
    uint32_t* ids = memory::ConstructArray<uint32_t>(allocator, kBones);
    // Node 0 is left as constructed, and all the others become its direct children with the same
    // ID. Comparing each bone with every later one would take in the order of 10^12 steps.
    for (uint32_t i = 1; i < kBones; ++i) {
        nodes[i].m_ParentId = 0;
        ids[i] = NameHash("Root");
    }
    Skeleton skeleton;
    skeleton.m_Node.Set(nodes, kBones);
    skeleton.m_ID.Set(ids, kBones);
    BlobArray<uint32_t> names;
    // The names share the ID array, so matching by path and matching by name both face the same
    // repeated value.
    names.Set(ids, kBones);
    GameObject* top = CreateGameObjectWithHideFlags("Top", true, 0, "Transform", nullptr);
    made.push_back(top);
    GameObject* root = CreateGameObjectWithHideFlags("Root", true, 0, "Transform", nullptr);
    root->GetTransformPtr()->SetParent(top->GetTransformPtr());
    // No time is measured; a quadratic search would show as a test that does not finish. "Root" is
    // a direct child of the top, so both modes must answer the top.
    for (bool matchPaths : {true, false}) EXPECT_EQ(FindAvatarRoot(skeleton, names, *top->GetTransformPtr(), matchPaths), top->GetTransformPtr());
}

// A forged avatar of 2,000,000 IDs over a scene of 5,000 transforms: each transform's path was
// looked for among all the avatar's IDs, the product of the two counts. Each still takes the first
// ID of its path.
TEST_F(CharacterScene, AForgedAvatarOfTwoMillionIDsOverFiveThousandTransformsScansInTime) {
    // The children's paths fill the last 5,000 slots, from 1,995,000 on, so a linear search per
    // transform would cross nearly the whole array each time.
    constexpr uint32_t kIDs = 2000000, kChildren = 5000, kFirstMatch = kIDs - kChildren;
    GameObject* top = CreateGameObjectWithHideFlags("Top", true, 0, "Transform", nullptr);
    made.push_back(top);
    for (uint32_t c = 0; c < kChildren; ++c) {
        GameObject* child = CreateGameObjectWithHideFlags(("B" + std::to_string(c)).c_str(), true, 0, "Transform", nullptr);
        child->GetTransformPtr()->SetParent(top->GetTransformPtr());
    }
    // A scan without an avatar supplies the real path hashes. Entry 0 is the top and entry 1 + c
    // is child c.
    std::vector<TransformScanEntry> plain;
    ScanTransformHierarchy(*top->GetTransformPtr(), 0, plain, nullptr, kScanSkeletonIndices);
    ASSERT_EQ(plain.size(), kChildren + 1);
    // The value 1 fills the unused IDs below, so it must not be the path of a scanned transform,
    // or that transform would match a filler.
    for (const TransformScanEntry& entry : plain) ASSERT_NE(entry.path, 1u);

    memory::ChainedAllocator allocator{1 << 20};
    uint32_t* ids = memory::ConstructArray<uint32_t>(allocator, kIDs);
    std::fill(ids, ids + kIDs, 1u);
    for (uint32_t c = 0; c < kChildren; ++c) ids[kFirstMatch + c] = plain[1 + c].path;
    // Child 42's path now stands at index 10 and at 1,995,042, and the scan has to report 10.
    ids[10] = plain[1 + 42].path;  // an earlier copy of one path wins
    Skeleton skeleton;
    skeleton.m_ID.Set(ids, kIDs);
    AvatarConstant avatar;
    // The avatar points at the local skeleton and at the allocator's array, both of which must
    // stay alive through the scans.
    avatar.m_AvatarSkeleton.Set(&skeleton);
    avatar.m_SkeletonNameIDArray.Set(ids, kIDs);
    for (ScanMode mode : {kScanSkeletonIndices, kScanNameIndices}) {
        std::vector<TransformScanEntry> scan;
        ScanTransformHierarchy(*top->GetTransformPtr(), 0, scan, &avatar, mode);
        ASSERT_EQ(scan.size(), plain.size());
        // The top's own path is not among the IDs, so it gets -1.
        EXPECT_EQ(scan[0].skeletonIndex, -1);
        for (uint32_t c = 0; c < kChildren; ++c)
            ASSERT_EQ(scan[1 + c].skeletonIndex, c == 42 ? 10 : int32_t(kFirstMatch + c)) << c;
    }
}

TEST_F(CharacterScene, FieldsBindByTheirDotJoinedPathAndExcludedFieldsNever) {
    Animator& animator = MakeCharacter(nullptr);
    Transform& hips = Bone(animator, "Root/Hips");
    // The path is left unset because BindGenericBinding is handed the target transform directly.
    GenericBinding nested;
    nested.classID = kClassTransform;
    nested.attribute = NameHash("m_LocalPosition.y");
    BoundProperty bound;
    // The return value tells the kind of value, while `bound` receives the target and how to write
    // to it; -1 means nothing was bound.
    EXPECT_EQ(BindGenericBinding(nested, hips, bound), kBoundValueFloat);
    EXPECT_EQ(bound.bindKind, int32_t(kBoundFloatField));
    SetBoundFloatValue(bound, 3.5f);
    EXPECT_EQ(hips.GetLocalPosition().y, 3.5f);
    EXPECT_EQ(GetBoundFloatValue(bound), 3.5f);

    // The Animator's own booleans, reached as a Behaviour: one flagged out of animation, one plain.
    Transform& own = *animator.GetGameObjectPtr()->GetTransformPtr();
    GenericBinding flag;
    flag.classID = kClassBehaviour;
    flag.attribute = NameHash("m_HasTransformHierarchy");
    BoundProperty refused;
    EXPECT_EQ(BindGenericBinding(flag, own, refused), -1);
    flag.attribute = NameHash("m_AllowConstantClipSamplingOptimization");
    BoundProperty allowed;
    EXPECT_EQ(BindGenericBinding(flag, own, allowed), kBoundValueBool);
    // Values are set as floats even for a boolean field, where 0 becomes false.
    SetBoundFloatValue(allowed, 0.0f);
    EXPECT_FALSE(animator.GetAllowConstantClipSamplingOptimization());
    // Parameter curves of the Animator itself bind nothing and answer float.
    GenericBinding parameter;
    parameter.classID = kClassAnimator;
    parameter.attribute = NameHash("Speed");
    BoundProperty none;
    // The float answer comes with an unbound target here, so a result other than -1 does not prove
    // that a write will go anywhere; bindKind has to be checked as well.
    EXPECT_EQ(BindGenericBinding(parameter, own, none), kBoundValueFloat);
    EXPECT_EQ(none.bindKind, int32_t(kUnboundProperty));
    GenericBinding missing = nested;
    // The field exists but its component does not, so the whole joined path has to match.
    missing.attribute = NameHash("m_LocalPosition.q");
    EXPECT_EQ(BindGenericBinding(missing, hips, bound), -1);
}

TEST_F(CharacterScene, AHumanoidBindsItsFirstBoneWithItsAncestorsAndTheOtherHumanBonesOnly) {
    Animator& animator = MakeCharacter(assets.humanoidAvatar);
    ASSERT_TRUE(animator.IsBound());
    const AvatarConstant& avatar = *animator.GetBindings().m_AvatarConstant;
    const Skeleton& skeleton = *avatar.m_AvatarSkeleton;
    const SkeletonTransformBindings& bones = *animator.GetBindings().m_AvatarBindings;
    ASSERT_EQ(bones.skeletonTransformCount, skeleton.GetNodeCount());
    EXPECT_EQ(bones.skeletonChangedMask, 3u);
    // Skeleton paths start below the avatar root, so the scene's "Root/Hips" is "Hips" here.
    auto node = [&](const char* path) { return FindNodeByID(skeleton, NameHash(path)); };
    // The avatar root is the rig's "Root"; the hips and their ancestor (the root node) bind.
    EXPECT_EQ(&animator.GetAvatarRoot(), &Bone(animator, "Root"));
    EXPECT_EQ(bones.skeletonTransforms[0], &Bone(animator, "Root"));
    EXPECT_EQ(bones.skeletonTransforms[node("Hips")], &Bone(animator, "Root/Hips"));
    EXPECT_EQ(bones.skeletonTransforms[node("Hips/Spine")], &Bone(animator, "Root/Hips/Spine"));
    // The chest has no transform at its path.
    EXPECT_EQ(bones.skeletonTransforms[node("Hips/Spine/Chest")], nullptr);
}

TEST_F(CharacterScene, TransformChangesSentToTheChildrenNeverReachTheAnimatorsOwnTransform) {
    Animator& animator = MakeCharacter(nullptr);
    ASSERT_TRUE(animator.IsBound());
    Transform& own = *animator.GetGameObjectPtr()->GetTransformPtr();
    Transform& root = Bone(animator, "Root");
    // Both flags are cleared first, so that whatever is set afterwards comes from the send alone.
    own.SetHasChanged(false);
    root.SetHasChanged(false);
    SendAnimatorTransformChanged(own, animator.GetBindings().m_GenericBindings, animator.GetBindings().m_AvatarBindings, true);
    EXPECT_FALSE(own.GetHasChanged());
    EXPECT_TRUE(root.GetHasChanged());
}

TEST_F(CharacterScene, AWorkerMarksTheChildrenChangedOnlyWhereNoMessageOrDescendantNeedsTheMainThread) {
    Animator& animator = MakeCharacter(nullptr);
    ASSERT_TRUE(animator.IsBound());
    const AnimatorBindings& b = animator.GetBindings();
    // The rig's root has children of its own.
    EXPECT_FALSE(MarkAnimatorTransformsChanged(*animator.GetGameObjectPtr()->GetTransformPtr(), b.m_GenericBindings, b.m_AvatarBindings));
    // Holder and Leaf form a separate two-level hierarchy whose only child has no children, the
    // case a worker can handle. The character's bindings are merely passed along.
    GameObject* holder = CreateGameObjectWithHideFlags("Holder", true, 0, "Transform", nullptr);
    GameObject* leaf = CreateGameObjectWithHideFlags("Leaf", true, 0, "Transform", nullptr);
    Transform& leafTransform = *leaf->GetTransformPtr();
    leafTransform.SetParent(holder->GetTransformPtr());
    leafTransform.SetHasChanged(false);
    EXPECT_TRUE(MarkAnimatorTransformsChanged(*holder->GetTransformPtr(), b.m_GenericBindings, b.m_AvatarBindings));
    EXPECT_TRUE(leafTransform.GetHasChanged());
    // Setting the changed flag is not enough: the cached matrix has to be dropped too, or later
    // reads would return the old placement.
    EXPECT_FALSE(leafTransform.IsMatrixCacheValid());
    // A component that takes the message needs the send.
    std::string error;
    // An Animator on the leaf makes it a receiver of the transform-changed message, and this alone
    // turns the earlier true into false.
    ASSERT_NE(AddComponentByName(*leaf, "Animator", &error), nullptr) << error;
    ASSERT_TRUE(leafTransform.SupportsTransformChangedMessage());
    EXPECT_FALSE(MarkAnimatorTransformsChanged(*holder->GetTransformPtr(), b.m_GenericBindings, b.m_AvatarBindings));
    // Holder was not entered in the fixture's list, so it is destroyed here.
    DestroyObjectHighLevel(holder);
}
