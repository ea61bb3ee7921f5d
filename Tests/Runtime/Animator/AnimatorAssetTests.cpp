/*
 * Checks that avatars, animator controllers and clips survive serialisation, that malformed trees
 * are refused on load, and that the built data drives the runtime. The round trips write an asset
 * to bytes, read them into a second object and compare what that object writes in turn. The
 * refusal tests spoil a freshly built tree before writing it, then expect the reading object to
 * hold no tree and the log to name the refusal. The last two tests work on the built objects
 * directly: one follows change notices to bound users, the other evaluates the state machine
 * across a transition.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimatorAssetValidation.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/TableOfStrings.h"
#include "Runtime/Serialize/TransferNameRegistry.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Animator/MuscleClipSampling.h"
#include "Runtime/Animator/StateMachine.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Serialize/TypeTreeWalker.h"
#include "Tools/DataBuilder/AnimatorAssets.h"
#include "Tools/DataBuilder/BuildObjects.h"

using namespace kinemar;

namespace { namespace ORVEX_FILE_ID {

// Copies the temporary serialisation buffer into a std::vector, so that callers can keep the
// bytes, compare them with == and read them into several objects. Writing may change the object:
// an avatar without a tree holds a default one afterwards.
std::vector<uint8_t> Written(Object& object) {
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToBuffer(object, bytes, 0);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void ReadInto(Object& object, const std::vector<uint8_t>& bytes) {
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    buffer.assign(bytes.begin(), bytes.end());
    ReadObjectFromBuffer(object, buffer, 0);
}

// The caller has to pass the class ID that belongs to T; this helper does not compare the two.
template <class T>
T& Fresh(BuildObjects& objects, int classID) {
    return *objects.Make<T>(classID);
}

// Checks that an object reads back into one that writes the same bytes, described by its type tree.
void ExpectRoundTrip(Object& original, Object& copy) {
    // The original is written before its type tree is built, so records that the write fills in
    // are there for both. Comparing bytes also covers fields that no test names, but a field that
    // is never transferred would go unnoticed; tests that care about single values check them on
    // the copy.
    const std::vector<uint8_t> first = Written(original);
    ReadInto(copy, first);
    EXPECT_EQ(Written(copy), first);
    TypeTree tree;
    BuildTypeTree(original, tree, 0);
    EXPECT_TRUE(SerializeTest::TypeTreeMatchesBytes(tree, first.data(), first.size()));
}

// Matches on the words "is refused" alone, so the refusal messages of avatars and controllers must
// both keep them. The rest of the text is free to change.
bool LoggedRefusal(const OrvexTest::LogCapture& log) {
    for (const auto& message : log.Get())
        if (message.message.find("is refused") != std::string::npos) return true;
    return false;
}

// Writes 20 elements under the name of the fixed array in Hand, followed by a marker value. Kept
// reads the same stream through Hand, so the two must list their fields in the same order.
struct Longer {
    StaticVector<int32_t, 20> indices;
    float after = 2.5f;
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(indices, "m_HandBoneIndex");
        transfer.Transfer(after, "after");
    }
};

struct Kept {
    Hand hand;
    float after = 0.0f;
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        hand.Transfer(transfer);
        transfer.Transfer(after, "after");
    }
};

// Writes the table as a plain list of entries, because a std::map could not hold the repeated key
// that the test needs in the stream. Read then loads the same field name into a map.
struct Stored {
    TableOfStringsEntries entries;
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(entries, "m_TOS");
    }
};

struct Read {
    std::map<uint32_t, std::string> table;
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TransferTableOfStrings(transfer, table, "m_TOS");
    }
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(AvatarAsset, BuiltAvatarsRoundTripByteForByteAndGenericRigsAreNotHuman) {
    BuildObjects objects;
    AnimatorAssets assets = MakeAnimatorAssets(objects);
    ASSERT_FALSE(assets.All().empty());
    for (Avatar* avatar : {assets.genericAvatar, assets.humanoidAvatar}) {
        Avatar& copy = Fresh<Avatar>(objects, kClassAvatar);
        ExpectRoundTrip(*avatar, copy);
        ASSERT_NE(copy.GetAvatarConstant(), nullptr);
        // Human only for the humanoid asset: the generic avatar carries a human record too, so the
        // mere presence of m_Human cannot be what decides.
        EXPECT_EQ(copy.IsHuman(), avatar == assets.humanoidAvatar);
        EXPECT_EQ(copy.GetTOS(), avatar->GetTOS());
        // The stream carries every record.
        const AvatarConstant& tree = *copy.GetAvatarConstant();
        EXPECT_FALSE(tree.m_Human.IsNull());
        EXPECT_FALSE(tree.m_Human->m_Skeleton.IsNull());
        EXPECT_FALSE(tree.m_RootMotionSkeletonPose.IsNull());
        // The recorded size reserves one block that holds the whole tree.
        EXPECT_EQ(copy.GetAllocator().GetBlockCount(), 1u);
        // 4096 is the capacity seen when a tree is read without a recorded size. Any other
        // capacity, together with the single block, shows that the block was made to the size in
        // the stream.
        EXPECT_NE(copy.GetAllocator().GetCurrentCapacity(), 4096u);
    }
    Avatar& generic = Fresh<Avatar>(objects, kClassAvatar);
    ReadInto(generic, Written(*assets.genericAvatar));
    EXPECT_EQ(generic.GetAvatarConstant()->m_RootMotionBoneIndex, 2);
    // The human record of a generic rig exists but its skeleton has no nodes. Code that walks it
    // must accept a count of 0 rather than expect a null pointer.
    EXPECT_EQ(generic.GetAvatarConstant()->m_Human->m_Skeleton->GetNodeCount(), 0u);
}

TEST(AvatarAsset, WritingAnAvatarWithoutATreeWritesAndKeepsACompleteDefaultTree) {
    BuildObjects objects;
    Avatar& empty = Fresh<Avatar>(objects, kClassAvatar);
    EXPECT_EQ(empty.GetAvatarConstant(), nullptr);
    Avatar& copy = Fresh<Avatar>(objects, kClassAvatar);
    ExpectRoundTrip(empty, copy);
    // Both objects are checked because the write itself creates the tree: empty held none before
    // ExpectRoundTrip and must hold the same complete defaults as the copy afterwards.
    for (Avatar* avatar : {&empty, &copy}) {
        const AvatarConstant* tree = avatar->GetAvatarConstant();
        ASSERT_NE(tree, nullptr);
        EXPECT_FALSE(tree->m_AvatarSkeleton.IsNull());
        EXPECT_FALSE(tree->m_Human->m_LeftHand.IsNull());
        EXPECT_EQ(tree->m_AvatarSkeleton->GetNodeCount(), 0u);
        // Bone indices default to -1, meaning no bone. A default of 0 would name the first node,
        // which an empty skeleton does not have.
        EXPECT_EQ(tree->m_RootMotionBoneIndex, -1);
        EXPECT_EQ(tree->m_Human->m_HumanBoneIndex.elements[23], -1);
        EXPECT_FALSE(avatar->IsHuman());
    }
    // Stored without a size, the tree reads into ordinary blocks.
    EXPECT_EQ(copy.GetAllocator().GetCurrentCapacity(), 4096u);
}

TEST(AvatarAsset, AFixedArrayKeepsItsCapacityAndConsumesTheRestOfTheStream) {
    Longer longer;
    // Each element holds its own index, so element 14 reading back as 14 shows that the kept part
    // is neither shifted nor reordered.
    for (int i = 0; i < 20; ++i) longer.indices.elements[size_t(i)] = i;
    Kept kept;
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(longer);
    EXPECT_FALSE(SerializeTest::ReadFromBytes(kept, bytes).corrupt);
    EXPECT_EQ(kept.hand.m_HandBoneIndex.elements[14], 14);
    // The marker follows the array in the stream. If the surplus elements were left unread, this
    // field would take the bits of one of them instead of 2.5.
    EXPECT_EQ(kept.after, 2.5f);
}

TEST(AvatarAsset, RepeatedNameKeysKeepTheFirstAndTheOldFieldNamesAreRegistered) {
    Stored stored;
    // The keys arrive as 5, 5, 2. The first 5 stores "Hips", the second is dropped instead of
    // overwriting it with "Other", and the map then sorts 2 before 5.
    stored.entries.push_back({5u, "Hips"});
    stored.entries.push_back({5u, "Other"});
    stored.entries.push_back({2u, "Root"});
    Read read;
    SerializeTest::ReadFromBytes(read, SerializeTest::WriteToBytes(stored));
    EXPECT_EQ(read.table, (std::map<uint32_t, std::string>{{2u, "Root"}, {5u, "Hips"}}));

    // The registry is asked by type name and present field name and answers with the earlier
    // names. Renaming one of these fields again means its entry has to follow.
    EXPECT_EQ(GetRenamedFieldOldNames("AvatarConstant", "m_AvatarSkeleton"), std::vector<std::string>{"m_Skeleton"});
    EXPECT_EQ(GetRenamedFieldOldNames("AvatarConstant", "m_AvatarSkeletonPose"), std::vector<std::string>{"m_SkeletonPose"});
    EXPECT_EQ(GetRenamedFieldOldNames("ControllerConstant", "m_LayerArray"), std::vector<std::string>{"m_HumanLayerArray"});
    EXPECT_EQ(GetRenamedFieldOldNames("StateConstant", "m_PathID"), std::vector<std::string>{"m_ID"});
}

TEST(AvatarAsset, ConsistencyMapsHumanNodesToAvatarNodesByIDWithMinusOneForMissing) {
    BuildObjects objects;
    AnimatorAssets assets = MakeAnimatorAssets(objects);
    AvatarConstant& tree = *assets.humanoidAvatar->GetAvatarConstant();
    // A copy, not a view: the array is emptied below and rebuilt by CheckConsistency, and the loop
    // needs the old values to compare with.
    const std::vector<int32_t> built(tree.m_HumanSkeletonIndexArray.begin(), tree.m_HumanSkeletonIndexArray.end());
    // Node 3 now has an ID that no rig node carries, so its entry must turn into -1 while the
    // others come out as they were built.
    tree.m_Human->m_Skeleton->m_ID[3] = NameHash("Nowhere");
    // Emptied so that the entries checked below can only come from CheckConsistency.
    tree.m_HumanSkeletonIndexArray.Set(nullptr, 0);
    assets.humanoidAvatar->CheckConsistency();
    ASSERT_EQ(tree.m_HumanSkeletonIndexArray.m_Count, built.size());
    for (uint32_t i = 0; i < built.size(); ++i) EXPECT_EQ(tree.m_HumanSkeletonIndexArray[i], i == 3 ? -1 : built[i]) << i;
    // Hips are avatar node 1, below the rig's root.
    EXPECT_EQ(built[size_t(tree.m_Human->m_HumanBoneIndex.elements[0])], 1);
}

// A forged avatar whose human and rig skeletons hold 2,000,000 nodes each, without the map between
// them, is mapped at once, each human node to the first rig node of its ID: each human node was
// searched for among all rig nodes, the product of the two counts, which held the load for over
// half an hour.
TEST(AvatarAsset, ConsistencyMapsTwoSkeletonsOfTwoMillionNodesInTime) {
    constexpr uint32_t kNodes = 2000000;
    // Declared before the objects and so destroyed after them, since their skeletons will point
    // into its blocks. The ID arrays take 8,000,000 bytes each, more than the 1,048,576 of a
    // block, and so get blocks of their own size.
    memory::ChainedAllocator allocator{1 << 20};
    BuildObjects objects;
    AnimatorAssets assets = MakeAnimatorAssets(objects);
    AvatarConstant& tree = *assets.humanoidAvatar->GetAvatarConstant();
    for (Skeleton* skeleton : {tree.m_Human->m_Skeleton.Get(), tree.m_AvatarSkeleton.Get()}) {
        Node* nodes = memory::ConstructArray<Node>(allocator, kNodes);
        uint32_t* ids = memory::ConstructArray<uint32_t>(allocator, kNodes);
        // Node 0 has ID 0 in both skeletons and so maps to 0. It keeps its default parent, while
        // the loop hangs each further node directly below it, which keeps the hierarchy flat
        // however many nodes there are.
        ids[0] = 0;
        for (uint32_t i = 1; i < kNodes; ++i) {
            nodes[i].m_ParentId = 0;
            // The rig's IDs are odd, the human's even but for three of the rig's.
            ids[i] = skeleton == tree.m_AvatarSkeleton.Get() ? 2 * i + 1 : 2 * i;
        }
        skeleton->m_Node.Set(nodes, kNodes);
        skeleton->m_ID.Set(ids, kNodes);
    }
    uint32_t* human = tree.m_Human->m_Skeleton->m_ID.begin();
    // Rig node i has ID 2 * i + 1, so 15 belongs to rig node 7 and 7 to rig node 3. Human nodes 5
    // and 6 share 15 and must both map to 7: a match may not use up the rig node. The last human
    // node asks for 7, which the last rig node is given as well, and must get 3, the lower of the
    // two.
    human[5] = 2 * 7 + 1;
    human[6] = 2 * 7 + 1;
    human[kNodes - 1] = 2 * 3 + 1;
    // A second rig node of one ID: the first is taken.
    tree.m_AvatarSkeleton->m_ID[kNodes - 1] = 2 * 3 + 1;
    tree.m_HumanSkeletonIndexArray.Set(nullptr, 0);
    assets.humanoidAvatar->CheckConsistency();
    ASSERT_EQ(tree.m_HumanSkeletonIndexArray.m_Count, kNodes);
    EXPECT_EQ(tree.m_HumanSkeletonIndexArray[5], 7);
    EXPECT_EQ(tree.m_HumanSkeletonIndexArray[6], 7);
    EXPECT_EQ(tree.m_HumanSkeletonIndexArray[kNodes - 1], 3);
    // Human node 4 kept its even ID 8. Past node 0 the rig has only odd IDs, so there is no match.
    EXPECT_EQ(tree.m_HumanSkeletonIndexArray[4], -1);
    EXPECT_EQ(tree.m_HumanSkeletonIndexArray[0], 0);
}

TEST(AvatarAsset, ATreeWhoseIndicesLeaveItsArraysIsRefusedAndLogged) {
    // Pairs a label, printed when an expectation fails, with a function that spoils a tree that is
    // otherwise valid. A new check in the avatar's validation should gain an entry here.
    const std::vector<std::pair<const char*, std::function<void(AvatarConstant&)>>> faults = {
        {"node before its parent", [](AvatarConstant& tree) { tree.m_AvatarSkeleton->m_Node[1].m_ParentId = 3; }},
        {"more IDs than nodes", [](AvatarConstant& tree) { tree.m_AvatarSkeleton->m_Node.m_Count -= 1; }},
        {"axes out of range", [](AvatarConstant& tree) { tree.m_Human->m_Skeleton->m_Node[2].m_AxesId = 40; }},
        {"human bone beyond the skeleton", [](AvatarConstant& tree) { tree.m_Human->m_HumanBoneIndex.elements[4] = 99; }},
        {"a required human bone missing", [](AvatarConstant& tree) { tree.m_Human->m_HumanBoneIndex.elements[1] = -1; }},
        {"node map beyond the rig", [](AvatarConstant& tree) { tree.m_HumanSkeletonIndexArray[0] = 50; }},
        {"root motion bone", [](AvatarConstant& tree) { tree.m_RootMotionBoneIndex = 30; }},
        {"human scale of no number", [](AvatarConstant& tree) { tree.m_Human->m_Scale = std::nanf(""); }},
        {"infinite human scale", [](AvatarConstant& tree) { tree.m_Human->m_Scale = -INFINITY; }},
    };
    for (const auto& [name, spoil] : faults) {
        // Built anew for each fault, so that the damage of one entry cannot cause the refusal
        // expected of the next.
        BuildObjects objects;
        AnimatorAssets assets = MakeAnimatorAssets(objects);
        spoil(*assets.humanoidAvatar->GetAvatarConstant());
        const std::vector<uint8_t> bytes = Written(*assets.humanoidAvatar);
        Avatar& copy = Fresh<Avatar>(objects, kClassAvatar);
        // The capture starts after the spoiled tree has been written, so that only what is logged
        // during the read can satisfy the check below.
        OrvexTest::LogCapture log;
        ReadInto(copy, bytes);
        // A refused tree is dropped as a whole. Users of an avatar must therefore expect a null
        // constant after a load, never a partly usable one.
        EXPECT_EQ(copy.GetAvatarConstant(), nullptr) << name;
        EXPECT_TRUE(LoggedRefusal(log)) << name;
    }
}

TEST(AvatarAsset, ASkeletonDeeperThanAnyRigIsRefused) {
    memory::ChainedAllocator allocator(1u << 16);
    // Builds the deepest skeleton that count nodes allow: node i hangs below node i - 1, and node
    // 0 gets the parent -1, which marks the root.
    auto chain = [&](uint32_t count) {
        auto* skeleton = memory::Construct<Skeleton>(allocator);
        Node* nodes = memory::ConstructArray<Node>(allocator, count);
        for (uint32_t i = 0; i < count; ++i) nodes[i].m_ParentId = int32_t(i) - 1;
        skeleton->m_Node.Set(nodes, count);
        skeleton->m_ID.Set(memory::ConstructArray<uint32_t>(allocator, count), count);
        return skeleton;
    };
    // In a chain of 1025 nodes the last one is 1024 parent links away from the root, and this is
    // still accepted. One more node makes 1025 links and is refused, so the pair pins the limit
    // from both sides.
    EXPECT_EQ(ValidateSkeleton(*chain(1025)), "");
    EXPECT_NE(ValidateSkeleton(*chain(1026)), "");
}

TEST(AnimatorControllerAsset, TheBuiltControllerRoundTripsByteForByteIntoOneReservedBlock) {
    BuildObjects objects;
    AnimatorAssets assets = MakeAnimatorAssets(objects);
    ASSERT_FALSE(assets.All().empty());
    AnimatorController& copy = Fresh<AnimatorController>(objects, kClassAnimatorController);
    ExpectRoundTrip(*assets.controller, copy);
    ASSERT_NE(copy.GetControllerConstant(), nullptr);
    // As with the avatars, the size recorded in the stream lets the whole tree go into one block;
    // a second block would mean that the recorded size is too small for what the read allocates.
    EXPECT_EQ(copy.GetAllocator().GetBlockCount(), 1u);
    EXPECT_EQ(copy.GetTOSString(NameHash("Base Layer.Jump")), "Base Layer.Jump");
    EXPECT_EQ(copy.GetTOSString(12345u), "");
    EXPECT_EQ(copy.GetAnimationClips().size(), assets.clips.size());
    const ControllerConstant& tree = *copy.GetControllerConstant();
    ASSERT_EQ(tree.m_LayerArray.m_Count, 2u);
    // The second layer covers the upper body only, so its mask must come back without the legs. A
    // mask lost on the way and replaced by one covering the full body would fail here.
    EXPECT_FALSE(HumanPoseMaskHasLegs(tree.m_LayerArray[1]->m_BodyMask));
    EXPECT_TRUE(tree.m_LayerArray[1]->m_SyncedLayerAffectsTiming);
    const StateMachineConstant& machine = *tree.m_StateMachineArray[0];
    EXPECT_EQ(machine.m_StateConstantArray.m_Count, 4u);
    EXPECT_EQ(machine.m_StateConstantArray[2]->m_LeafInfoArray[1].m_IndexOffset, 14u);
    // A loaded controller builds its clip bindings, and relinks its clips.
    copy.FinishLoad(0);
    EXPECT_NE(copy.GetClipBindings(), nullptr);
    // One dependency entry for each clip. These links are what carries a clip's change to the
    // controller, and the user test further down relies on them.
    EXPECT_EQ(copy.GetDependencyList().GetEntryCount(), int(assets.clips.size()));
    for (AnimationClip* clip : assets.clips) ExpectRoundTrip(*clip, Fresh<AnimationClip>(objects, kClassAnimationClip));
}

TEST(AnimatorControllerAsset, EmptyRecordsAreWrittenAsDefaultsAndNewRecordsCarryTheirDefaults) {
    BuildObjects objects;
    AnimatorController& empty = Fresh<AnimatorController>(objects, kClassAnimatorController);
    AnimatorController& copy = Fresh<AnimatorController>(objects, kClassAnimatorController);
    ExpectRoundTrip(empty, copy);
    EXPECT_NE(copy.GetControllerConstant(), nullptr);
    EXPECT_EQ(copy.GetAllocator().GetCurrentCapacity(), 4096u);

    // A layer without a mask and a leaf without blend data gain default records when written.
    AnimatorController& sparse = Fresh<AnimatorController>(objects, kClassAnimatorController);
    // The tree is built in the controller's own allocator, so that its records live as long as the
    // controller that points to them.
    memory::ChainedAllocator& allocator = sparse.GetAllocator();
    auto* tree = memory::Construct<ControllerConstant>(allocator);
    auto* layers = memory::ConstructArray<OffsetPtr<LayerConstant>>(allocator, 1);
    layers[0].Set(memory::Construct<LayerConstant>(allocator));
    // The tree has no state machines, so any real index would lie outside the array. This value
    // marks a layer that plays none, and the read has to accept it.
    layers[0]->m_StateMachineIndex = kNoStateMachine;
    tree->m_LayerArray.Set(layers, 1);
    sparse.SetControllerConstant(tree, 0);
    AnimatorController& back = Fresh<AnimatorController>(objects, kClassAnimatorController);
    ReadInto(back, Written(sparse));
    // The mask is checked on the source tree first: the write adds the default record to the tree
    // being written, and the copy merely receives it through the stream.
    EXPECT_FALSE(tree->m_LayerArray[0]->m_SkeletonMask.IsNull());
    ASSERT_NE(back.GetControllerConstant(), nullptr);
    EXPECT_FALSE(back.GetControllerConstant()->m_LayerArray[0]->m_SkeletonMask.IsNull());
    EXPECT_TRUE(back.GetControllerConstant()->m_LayerArray[0]->m_IKPass);

    EXPECT_EQ(ConditionConstant().m_ConditionMode, 1u);
    EXPECT_TRUE(TransitionConstant().m_Atomic);
    EXPECT_FALSE(TransitionConstant().m_CanTransitionToSelf);
    EXPECT_EQ(StateConstant().m_Speed, 1.0f);
    EXPECT_TRUE(StateConstant().m_IKOnFeet);
    const BlendTreeNodeConstant node;
    // The four IDs are joined with & so that one comparison covers them: the result has all bits
    // set only if each of them does. A single ID defaulting to 0 would make it 0.
    EXPECT_EQ(node.m_BlendEventID & node.m_BlendEventYID & node.m_ClipID & node.m_ClipIndex, 0xFFFFFFFFu);
    EXPECT_EQ(ValueConstant().m_Type, 10u);
}

TEST(AnimatorControllerAsset, ATreeWhoseIndicesLeaveItsArraysIsRefusedAndLogged) {
    // Reaches a state of the first state machine. The entries below that use it capture it by
    // reference, so it has to outlive the list.
    auto state = [](ControllerConstant& tree, uint32_t index) -> StateConstant& {
        return *tree.m_StateMachineArray[0]->m_StateConstantArray[index];
    };
    // Several values sit right on a limit. The first machine has the states 0 to 3, so a
    // destination or default state of 4 is the first one past the end. Entries that lower m_Count
    // only shorten what is written; the elements behind it stay in memory. The floating-point
    // entries cover NaN and infinity in both signs, as a NaN slips through ordinary range
    // comparisons.
    const std::vector<std::pair<const char*, std::function<void(ControllerConstant&)>>> faults = {
        {"blend tree indices and leaf lists of different counts",
         [&](ControllerConstant& tree) { state(tree, 1).m_LeafInfoArray.m_Count = 1; }},
        {"transition destination", [&](ControllerConstant& tree) { state(tree, 1).m_TransitionConstantArray[0]->m_DestinationState = 9; }},
        {"any-state destination",
         [](ControllerConstant& tree) { tree.m_StateMachineArray[0]->m_AnyStateTransitionConstantArray[0]->m_DestinationState = 4; }},
        {"default state", [](ControllerConstant& tree) { tree.m_StateMachineArray[0]->m_DefaultState = 4; }},
        {"blend tree index", [&](ControllerConstant& tree) { state(tree, 2).m_BlendTreeConstantIndexArray[0] = 5; }},
        {"child before its parent",
         [&](ControllerConstant& tree) { state(tree, 1).m_BlendTreeConstantArray[0]->m_NodeArray[0]->m_ChildIndices[0] = 0; }},
        {"a node under two parents",
         [&](ControllerConstant& tree) { state(tree, 1).m_BlendTreeConstantArray[0]->m_NodeArray[0]->m_ChildIndices[1] = 1; }},
        {"thresholds short of the children",
         [&](ControllerConstant& tree) { state(tree, 1).m_BlendTreeConstantArray[0]->m_NodeArray[0]->m_Blend1dData->m_ChildThresholdArray.m_Count = 2; }},
        {"neighbour out of range",
         [&](ControllerConstant& tree) {
             // Neighbour lists hold indices of children of the same blend node, so a bad one is
             // only found by checking each list against that node's children.
             state(tree, 2).m_BlendTreeConstantArray[0]->m_NodeArray[0]->m_Blend2dData->m_ChildNeighborListArray[0].m_NeighborArray[0] = 7;
         }},
        {"parameter index", [](ControllerConstant& tree) { tree.m_Values->m_ValueArray[0].m_Index = 3; }},
        {"layer state machine", [](ControllerConstant& tree) { tree.m_LayerArray[1]->m_StateMachineIndex = 2; }},
        {"more motion sets than layers",
         [](ControllerConstant& tree) {
             tree.m_StateMachineArray[0]->m_StateConstantArray.m_Count = 0;
             // That is 1,073,741,824 motion sets against two layers. The count has to be checked
             // before anything is sized by it.
             tree.m_StateMachineArray[0]->m_MotionSetCount = 0x40000000;
         }},
        {"layer motion set", [](ControllerConstant& tree) { tree.m_LayerArray[1]->m_StateMachineMotionSetIndex = 2; }},
        {"no layer plays the first motion set", [](ControllerConstant& tree) { tree.m_LayerArray[0]->m_StateMachineMotionSetIndex = 1; }},
        {"state speed of no number", [&](ControllerConstant& tree) { state(tree, 0).m_Speed = std::nanf(""); }},
        {"transition duration of no number",
         [&](ControllerConstant& tree) { state(tree, 1).m_TransitionConstantArray[0]->m_TransitionDuration = std::nanf(""); }},
        {"negative transition duration",
         [&](ControllerConstant& tree) { state(tree, 1).m_TransitionConstantArray[0]->m_TransitionDuration = -0.25f; }},
        {"infinite any-state transition duration",
         [](ControllerConstant& tree) { tree.m_StateMachineArray[0]->m_AnyStateTransitionConstantArray[0]->m_TransitionDuration = INFINITY; }},
        {"infinite transition offset",
         [&](ControllerConstant& tree) { state(tree, 1).m_TransitionConstantArray[0]->m_TransitionOffset = INFINITY; }},
        {"infinite any-state transition offset",
         [](ControllerConstant& tree) { tree.m_StateMachineArray[0]->m_AnyStateTransitionConstantArray[0]->m_TransitionOffset = -INFINITY; }},
        {"layer weight of no number", [](ControllerConstant& tree) { tree.m_LayerArray[1]->m_DefaultWeight = std::nanf(""); }},
        {"infinite layer weight", [](ControllerConstant& tree) { tree.m_LayerArray[1]->m_DefaultWeight = INFINITY; }},
        {"infinite leaf duration",
         [&](ControllerConstant& tree) { state(tree, 1).m_BlendTreeConstantArray[0]->m_NodeArray[1]->m_Duration = -INFINITY; }},
        {"leaf cycle offset of no number",
         [&](ControllerConstant& tree) { state(tree, 1).m_BlendTreeConstantArray[0]->m_NodeArray[1]->m_CycleOffset = std::nanf(""); }},
        {"infinite state cycle offset", [&](ControllerConstant& tree) { state(tree, 1).m_CycleOffset = INFINITY; }},
        {"infinite leaf cycle offset",
         [&](ControllerConstant& tree) { state(tree, 1).m_BlendTreeConstantArray[0]->m_NodeArray[1]->m_CycleOffset = -INFINITY; }},
    };
    for (const auto& [name, spoil] : faults) {
        BuildObjects objects;
        AnimatorAssets assets = MakeAnimatorAssets(objects);
        // The spoiled tree is written without complaint. Validation belongs to the read, which is
        // why the refusal is expected of the copy and not of the asset.
        spoil(*assets.controller->GetControllerConstant());
        const std::vector<uint8_t> bytes = Written(*assets.controller);
        AnimatorController& copy = Fresh<AnimatorController>(objects, kClassAnimatorController);
        OrvexTest::LogCapture log;
        ReadInto(copy, bytes);
        EXPECT_EQ(copy.GetControllerConstant(), nullptr) << name;
        EXPECT_TRUE(LoggedRefusal(log)) << name;
        // Finishing the load of a controller without a tree must do no harm, and must leave it
        // without bindings, since there are no layers or states to bind clips for.
        copy.FinishLoad(0);
        EXPECT_EQ(copy.GetClipBindings(), nullptr) << name;
    }
}

TEST(AnimatorAssetUsers, ClipChangesLoadsAndDestructionReachTheBoundUsers) {
    BuildObjects objects;
    AnimatorAssets assets = MakeAnimatorAssets(objects);
    auto& user = Fresh<OrvexTest::AnimatorUserRecorder>(objects, OrvexTest::kClassAnimatorUserRecorder);
    // Done before the user is bound, because it links the controller to its clips. Without those
    // links the clip change below would not reach the controller, and with the user bound earlier
    // its list might hold messages from the load.
    assets.controller->FinishLoad(0);
    user.users.AddUser(assets.controller->GetObjectUsers());
    user.users.AddUser(assets.humanoidAvatar->GetObjectUsers());
    assets.clips[1]->ClipWasModified(false);
    // The whole list is compared, not just its end: one clip change must give exactly one message,
    // and the avatar, which the user is bound to as well, must stay silent.
    EXPECT_EQ(user.received, std::vector<std::string>{"OnDidModifyAnimatorController"});
    assets.humanoidAvatar->FinishLoad(0);
    EXPECT_EQ(user.received.back(), "OnDidModifyAvatar");
    // Cleared so that the messages above cannot satisfy the checks at the end.
    user.received.clear();
    // A clip reference that names another kind of object links nothing.
    assets.controller->SetAnimationClips({PPtr<AnimationClip>(assets.genericAvatar->GetInstanceID())});
    assets.controller->RelinkClipDependencies();
    EXPECT_EQ(assets.controller->GetDependencyList().GetEntryCount(), 0);
    // The pointer in assets dangles from here on and must not be used again.
    Object::DestroySingleObject(assets.controller);
    ASSERT_FALSE(user.received.empty());
    EXPECT_EQ(user.received.front(), "OnDidModifyAnimatorController");
}

TEST(AnimatorAssetUsers, TheBuiltClipsSampleAndTheBuiltStateMachineDrivesItsSyncedMotionSetByTheBlend) {
    BuildObjects objects;
    AnimatorAssets assets = MakeAnimatorAssets(objects);
    memory::KinemarAllocator allocator(kMemAnimation);
    for (AnimationClip* clip : assets.clips) {
        const Clip& curves = clip->GetMuscleClip()->m_Clip.data;
        EXPECT_EQ(ValidateClip(curves), "");
        ClipMemory* memory = CreateClipMemory(curves, 7, allocator);
        ASSERT_NE(memory, nullptr);
        // Curve 5 takes its value from the constant part of the clip, where it is the first entry.
        // The curve index counts through the whole clip, while data[0] counts within the constant
        // part.
        EXPECT_EQ(EvaluateClipCurve(curves, 0.0f, *memory, 5), curves.m_ConstantClip.data[0]);
        DestroyClipMemory(memory, allocator);
    }
    const ControllerConstant& controller = *assets.controller->GetControllerConstant();
    const StateMachineConstant& machine = *controller.m_StateMachineArray[0];
    // The array takes its shape from the parameter records and its contents from the default
    // values, so both calls are needed before the first evaluation.
    ValueArray* parameters = CreateValueArray(*controller.m_Values, allocator);
    CopyValueArray(*controller.m_DefaultValues, *parameters);
    StateMachineMemory* memory = CreateStateMachineMemory(machine, allocator);
    StateMachineWorkspace* workspace = CreateStateMachineWorkspace(machine, 5, allocator);
    // The creating function is not given the parameter records, so they are attached here, before
    // the first evaluation. The workspace only borrows them; they stay with the controller.
    workspace->m_Values = controller.m_Values.Get();
    StateMachineOutput* output = CreateStateMachineOutput(machine, 5, allocator);
    const float timing[] = {1.0f, 0.5f};
    GotoStateRequest request;
    // The input holds a pointer to the parameters, so the change to m_FloatValues[0] below reaches
    // the second evaluation without a new input.
    const StateMachineInput input{0.05f, parameters, timing, &request};
    EvaluateStateMachine(machine, input, *output, *memory, *workspace, nullptr);
    // Idle drives only the base motion set.
    EXPECT_EQ(memory->m_MotionSetAutoWeightArray[0], 1.0f);
    EXPECT_EQ(memory->m_MotionSetAutoWeightArray[1], 0.0f);
    // With 1.5 the first float parameter meets the condition for leaving Idle. The same memory is
    // passed again, as it holds the current state between evaluations, and state 1 becomes the
    // next one.
    parameters->m_FloatValues[0] = 1.5f;
    EvaluateStateMachine(machine, input, *output, *memory, *workspace, nullptr);
    ASSERT_TRUE(memory->m_InTransition);
    EXPECT_EQ(memory->m_NextStateIndex, 1u);
    EXPECT_GT(output->m_BlendFactor, 0.0f);
    // Idle gives the second motion set a weight of 0 and the next state gives it 1, so the blend
    // is 0 * (1 - b) + 1 * b = b. With a blend factor of 0.2, for example, the weight is 0.2.
    EXPECT_EQ(memory->m_MotionSetAutoWeightArray[1], output->m_BlendFactor);
    // Between walk and run, and the upper body's cartesian blend.
    EXPECT_EQ(output->m_Next.m_MotionSets[0].m_Count, 2u);
    EXPECT_GE(output->m_Next.m_MotionSets[1].m_Count, 1u);
    // Each block goes back through its matching function and to the allocator it came from. The
    // controller's own records are not freed here, as the assets still hold them.
    DestroyStateMachineOutput(output, allocator);
    DestroyStateMachineWorkspace(workspace, allocator);
    DestroyStateMachineMemory(memory, allocator);
    DestroyValueArray(parameters, allocator);
}
