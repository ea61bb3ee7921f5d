/*
 * Checks how the records an Animator works with are sized, initialised and freed. AddNode,
 * MakeTree and MakeMachine turn small TreeNode literals into blend trees and state machines, and
 * Avatars and Controller add the rigs and layers the create calls take. In the tests that look for
 * leaks, the records under test go through a CountingAllocator, whose live count must be back at
 * zero after the matching destroy calls. Constants that are not freed one by one come from a
 * ChainedAllocator declared ahead of them, so that it outlives their use.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Runtime/Animator/AnimatorMemory.h"
#include "Runtime/Animator/BlendTree.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

using namespace kinemar;

namespace { namespace ORVEX_FILE_ID {

// The Animator's allocator, counting what is live and checking each block's alignment.
class CountingAllocator final : public memory::Allocator {
public:
    void* Allocate(size_t size, size_t alignment) override {
        void* block = m_Engine.Allocate(size, alignment);
        // Checked on each allocation, so a misaligned block is reported in whichever test asked
        // for it, even if that test never looks at alignment.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignment, 0u);
        ++live;
        return block;
    }
    void Deallocate(void* pointer) override {
        // Counts down without looking at the pointer. A null passed on to here would take live to
        // -1, so the zero checks also show that destroying null records does not reach the
        // allocator.
        --live;
        m_Engine.Deallocate(pointer);
    }
    // Blocks handed out and not yet given back. It is signed so that one release too many shows as
    // a negative number instead of wrapping.
    int live = 0;

private:
    memory::KinemarAllocator m_Engine{kMemAnimation};
};

// A tree node: a leaf, or a blend of the given type over children.
struct TreeNode {
    // Read for nodes with children; AddNode never looks at the type of a leaf.
    uint32_t type = kBlend1d;
    std::vector<TreeNode> children;
};
const TreeNode kLeaf{};

// Appends the node and its subtree to nodes in pre-order and returns the node's index. Clip
// numbers go to the leaves from left to right through the shared counter. For a root over a leaf
// and a blend of three leaves, the root is 0 with children 1 and 2, the inner leaves are 3, 4 and
// 5, and the clips 0 to 3 fall to nodes 1, 3, 4 and 5.
uint32_t AddNode(memory::Allocator& allocator, const TreeNode& node, std::vector<BlendTreeNodeConstant*>& nodes, uint32_t& clip) {
    BlendTreeNodeConstant* record = CreateBlendTreeNodeConstant(allocator);
    // Taken before the push and before the recursion, which both grow nodes; afterwards the size
    // would no longer give this node's place.
    const uint32_t index = uint32_t(nodes.size());
    nodes.push_back(record);
    // Having no children is what makes a leaf, so a kBlend1d node with an empty list builds the
    // same record as kLeaf.
    if (node.children.empty()) {
        record->m_ClipID = clip++;
        return index;
    }
    record->m_BlendType = node.type;
    std::vector<uint32_t> children;
    for (const TreeNode& child : node.children) children.push_back(AddNode(allocator, child, nodes, clip));
    // The record keeps pointing at its child indices after this call returns, so they are copied
    // out of the local vector into memory of the allocator.
    auto* stored = memory::ConstructArray<uint32_t>(allocator, children.size());
    std::copy(children.begin(), children.end(), stored);
    record->m_ChildIndices.Set(stored, uint32_t(children.size()));
    return index;
}

// The root is added first and therefore sits at index 0 of the node array. The local vector holds
// plain pointers while the tree grows; they move into an array of the allocator once the node
// count is known.
BlendTreeConstant* MakeTree(memory::Allocator& allocator, const TreeNode& root) {
    std::vector<BlendTreeNodeConstant*> nodes;
    uint32_t clip = 0;
    AddNode(allocator, root, nodes, clip);
    auto* tree = memory::Construct<BlendTreeConstant>(allocator);
    auto* slots = memory::ConstructArray<OffsetPtr<BlendTreeNodeConstant>>(allocator, nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) slots[i].Set(nodes[i]);
    tree->m_NodeArray.Set(slots, uint32_t(nodes.size()));
    return tree;
}

// A state machine of one state per tree (motion sets as given, each with the same tree).
StateMachineConstant* MakeMachine(memory::Allocator& allocator, std::vector<BlendTreeConstant*> trees, uint32_t motionSets = 1) {
    std::vector<StateConstant*> states;
    for (BlendTreeConstant* tree : trees) {
        // The same tree pointer is repeated for each motion set, so the sets differ in their leaf
        // numbering and not in their content.
        std::vector<BlendTreeConstant*> sets(motionSets, tree);
        states.push_back(CreateStateConstant(nullptr, 0, 1.0f, false, false, 0.0f, sets.data(), motionSets, uint32_t(states.size()), 0, 0,
                                             true, allocator));
    }
    return CreateStateMachineConstant(states.data(), uint32_t(states.size()), 0, nullptr, 0, motionSets, allocator);
}

// Four rigs over one shared skeleton of a single node, differing in which parts are set: a human
// with an avatar skeleton, a root motion bone with its skeleton, an avatar skeleton alone, and a
// human without an avatar skeleton. The tests read from these differences which optional records
// must exist.
struct Avatars {
    explicit Avatars(memory::Allocator& allocator) {
        auto* nodes = memory::ConstructArray<Node>(allocator, 1);
        auto* ids = memory::ConstructArray<uint32_t>(allocator, 1);
        skeleton = memory::Construct<Skeleton>(allocator);
        skeleton->m_Node.Set(nodes, 1);
        skeleton->m_ID.Set(ids, 1);
        human = memory::Construct<Human>(allocator);
        human->m_Skeleton.Set(skeleton);
        humanoid = memory::Construct<AvatarConstant>(allocator);
        humanoid->m_Human.Set(human);
        humanoid->m_AvatarSkeleton.Set(skeleton);
        rootMotion = memory::Construct<AvatarConstant>(allocator);
        // Index 0 is the one node of the skeleton. The other avatars keep the index they were
        // constructed with.
        rootMotion->m_RootMotionBoneIndex = 0;
        rootMotion->m_AvatarSkeleton.Set(skeleton);
        rootMotion->m_RootMotionSkeleton.Set(skeleton);
        plain = memory::Construct<AvatarConstant>(allocator);
        plain->m_AvatarSkeleton.Set(skeleton);
        skeletonlessHuman = memory::Construct<AvatarConstant>(allocator);
        skeletonlessHuman->m_Human.Set(human);
    }
    Skeleton* skeleton;
    Human* human;
    AvatarConstant* humanoid;
    AvatarConstant* rootMotion;
    AvatarConstant* plain;
    AvatarConstant* skeletonlessHuman;
};

// A controller of two layers over one state machine, with one state per tree given. An empty tree
// list gives a machine without states.
struct Controller {
    Controller(memory::Allocator& allocator, std::vector<BlendTreeConstant*> trees, std::initializer_list<OrvexTest::NamedValue> parameters) {
        machine = MakeMachine(allocator, std::move(trees));
        layer = CreateLayerConstant(0, 0, allocator);
        // A weight that is neither 0 nor 1, so a test can tell that it was copied from the layer
        // and not left at a plain default.
        layer->m_DefaultWeight = 0.75f;
        values = OrvexTest::MakeValues(allocator, parameters);
        // Handed to the create calls as a separate argument; it is not part of the controller
        // constant, which is built from values.
        animated = OrvexTest::MakeValues(allocator, {{"Speed", kFloatType}, {"Hips", kPositionType}});
        // Both entries are the same record, so the two layers share the state machine, the motion
        // set and the default weight.
        LayerConstant* layers[] = {layer, layer};
        constant = CreateControllerConstantFromParts(2, layers, 1, &machine, values, nullptr, allocator);
    }
    StateMachineConstant* machine;
    LayerConstant* layer;
    ValueArrayConstant* values;
    ValueArrayConstant* animated;
    ControllerConstant* constant;
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

// A 1D blend weighs at most two neighbouring children at once, while the 2D blend may weigh all of
// its children. So three leaves count 2 in 1D and 3 in 2D, and the nested tree counts its single
// leaf plus the three of the 2D child, which makes 4.
TEST(AnimatorMemory, SlotCountsAreTwiceTheLargestSimultaneousLeafCount) {
    memory::ChainedAllocator allocator(4096);
    const TreeNode oneD{kBlend1d, {kLeaf, kLeaf, kLeaf}};
    const TreeNode twoD{kBlend2dSimpleDirectional, {kLeaf, kLeaf, kLeaf}};
    const TreeNode nested{kBlend1d, {kLeaf, twoD}};
    EXPECT_EQ(GetSimultaneousLeafCount(*MakeTree(allocator, oneD)), 2u);
    EXPECT_EQ(GetSimultaneousLeafCount(*MakeTree(allocator, twoD)), 3u);
    EXPECT_EQ(GetSimultaneousLeafCount(*MakeTree(allocator, nested)), 4u);

    struct Case {
        std::vector<BlendTreeConstant*> trees;
        uint32_t slots;
    };
    // The slots are twice the largest count among the states, not twice their sum: trees of 2 and
    // 3 give 6, not 10. The count is at least one, so a machine without states still gets 2 slots.
    const Case cases[] = {
        {{}, 2},
        {{MakeTree(allocator, kLeaf)}, 2},
        {{MakeTree(allocator, TreeNode{kBlend1d, {}})}, 2},
        {{MakeTree(allocator, oneD)}, 4},
        {{MakeTree(allocator, oneD), MakeTree(allocator, twoD)}, 6},
        {{MakeTree(allocator, nested)}, 8},
    };
    for (const Case& c : cases) {
        StateMachineConstant* machine = MakeMachine(allocator, c.trees);
        LayerConstant* layer = CreateLayerConstant(0, 0, allocator);
        ControllerConstant* controller = CreateControllerConstantFromParts(1, &layer, 1, &machine, nullptr, nullptr, allocator);
        EXPECT_EQ(GetLeafSlotCount(*controller), c.slots) << c.trees.size();
    }
}

TEST(AnimatorMemory, LeavesOfASecondLayerAreNumberedAfterTheFirst) {
    memory::ChainedAllocator allocator(4096);
    // Two states with three leaves and one leaf, each in two motion sets. The second layer below
    // differs from the first by picking motion set 1.
    StateMachineConstant* machine =
        MakeMachine(allocator, {MakeTree(allocator, TreeNode{kBlend1d, {kLeaf, kLeaf, kLeaf}}), MakeTree(allocator, kLeaf)}, 2);
    LayerConstant* layers[] = {CreateLayerConstant(0, 0, allocator), CreateLayerConstant(0, 1, allocator)};
    ControllerConstant* controller = CreateControllerConstantFromParts(2, layers, 1, &machine, nullptr, nullptr, allocator);
    ASSERT_EQ(controller->m_LayerArray.m_Count, 2u);
    EXPECT_EQ(controller->m_LayerArray[1].Get(), layers[1]);
    const StateConstant& first = *machine->m_StateConstantArray[0];
    const StateConstant& second = *machine->m_StateConstantArray[1];
    // Offsets run through the states of one motion set before the next set starts. Set 0 gives 0
    // to the first state and 3 to the second, four leaves together; set 1 therefore starts at 4,
    // and its second state at 4 + 3 = 7.
    EXPECT_EQ(first.m_LeafInfoArray[0].m_IndexOffset, 0u);
    EXPECT_EQ(second.m_LeafInfoArray[0].m_IndexOffset, 3u);
    EXPECT_EQ(first.m_LeafInfoArray[1].m_IndexOffset, 4u);
    EXPECT_EQ(second.m_LeafInfoArray[1].m_IndexOffset, 7u);
    EXPECT_TRUE(controller->m_Values.IsNull());

    LayerConstant* empty = CreateLayerConstant(kNoStateMachine, 0, allocator);
    EXPECT_TRUE(empty->m_IKPass);
    EXPECT_FALSE(empty->m_SyncedLayerAffectsTiming);
    EXPECT_EQ(empty->m_BodyMask.word0 | empty->m_BodyMask.word1, 0u);
}

TEST(AnimatorMemory, FreshRecordsHoldTheirInitialValues) {
    CountingAllocator allocator;
    AvatarMemory* avatar = CreateAvatarMemory(allocator);
    EXPECT_FLOAT_EQ(avatar->m_PivotWeight, 0.5f);
    EXPECT_TRUE(avatar->m_FirstEval);
    EXPECT_FALSE(avatar->m_SkeletonPoseOutputReady);
    EXPECT_TRUE(avatar->m_ControllerMemory.IsNull());
    EXPECT_EQ(avatar->m_AvatarX.q.w, 1.0f);
    EXPECT_EQ(avatar->m_LeftFootX.s.y, 1.0f);
    DeallocateRecord(avatar, allocator);

    // A count of zero yields null and no block, so nothing has to be released for it.
    EXPECT_EQ(ConstructPlayedClipRecords(allocator, 0, 4), nullptr);
    PlayedClipRecord* played = ConstructPlayedClipRecords(allocator, 3, 4);
    // The last of the three records is looked at, which shows that the initial values reach the
    // end of the array and not just its first element.
    EXPECT_EQ(played[2].m_ClipIndex, -1);
    EXPECT_EQ(played[2].m_LayerIndex, -1);
    DeallocateRecord(played, allocator);

    // A record on the stack, dirtied first, so the zeros read back must come from the construct
    // call and not from fresh memory.
    RootMotionRecord motion;
    motion.m_DX.t.x = 3.0f;
    motion.m_GravityWeight = 1.0f;
    ConstructRootMotionRecord(motion);
    EXPECT_EQ(motion.m_DX.t.x, 0.0f);
    EXPECT_EQ(motion.m_GravityWeight, 0.0f);

    AvatarConstant* fallback = CreateDefaultAvatarConstant(allocator);
    EXPECT_EQ(fallback->m_RootMotionBoneIndex, -1);
    EXPECT_FALSE(fallback->IsHuman());
    EXPECT_EQ(fallback->m_RootMotionBoneX.q.w, 1.0f);
    DestroyDefaultAvatarConstant(fallback, allocator);
    // Releasing null must leave the count alone, which the zero check on the next line would
    // otherwise show.
    DeallocateRecord(nullptr, allocator);
    EXPECT_EQ(allocator.live, 0);
}

TEST(AnimatorMemory, RecordsFollowTheRig) {
    memory::ChainedAllocator constants(4096);
    Avatars avatars(constants);
    Controller controller(constants, {MakeTree(constants, TreeNode{kBlend1d, {kLeaf, kLeaf}})}, {{"Speed", kFloatType}});
    CountingAllocator allocator;

    // What each rig calls for. Motion records follow a human or a root motion bone, and pose
    // records follow a human. The scratch poses are absent for the human without an avatar
    // skeleton, although its motion and pose records exist.
    struct Case {
        const AvatarConstant* avatar;
        bool motion, pose, scratchPoses;
    };
    const Case cases[] = {
        {avatars.humanoid, true, true, true},
        {avatars.rootMotion, true, false, true},
        {avatars.plain, false, false, false},
        {avatars.skeletonlessHuman, true, true, false},
    };
    for (const Case& c : cases) {
        ControllerMemory* memory = CreateControllerMemory(*controller.constant, *c.avatar, *controller.animated, allocator);
        ASSERT_EQ(memory->m_LayerCount, 2u);
        for (uint32_t i = 0; i < 2; ++i) {
            const BlendingState& state = memory->m_InteruptedTransitionsBlendingStateArray[i];
            EXPECT_EQ(!state.m_MotionBlending.IsNull(), c.motion);
            EXPECT_EQ(!state.m_HumanPoseBlending.IsNull(), c.pose);
            EXPECT_FALSE(state.m_DynamicValuesBlending.IsNull());
            EXPECT_EQ(state.m_BlendFactor, 0.0f);
            EXPECT_FLOAT_EQ(memory->m_LayerWeights[i], 0.75f);
        }
        ControllerScratch* scratch =
            CreateControllerScratch(*controller.constant, *c.avatar, GetLeafSlotCount(*controller.constant), *controller.animated, allocator);
        // The tree is a 1D blend of two leaves, so two can play at once and the slots number 2 * 2
        // = 4. The capacity of 8 further down equals these four slots for both layers.
        EXPECT_EQ(scratch->m_LeafSlots->m_Count, 4u);
        EXPECT_EQ(scratch->m_LeafSlots->m_Motions != nullptr, c.motion);
        EXPECT_EQ(scratch->m_LeafSlots->m_Poses != nullptr, c.pose);
        EXPECT_EQ(scratch->m_LayerMotion != nullptr, c.motion);
        EXPECT_EQ(scratch->m_LayerPose != nullptr, c.pose);
        EXPECT_EQ(scratch->m_PlayedClipCapacity, 8u);
        // The controller's one parameter is a float, so there are no trigger flags to hold and the
        // pointer stays null.
        EXPECT_EQ(scratch->m_ConsumedTriggers, nullptr);
        EvaluationScratch* evaluation = CreateEvaluationScratch(*c.avatar, allocator);
        EXPECT_EQ(evaluation->m_HumanLocalPose != nullptr || evaluation->m_RootMotionLocalPose != nullptr, c.scratchPoses);
        EXPECT_EQ(evaluation->m_AdditiveReferencePose != nullptr, c.pose && c.scratchPoses);
        EvaluationOutput* output = CreateEvaluationOutput(*c.avatar, false, allocator);
        EXPECT_EQ(output->m_RootMotion != nullptr, c.motion);
        EXPECT_EQ(output->m_FullHumanPose != nullptr, c.pose);
        EXPECT_EQ(output->m_AvatarSkeletonPose != nullptr, !c.avatar->m_AvatarSkeleton.IsNull());
        DestroyEvaluationOutput(output, allocator);
        DestroyEvaluationScratch(evaluation, allocator);
        DestroyControllerScratch(scratch, allocator);
        DestroyControllerMemory(memory, allocator);
    }

    // The plain avatar has a skeleton, and with false the loop above got a skeleton pose for it.
    // Passing true must leave that pose out.
    EvaluationOutput* direct = CreateEvaluationOutput(*avatars.plain, true, allocator);
    EXPECT_EQ(direct->m_AvatarSkeletonPose, nullptr);
    DestroyEvaluationOutput(direct, allocator);
    EXPECT_EQ(allocator.live, 0);
}

TEST(AnimatorMemory, TriggerFlagsCountBoolsAndTriggersOnly) {
    memory::ChainedAllocator constants(4096);
    Avatars avatars(constants);
    // The float stands between the trigger and the bool, so the parameters that take a flag are
    // not next to each other.
    Controller controller(constants, {}, {{"Jump", kTriggerType}, {"Speed", kFloatType}, {"Grounded", kBoolType}});
    memory::ChainedAllocator allocator(4096);
    ControllerScratch* scratch = CreateControllerScratch(*controller.constant, *avatars.plain, 2, *controller.animated, allocator);
    ASSERT_NE(scratch->m_ConsumedTriggers, nullptr);
    // Bounds what the scratch records took together: the allocator must not have grown past the
    // size it was given.
    EXPECT_LE(allocator.GetCurrentCapacity(), 4096u);
}

// Builds every record the way an Animator binds, then destroys them in the unbinding order;
// nothing may stay allocated, however often it runs.
TEST(AnimatorMemory, CreateDestroyLoopLeaksNothing) {
    memory::ChainedAllocator constants(4096);
    Avatars avatars(constants);
    Controller controller(constants, {MakeTree(constants, TreeNode{kBlend2dSimpleDirectional, {kLeaf, kLeaf, kLeaf}})},
                          {{"Speed", kFloatType}, {"Jump", kTriggerType}});
    ClipSet clips;
    CountingAllocator allocator;
    for (int round = 0; round < 3; ++round) {
        // The null entry stands for an Animator without an avatar: a default avatar constant is
        // then made from the counted allocator, and it has to be released in the same pass.
        for (const AvatarConstant* given : {avatars.humanoid, avatars.rootMotion, static_cast<AvatarConstant*>(nullptr)}) {
            AvatarConstant* fallback = given == nullptr ? CreateDefaultAvatarConstant(allocator) : nullptr;
            const AvatarConstant& avatar = given != nullptr ? *given : *fallback;
            AvatarMemory* avatarMemory = CreateAvatarMemory(allocator);
            EvaluationInput* input = CreateEvaluationInput(allocator);
            EvaluationScratch* scratch = CreateEvaluationScratch(avatar, allocator);
            EvaluationOutput* output = CreateEvaluationOutput(avatar, true, allocator);

            avatarMemory->m_ControllerMemory.Set(CreateControllerMemory(*controller.constant, avatar, *controller.animated, allocator));
            ClipMemories* clipMemories = CreateClipMemories(clips, nullptr, allocator);
            scratch->m_ControllerScratch = CreateControllerScratch(*controller.constant, avatar, GetLeafSlotCount(*controller.constant),
                                                                   *controller.animated, allocator);
            // The values and the input layers have no destroy call of their own below. They must
            // go with the output and the input that hold them, or the live count stays above zero.
            output->m_Values = CreateValueArray(*controller.animated, allocator);
            CreateEvaluationInputLayers(*input, controller.constant->m_LayerArray.m_Count, allocator);
            EXPECT_EQ(input->m_LayerCount, 2u);
            // The tree blends three leaves in 2D, which may all play at once: 2 * 3 = 6.
            EXPECT_EQ(scratch->m_ControllerScratch->m_LeafSlots->m_Count, 6u);

            DestroyClipMemories(clipMemories, allocator);
            // Must come before the evaluation scratch is destroyed, as the pointer is read from
            // it. For the same reason the controller memory goes before the avatar memory that
            // refers to it.
            DestroyControllerScratch(scratch->m_ControllerScratch, allocator);
            DestroyEvaluationOutput(output, allocator);
            DestroyEvaluationInput(input, allocator);
            DestroyControllerMemory(avatarMemory->m_ControllerMemory.Get(), allocator);
            DeallocateRecord(avatarMemory, allocator);
            DestroyEvaluationScratch(scratch, allocator);
            DestroyDefaultAvatarConstant(fallback, allocator);
            // Checked at the end of each pass, so a leak is reported with the avatar that caused
            // it and cannot be evened out by a later pass.
            EXPECT_EQ(allocator.live, 0);
        }
    }
    // Unbinding may find parts that were never made, so these destroy calls have to accept null.
    DestroyControllerMemory(nullptr, allocator);
    DestroyControllerScratch(nullptr, allocator);
    DestroyLeafSlots(nullptr, allocator);
    DestroyClipMemories(nullptr, allocator);
}
