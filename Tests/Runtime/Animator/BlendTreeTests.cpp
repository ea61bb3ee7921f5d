/*
 * Checks how blend trees turn parameters into child weights, first by calling the weight functions
 * directly and then by evaluating whole trees. The helpers copy thresholds or positions into
 * allocator memory, run one weight function and return its result for comparison. Tree puts a root
 * at node 0 with its leaves after it, and the tests attach the blend data and parameter IDs the
 * root needs. Evaluation tests then create an output and a workspace, and some reuse both to show
 * that nothing carries over from an earlier evaluation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Animator/BlendTree.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

using namespace kinemar;

namespace { namespace ORVEX_FILE_ID {

std::vector<float> Thresholds(memory::Allocator& allocator, std::vector<float> thresholds, float x) {
    auto* data = memory::Construct<Blend1dDataConstant>(allocator);
    float* values = memory::ConstructArray<float>(allocator, thresholds.size());
    std::copy(thresholds.begin(), thresholds.end(), values);
    data->m_ChildThresholdArray.Set(values, uint32_t(thresholds.size()));
    // Filled with -1, which no expected weight equals, so a child the function fails to write
    // shows up as a mismatch instead of passing for a weight of 0.
    std::vector<float> weights(thresholds.size(), -1.0f);
    GetThresholdWeights(*data, weights.data(), x);
    return weights;
}

std::vector<float> Sectors(memory::Allocator& allocator, std::vector<Vector2Pair> positions, float x, float y) {
    auto* data = memory::Construct<Blend2dDataConstant>(allocator);
    Vector2Pair* stored = memory::ConstructArray<Vector2Pair>(allocator, positions.size());
    std::copy(positions.begin(), positions.end(), stored);
    data->m_ChildPositionArray.Set(stored, uint32_t(positions.size()));
    std::vector<float> weights(positions.size(), -1.0f);
    GetWeights2dSectors(*data, weights.data(), x, y);
    return weights;
}

void ExpectWeights(const std::vector<float>& weights, const std::vector<float>& expected) {
    // Guards the indexing below. A failure leaves only this helper; the calling test goes on.
    ASSERT_EQ(weights.size(), expected.size());
    for (size_t i = 0; i < weights.size(); ++i) EXPECT_NEAR(weights[i], expected[i], 1e-5f) << i;
}

// The duration acts as a factor on the clip's length and its sign as the direction: -2 on a clip
// of 3 s plays it in reverse and counts as 6 s.
BlendTreeNodeConstant* LeafNode(memory::Allocator& allocator, uint32_t id, float duration) {
    BlendTreeNodeConstant* node = CreateBlendTreeNodeConstant(allocator);
    node->m_ClipID = id;
    node->m_Duration = duration;
    return node;
}

// A root of the given type over leaves 1..n.
BlendTreeConstant* Tree(memory::Allocator& allocator, uint32_t type, std::vector<BlendTreeNodeConstant*> leaves) {
    BlendTreeNodeConstant* root = CreateBlendTreeNodeConstant(allocator);
    root->m_BlendType = type;
    auto* children = memory::ConstructArray<uint32_t>(allocator, leaves.size());
    for (size_t i = 0; i < leaves.size(); ++i) children[i] = uint32_t(i + 1);
    // Must come before the insert below, while leaves.size() still counts the children without the
    // root.
    root->m_ChildIndices.Set(children, uint32_t(leaves.size()));
    // Putting the root in front moves leaf i to node i + 1, which is the index already stored for
    // it in the child list.
    leaves.insert(leaves.begin(), root);
    auto* tree = memory::Construct<BlendTreeConstant>(allocator);
    auto* slots = memory::ConstructArray<OffsetPtr<BlendTreeNodeConstant>>(allocator, leaves.size());
    for (size_t i = 0; i < leaves.size(); ++i) slots[i].Set(leaves[i]);
    tree->m_NodeArray.Set(slots, uint32_t(leaves.size()));
    return tree;
}

// Four children on the axes, each the others' neighbour, with pair factors scaled by the given one
// (1 for data as built).
Blend2dDataConstant* SquareGradientData(memory::Allocator& allocator, float factorScale) {
    const std::vector<Vector2Pair> square = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    auto* data = memory::Construct<Blend2dDataConstant>(allocator);
    const uint32_t n = uint32_t(square.size());
    Vector2Pair* positions = memory::ConstructArray<Vector2Pair>(allocator, n);
    std::copy(square.begin(), square.end(), positions);
    data->m_ChildPositionArray.Set(positions, n);
    Vector2Pair* pairs = memory::ConstructArray<Vector2Pair>(allocator, n * n);
    float* factors = memory::ConstructArray<float>(allocator, n * n);
    auto* lists = memory::ConstructArray<MotionNeighborList>(allocator, n);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t* neighbours = memory::ConstructArray<uint32_t>(allocator, n - 1);
        uint32_t count = 0;
        for (uint32_t j = 0; j < n; ++j) {
            if (j == i) continue;
            // Entry i + j * n holds the vector from child i to child j. The diagonal is skipped,
            // which also keeps a zero length out of the division below.
            pairs[i + j * n] = {square[j].x - square[i].x, square[j].y - square[i].y};
            // One over the squared distance, times the scale. From (1, 0) to (0, 1) the vector is
            // (-1, 1), its squared length 2 and the factor 0.5; to the opposite child at (-1, 0)
            // it is 1 / 4 = 0.25.
            factors[i + j * n] = factorScale / (pairs[i + j * n].x * pairs[i + j * n].x + pairs[i + j * n].y * pairs[i + j * n].y);
            neighbours[count++] = j;
        }
        lists[i].m_NeighborArray.Set(neighbours, count);
    }
    data->m_ChildPairVectorArray.Set(pairs, n * n);
    data->m_ChildPairAvgMagInvArray.Set(factors, n * n);
    data->m_ChildNeighborListArray.Set(lists, n);
    return data;
}

// The centre comes first, then right, up, left and down. The expected weights follow this order,
// and dropping the first entry leaves a ring without a centre.
const std::vector<Vector2Pair> kCross = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(BlendTree, ThresholdsWeighNeighboursAndClampAtTheEnds) {
    memory::ChainedAllocator allocator(4096);
    // 0.25 lies a quarter of the way from threshold 0 to threshold 1, so the first child keeps
    // 0.75. Beyond either end, the end child takes the full weight.
    ExpectWeights(Thresholds(allocator, {0, 1, 2}, 0.25f), {0.75f, 0.25f, 0});
    ExpectWeights(Thresholds(allocator, {0, 1, 2}, -5.0f), {1, 0, 0});
    ExpectWeights(Thresholds(allocator, {0, 1, 2}, 7.0f), {0, 0, 1});
    // Equal neighbours take the end rule rather than dividing by zero.
    for (float x : {0.5f, 1.0f, 1.5f})
        for (float weight : Thresholds(allocator, {0, 1, 1, 2}, x)) EXPECT_TRUE(weight >= 0.0f && weight <= 1.0f) << x;
    // Between the shared threshold 1 and 2 only the second of the two equal children takes part,
    // halved with the child at 2.
    ExpectWeights(Thresholds(allocator, {0, 1, 1, 2}, 1.5f), {0, 0, 0.5f, 0.5f});
}

TEST(BlendTree, AParameterAtThresholdsSharedByChildrenWeighsOneOfThemWhole) {
    memory::ChainedAllocator allocator(4096);
    // Two children at full weight would play both motions over each other, twice as far.
    ExpectWeights(Thresholds(allocator, {0, 1, 1, 2}, 1.0f), {0, 0, 1, 0});
    // In each of these cases the last of the children sharing a threshold takes the weight,
    // whether the parameter sits on it, below the range or above it.
    ExpectWeights(Thresholds(allocator, {1, 1, 1}, 1.0f), {0, 0, 1});
    ExpectWeights(Thresholds(allocator, {0, 0, 1}, -3.0f), {0, 1, 0});
    ExpectWeights(Thresholds(allocator, {0, 1, 1}, 4.0f), {0, 0, 1});
}

TEST(BlendTree, DirectionSectorsWeighTheTwoNeighbouringDirectionsAndTheCentre) {
    memory::ChainedAllocator allocator(4096);
    // (0.5, 0.5) is half of (1, 0) plus half of (0, 1), which leaves nothing for the centre. At
    // (2, 0) the weight stops at 1 instead of growing with the distance.
    ExpectWeights(Sectors(allocator, kCross, 0.5f, 0.5f), {0, 0.5f, 0.5f, 0, 0});
    ExpectWeights(Sectors(allocator, kCross, 2.0f, 0.0f), {0, 1, 0, 0, 0});
    const std::vector<Vector2Pair> ring(kCross.begin() + 1, kCross.end());
    // With no child at the centre, the origin is shared evenly by the four directions.
    ExpectWeights(Sectors(allocator, ring, 0.0f, 0.0f), {0.25f, 0.25f, 0.25f, 0.25f});
    // Two children at the centre weigh every child 0, even away from the origin. A single centre
    // child takes everything at the origin, as the next case shows.
    ExpectWeights(Sectors(allocator, {{0, 0}, {0, 0}, {1, 0}}, 0.5f, 0.5f), {0, 0, 0});
    ExpectWeights(Sectors(allocator, kCross, 0.0f, 0.0f), {1, 0, 0, 0, 0});
}

TEST(BlendTree, DirectionSectorsBetweenOppositeDirectionsWeighAlongTheirLine) {
    memory::ChainedAllocator allocator(4096);
    // Left and right of a centre: the two sides' triangle is flat, and solving it divided by zero.
    const std::vector<Vector2Pair> line = {{0, 0}, {1, 0}, {-1, 0}};
    // Only the part along the line counts. The y of 0.5 drops out, and x lies halfway between the
    // centre and (1, 0).
    ExpectWeights(Sectors(allocator, line, 0.5f, 0.5f), {0.5f, 0.5f, 0});
    // x reaches a quarter of the way to (-1, 0), so that child gets 0.25 and the centre the other
    // 0.75.
    ExpectWeights(Sectors(allocator, line, -0.25f, -1.0f), {0.75f, 0, 0.25f});
    ExpectWeights(Sectors(allocator, line, 0.0f, 0.5f), {1, 0, 0});
    ExpectWeights(Sectors(allocator, line, 3.0f, 1.0f), {0, 1, 0});
    // x = 1 is halfway to (2, 0), worth 0.5. The other half would belong to a centre child; as
    // there is none, the two children split it, giving 0.5 + 0.25 and 0.25.
    ExpectWeights(Sectors(allocator, {{2, 0}, {-1, 0}}, 1.0f, 1.0f), {0.75f, 0.25f});
}

TEST(BlendTree, LeavesListInNodeOrderWithReverseFlagsAndTheirWeightedDuration) {
    memory::ChainedAllocator allocator(4096);
    BlendTreeConstant* tree = Tree(allocator, kBlend1d, {LeafNode(allocator, 10, 1.0f), LeafNode(allocator, 11, -2.0f), LeafNode(allocator, 12, 1.0f)});
    auto* thresholds = memory::Construct<Blend1dDataConstant>(allocator);
    float* values = memory::ConstructArray<float>(allocator, 3);
    values[0] = 0, values[1] = 1, values[2] = 2;
    thresholds->m_ChildThresholdArray.Set(values, 3);
    tree->m_NodeArray[0]->m_Blend1dData.Set(thresholds);
    tree->m_NodeArray[0]->m_BlendEventID = NameHash("Speed");
    ValueArrayConstant* description = OrvexTest::MakeValues(allocator, {{"Speed", kFloatType}});
    ValueArray* parameters = CreateValueArray(*description, allocator);
    // Halfway between thresholds 0 and 1, so leaves 10 and 11 weigh 0.5 each and leaf 12 nothing.
    parameters->m_FloatValues[0] = 0.5f;
    ClipMuscleConstant clips[3];
    clips[1].m_StopTime = 3.0f;
    const ClipSetClip slots[3] = {{&clips[0]}, {&clips[1]}, {&clips[2]}};
    const ClipSet set{3, slots};
    BlendTreeOutput* output = CreateBlendTreeOutput(CountMaxWeightedLeaves(*tree), allocator);
    BlendTreeWorkspace* workspace = CreateBlendTreeWorkspace(tree->m_NodeArray.m_Count, allocator);
    const BlendTreeInput input{description, parameters};
    EvaluateBlendTree(*tree, input, *output, *workspace, &set, 0);
    // Room for two leaves although the tree has three, because a one-dimensional blend weighs at
    // most two neighbours.
    ASSERT_EQ(output->m_Capacity, 2u);
    EXPECT_EQ(output->m_Leaves[0].m_ID, 10u);
    EXPECT_FALSE(output->m_Leaves[0].m_Reverse);
    EXPECT_EQ(output->m_Leaves[1].m_ID, 11u);
    EXPECT_TRUE(output->m_Leaves[1].m_Reverse);
    // 1 s x 0.5 + |3 s x -2| x 0.5.
    EXPECT_NEAR(output->m_Duration, 3.5f, 1e-5f);
    // GetLeafCount sizes the buffer for FillLeafIDs. Both cover leaf 12 too, which had no weight
    // and is missing from the evaluated list.
    std::vector<uint32_t> ids(GetLeafCount(*tree));
    FillLeafIDs(*tree, ids.data());
    EXPECT_EQ(ids, (std::vector<uint32_t>{10, 11, 12}));

    // Every leaf at weight 0 (two children at the centre): an empty list and a duration of 1.
    BlendTreeConstant* stuck = Tree(allocator, kBlend2dSimpleDirectional, {LeafNode(allocator, 20, 1.0f), LeafNode(allocator, 21, 1.0f)});
    BlendTreeNodeConstant& root = *stuck->m_NodeArray[0];
    root.m_BlendEventID = root.m_BlendEventYID = NameHash("Speed");
    auto* centre = memory::Construct<Blend2dDataConstant>(allocator);
    centre->m_ChildPositionArray.Set(memory::ConstructArray<Vector2Pair>(allocator, 2), 2);
    root.m_Blend2dData.Set(centre);
    // Output and workspace still hold the results for leaves 10 and 11, so the checks below also
    // prove that an evaluation without weights clears the old list and duration.
    EvaluateBlendTree(*stuck, input, *output, *workspace, &set, 0);
    EXPECT_EQ(output->m_Leaves[0].m_ID, kNoID);
    EXPECT_EQ(output->m_Duration, 1.0f);
}

TEST(BlendTree, ANodeWithoutItsParameterOrOfAnUnknownKindWeighsTheSameWhateverRanBefore) {
    memory::ChainedAllocator allocator(4096);
    // Builds a root with thresholds 0 and 1 over leaves 1 and 2. The threshold data is attached
    // whatever the type, so an unknown type is the only thing odd about the second tree below.
    auto tree = [&](uint32_t type, uint32_t parameter) {
        BlendTreeConstant* made = Tree(allocator, type, {LeafNode(allocator, 1, 1.0f), LeafNode(allocator, 2, 1.0f)});
        BlendTreeNodeConstant& root = *made->m_NodeArray[0];
        root.m_BlendEventID = root.m_BlendEventYID = parameter;
        auto* thresholds = memory::Construct<Blend1dDataConstant>(allocator);
        float* values = memory::ConstructArray<float>(allocator, 2);
        values[0] = 0, values[1] = 1;
        thresholds->m_ChildThresholdArray.Set(values, 2);
        root.m_Blend1dData.Set(thresholds);
        return made;
    };
    ValueArrayConstant* description = OrvexTest::MakeValues(allocator, {{"Speed", kFloatType}});
    ValueArray* parameters = CreateValueArray(*description, allocator);
    parameters->m_FloatValues[0] = 0.75f;
    const BlendTreeInput input{description, parameters};
    BlendTreeOutput* output = CreateBlendTreeOutput(2, allocator);
    auto weights = [&](BlendTreeConstant* evaluated, BlendTreeWorkspace* workspace) {
        EvaluateBlendTree(*evaluated, input, *output, *workspace, nullptr, 0);
        std::vector<float> listed;
        // A list shorter than the capacity ends at kNoID, while a full list has no end mark, so
        // both limits are tested.
        for (uint32_t e = 0; e < output->m_Capacity && output->m_Leaves[e].m_ID != kNoID; ++e) listed.push_back(output->m_Leaves[e].m_Weight);
        return listed;
    };
    // A missing parameter reads as a parameter never set, 0; a kind of blend not known weighs nothing.
    for (BlendTreeConstant* odd : {tree(kBlend1d, NameHash("Missing")), tree(7, NameHash("Speed"))}) {
        BlendTreeWorkspace* fresh = CreateBlendTreeWorkspace(3, allocator);
        const std::vector<float> alone = weights(odd, fresh);
        BlendTreeWorkspace* used = CreateBlendTreeWorkspace(3, allocator);
        // Leaves the weights for 0.75, which are 0.25 and 0.75, behind in the workspace. If
        // evaluating the odd tree failed to write its own, these would show and differ from the
        // run in a fresh workspace.
        weights(tree(kBlend1d, NameHash("Speed")), used);
        EXPECT_EQ(weights(odd, used), alone);
    }
    BlendTreeWorkspace* workspace = CreateBlendTreeWorkspace(3, allocator);
    // Read as 0, the parameter sits exactly on the first threshold, so leaf 1 takes all the weight
    // and is the only one listed.
    EXPECT_EQ(weights(tree(kBlend1d, NameHash("Missing")), workspace), std::vector<float>{1.0f});
    EXPECT_TRUE(weights(tree(7, NameHash("Speed")), workspace).empty());
}

TEST(BlendTree, TheMostWeightedLeavesAreTwoNeighboursInOneDimensionAndAllInTwo) {
    memory::ChainedAllocator allocator(4096);
    std::vector<BlendTreeNodeConstant*> leaves;
    for (uint32_t i = 0; i < 5; ++i) leaves.push_back(LeafNode(allocator, i, 1.0f));
    EXPECT_EQ(CountMaxWeightedLeaves(*Tree(allocator, kBlend1d, leaves)), 2u);
    std::vector<BlendTreeNodeConstant*> more;
    for (uint32_t i = 0; i < 5; ++i) more.push_back(LeafNode(allocator, i, 1.0f));
    EXPECT_EQ(CountMaxWeightedLeaves(*Tree(allocator, kBlend2dSimpleDirectional, more)), 5u);
    // A tree without nodes has no root to start from and must count as 0.
    EXPECT_EQ(CountMaxWeightedLeaves(BlendTreeConstant()), 0u);
}

TEST(BlendTree, ATreeAsDeepAsAFileMayHoldIsCountedWithoutRunningOutOfStack) {
    // A chain of one-child blend nodes down to one leaf, as a controller file may hold.
    constexpr uint32_t kDepth = 400000;
    memory::ChainedAllocator allocator(1u << 24);
    // One threshold object serves every blend node in the chain, since each has a single child and
    // needs a single threshold.
    auto* threshold = memory::Construct<Blend1dDataConstant>(allocator);
    threshold->m_ChildThresholdArray.Set(memory::ConstructArray<float>(allocator, 1), 1);
    auto* slots = memory::ConstructArray<OffsetPtr<BlendTreeNodeConstant>>(allocator, kDepth);
    for (uint32_t i = 0; i < kDepth; ++i) {
        // Node i has node i + 1 as its only child, and the last one, 399999, is the leaf. Walking
        // this with one call per level would nest 400000 calls.
        BlendTreeNodeConstant* node = i + 1 < kDepth ? CreateBlendTreeNodeConstant(allocator) : LeafNode(allocator, 7, 1.0f);
        if (i + 1 < kDepth) {
            uint32_t* child = memory::ConstructArray<uint32_t>(allocator, 1);
            *child = i + 1;
            node->m_ChildIndices.Set(child, 1);
            node->m_Blend1dData.Set(threshold);
        }
        slots[i].Set(node);
    }
    auto* tree = memory::Construct<BlendTreeConstant>(allocator);
    tree->m_NodeArray.Set(slots, kDepth);
    // Depth adds nothing to the count: each blend node passes on what its one child has, down to
    // the single leaf.
    EXPECT_EQ(CountMaxWeightedLeaves(*tree), 1u);
}

TEST(BlendTree, GradientMethodsGiveAPositionOnAChildAllItsWeight) {
    memory::ChainedAllocator allocator(4096);
    Blend2dDataConstant* data = SquareGradientData(allocator, 1.0f);
    const uint32_t n = data->m_ChildPositionArray.m_Count;
    std::vector<float> weights(n);
    std::vector<Vector2Pair> points(n);
    // (0, 1) is exactly the position of child 1, so the other three must get nothing.
    GetWeights2dCartesianGradient(*data, weights.data(), nullptr, points.data(), 0.0f, 1.0f);
    ExpectWeights(weights, {0, 1, 0, 0});
    // Each child lies at distance 1 from the origin. The data only points at this local array, so
    // it has to outlive the polar call.
    float magnitudes[4] = {1, 1, 1, 1};
    data->m_ChildMagnitudeArray.Set(magnitudes, n);
    GetWeights2dPolarGradient(*data, weights.data(), nullptr, points.data(), -1.0f, 0.0f);
    // The polar result is held to less than an exact split: the child at (-1, 0), where the
    // position lies, must outweigh the opposite one, and the weights must add up to 1.
    EXPECT_GT(weights[2], weights[0]);
    float sum = 0.0f;
    for (float weight : weights) sum += weight;
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
}

TEST(BlendTree, ACartesianGradientThatWeighsEveryChildNothingSharesTheBlendEvenly) {
    memory::ChainedAllocator allocator(4096);
    // Pair factors ten times too large leave every child outside its neighbours' reach.
    Blend2dDataConstant* data = SquareGradientData(allocator, 10.0f);
    std::vector<float> weights(4);
    std::vector<Vector2Pair> points(4);
    // From (1, 0) the position is offset by (-0.5, 0.5). Its dot product with the pair vector (-1,
    // 1) is 1, which the enlarged factor 5 turns into 5, far past the 1 at which a child's weight
    // runs out; the normal factor would give 0.5.
    GetWeights2dCartesianGradient(*data, weights.data(), nullptr, points.data(), 0.5f, 0.5f);
    // Weights that add up to 0 cannot be normalised by their sum, so each of the four children
    // gets a quarter.
    ExpectWeights(weights, {0.25f, 0.25f, 0.25f, 0.25f});
}
