/*
 * Turns controller parameters into a list of weighted clip leaves and a blended duration.
 * EvaluateBlendTree goes through the node array once from the root, has GetChildWeights pick the
 * weighing function for each node's blend type, and multiplies the results down to the leaves. The
 * weighing functions read thresholds, positions and pair tables prepared in the constant data, and
 * use the workspace as scratch, so one workspace cannot serve two evaluations at once. The other
 * functions size, create and free the structures that an evaluation needs.
 */
#include "Runtime/Animator/BlendTree.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Runtime/Animation/ClipMuscleConstant.h"
#include "Runtime/Animator/ValueArray.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

constexpr float kPi = 3.14159265358979f;

// Exact, with no tolerance: a child at (0.001, 0) has a direction and is not the centre.
bool AtOrigin(const Vector2Pair& p) { return p.x == 0.0f && p.y == 0.0f; }
float Length(const Vector2Pair& p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// A clip running from 0.5 to 2 gives 1.5. A missing table, slot or clip gives 0, so its leaf keeps
// its weight but adds no duration.
float ClipLength(const ClipSet* clips, uint32_t slot) {
    if (clips == nullptr || slot >= clips->m_Count || clips->m_Clips[slot].m_Clip == nullptr) return 0.0f;
    const ClipMuscleConstant& clip = *clips->m_Clips[slot].m_Clip;
    return clip.m_StopTime - clip.m_StartTime;
}

// A parameter the controller lacks reads as one never set. Left as they were, the child weights
// would be those of whichever node, of whichever state, the workspace weighed before.
float ReadParameter(const BlendTreeInput& input, uint32_t id) {
    // Two lookups: the ID finds an entry in the value list, and the m_Index of that entry is the
    // position among the floats.
    const int32_t index = FindValueIndex(input.m_Values, id);
    return index < 0 ? 0.0f : input.m_ValueArray->m_FloatValues[input.m_Values->m_ValueArray[uint32_t(index)].m_Index];
}

// Weights that sum to nothing (pair data that excludes every child) share the blend evenly
// rather than giving each no number, which dropped every leaf.
void DivideBySum(float* weights, uint32_t count, float sum) {
    // Weights 0.2 and 0.6 with sum 0.8 become 0.25 and 0.75; four weights with sum 0 become 0.25
    // each. A sum that is not a number fails the test too and takes the even share.
    for (uint32_t i = 0; i < count; ++i) weights[i] = sum > 0.0f ? weights[i] / sum : 1.0f / float(count);
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

void EvaluateBlendTree(const BlendTreeConstant& tree, const BlendTreeInput& input, BlendTreeOutput& output,
                       BlendTreeWorkspace& workspace, const ClipSet* clips, uint32_t leafIndexOffset) {
    using namespace ORVEX_FILE_ID;
    // Slots left unused keep kNoID, which marks where the written leaves end. Only the ID is
    // reset; the other fields keep their old values.
    for (uint32_t i = 0; i < output.m_Capacity; ++i) output.m_Leaves[i].m_ID = kNoID;
    output.m_Duration = 0.0f;
    const uint32_t nodeCount = tree.m_NodeArray.m_Count;
    if (nodeCount == 0) {
        output.m_Duration = 1.0f;
        return;
    }
    float* nodeWeights = workspace.m_NodeWeights;
    // The other entries are not cleared. Each is written by its parent before the loop reads it,
    // which requires children to come after their parents in the array.
    nodeWeights[0] = 1.0f;
    uint32_t leaf = 0, entry = 0;
    for (uint32_t i = 0; i < nodeCount; ++i) {
        const BlendTreeNodeConstant& node = *tree.m_NodeArray[i];
        const float weight = nodeWeights[i];
        if (node.IsLeaf()) {
            // Leaves without weight take no output slot, and once the output is full the rest are
            // dropped along with their share of the duration.
            if (weight > 0.0f && entry < output.m_Capacity) {
                const float length = ClipLength(clips, leafIndexOffset + leaf);
                // m_Duration scales the clip length, and its sign is stored separately from its
                // size. Length 2, scale -0.5 and weight 0.25 set the flag and add 0.25 to the
                // duration.
                output.m_Leaves[entry] = {weight, node.m_ClipID, length * node.m_Duration < 0.0f, node.m_Mirror, node.m_CycleOffset};
                output.m_Duration += std::fabs(length * node.m_Duration) * weight;
                ++entry;
            }
            // Counts skipped leaves as well, because clip slots follow the order of leaves in the
            // tree and not that of output entries. If leaf 0 has no weight, leaf 1 fills entry 0
            // but still reads slot leafIndexOffset + 1.
            ++leaf;
        }
        if (node.m_ChildIndices.empty()) continue;
        const float x = ReadParameter(input, node.m_BlendEventID);
        const float y = node.m_BlendType == kBlend1d ? 0.0f : ReadParameter(input, node.m_BlendEventYID);
        // A kind of blend not known weighs its children nothing.
        if (node.m_BlendType <= kBlend2dFreeformCartesian)
            GetChildWeights(node, workspace, workspace.m_ChildWeights, x, y);
        else
            std::fill_n(workspace.m_ChildWeights, node.m_ChildIndices.m_Count, 0.0f);
        // Weights multiply on the way down: a child weighing 0.4 under a node of 0.5 gets 0.2. The
        // value is assigned, not added, so each node is expected under one parent.
        for (uint32_t c = 0; c < node.m_ChildIndices.m_Count; ++c)
            nodeWeights[node.m_ChildIndices[c]] = workspace.m_ChildWeights[c] * weight;
    }
    // With no leaf written the sum is 0, so the duration is 1, as for an empty tree.
    if (entry == 0) output.m_Duration = 1.0f;
}

// An unknown type leaves the weights untouched, which is why EvaluateBlendTree fills them with
// zeros itself in that case.
void GetChildWeights(const BlendTreeNodeConstant& node, BlendTreeWorkspace& workspace, float* weights, float x, float y) {
    switch (node.m_BlendType) {
        case kBlend1d: GetThresholdWeights(*node.m_Blend1dData, weights, x); break;
        case kBlend2dSimpleDirectional: GetWeights2dSectors(*node.m_Blend2dData, weights, x, y); break;
        case kBlend2dFreeformDirectional:
            GetWeights2dPolarGradient(*node.m_Blend2dData, weights, workspace.m_NeighborIndices, workspace.m_WorkPoints, x, y);
            break;
        case kBlend2dFreeformCartesian:
            GetWeights2dCartesianGradient(*node.m_Blend2dData, weights, workspace.m_NeighborIndices, workspace.m_WorkPoints, x, y);
            break;
        default: break;
    }
}

// Linear blend between the two thresholds around x, which have to be in ascending order. For
// thresholds 0, 1, 3 and x = 2, child 0 gets 0 as its next threshold is below x, child 1 gets (2 -
// 3) / (1 - 3) = 0.5 and child 2 gets (2 - 1) / (3 - 1) = 0.5.
void GetThresholdWeights(const Blend1dDataConstant& data, float* weights, float x) {
    const BlobArray<float>& t = data.m_ChildThresholdArray;
    const uint32_t n = t.m_Count;
    if (n == 0) return;
    // Beyond either end x is moved to the end threshold, so that child weighs 1 instead of being
    // extrapolated.
    if (t[0] > x) x = t[0];
    if (t[n - 1] < x) x = t[n - 1];
    for (uint32_t i = 0; i < n; ++i) {
        const float v = t[i];
        if (x >= v) {
            if (i == n - 1) {
                weights[i] = 1.0f;
                continue;
            }
            const float b = t[i + 1];
            // At a threshold that the next child shares the last of those children weighs 1 by its
            // own formula, so this one takes none rather than dividing by zero.
            weights[i] = b < x || b == v ? 0.0f : (x - b) / (v - b);
        } else {
            if (i == 0) {
                weights[i] = 1.0f;
                continue;
            }
            const float b = t[i - 1];
            // Here b == v would mean b > x.
            weights[i] = b > x ? 0.0f : (x - b) / (v - b);
        }
    }
}

// Finds the child nearest in direction on each side of the input and treats the input as a point
// in the triangle those two form with the centre. Its share of each corner is the weight.
void GetWeights2dSectors(const Blend2dDataConstant& data, float* weights, float x, float y) {
    using namespace ORVEX_FILE_ID;
    const uint32_t n = data.m_ChildPositionArray.m_Count;
    if (weights == nullptr || n == 0) return;
    std::fill_n(weights, n, 0.0f);
    if (n == 1) {
        weights[0] = 1.0f;
        return;
    }
    const BlobArray<Vector2Pair>& c = data.m_ChildPositionArray;
    // At the centre the input has no direction to pick sides by, so a child placed there takes
    // everything, or else all share evenly.
    if (x == 0.0f && y == 0.0f) {
        for (uint32_t i = 0; i < n; ++i)
            if (AtOrigin(c[i])) {
                weights[i] = 1.0f;
                return;
            }
        std::fill_n(weights, n, 1.0f / float(n));
        return;
    }
    int centre = -1, sideA = -1, sideB = -1;
    float bestA = -100000.0f, bestB = -100000.0f;
    for (uint32_t i = 0; i < n; ++i) {
        if (AtOrigin(c[i])) {
            // A second child at the centre ends the search with the weights still at the zeros
            // filled in above.
            if (centre != -1) return;
            centre = int(i);
            continue;
        }
        const float length = Length(c[i]);
        const float ux = c[i].x / length, uy = c[i].y / length;
        // The child's direction has unit length, so its distance from the centre does not count,
        // only how closely it points towards the input. The sign of the cross product gives the
        // side; a child exactly in line with the input falls to side B.
        const float dot = ux * x + uy * y;
        const float cross = ux * y - uy * x;
        if (cross > 0.0f) {
            if (dot > bestA) {
                bestA = dot;
                sideA = int(i);
            }
        } else if (dot > bestB) {
            bestB = dot;
            sideB = int(i);
        }
    }
    // Stays 1 when children lie on one side only, which leaves the whole weight to the centre.
    float centreWeight = 1.0f;
    if (sideA != -1 && sideB != -1) {
        const Vector2Pair& a = c[uint32_t(sideA)];
        const Vector2Pair& b = c[uint32_t(sideB)];
        // Solves input = wA * a + wB * b. With a = (1, 0), b = (0, 1) and input (0.25, 0.5), det
        // is 1, wA is 0.25, wB is 0.5 and the centre keeps 0.25.
        const float det = a.x * b.y - a.y * b.x;
        float wA, wB;
        if (det != 0.0f) {
            wA = (x * b.y - y * b.x) / det;
            wB = (a.x * y - a.y * x) / det;
        } else {
            // Opposite directions span no triangle with the centre: the point weighs along their
            // line, where it falls on one side of the centre.
            wA = std::max(0.0f, (x * a.x + y * a.y) / (a.x * a.x + a.y * a.y));
            wB = std::max(0.0f, (x * b.x + y * b.y) / (b.x * b.x + b.y * b.y));
        }
        centreWeight = 1.0f - wA - wB;
        // The input lies beyond the line between the two children. They are scaled to sum to 1:
        // weights of 1 and 1 become 0.5 each, and the centre gets nothing.
        if (centreWeight < 0.0f) {
            const float sum = wA + wB;
            wA /= sum;
            wB /= sum;
            centreWeight = 0.0f;
        } else if (centreWeight > 1.0f) {
            // The side weights sum to less than zero, as when the input points into a wide gap
            // between the children, so the centre takes all.
            wA = wB = 0.0f;
            centreWeight = 1.0f;
        }
        weights[sideA] = wA;
        weights[sideB] = wB;
    }
    if (centre != -1) {
        weights[centre] = centreWeight;
    } else {
        // With no child at the centre its share is spread over all children, on top of the side
        // weights: 0.25 over four children adds 0.0625 to each.
        for (uint32_t i = 0; i < n; ++i) weights[i] += centreWeight / float(n);
    }
}

// Weighs each child by how far the input has moved from it towards its listed neighbours, measured
// in angle and distance from the centre. The smallest result over the neighbours counts, and the
// weights are divided by their sum at the end.
void GetWeights2dPolarGradient(const Blend2dDataConstant& data, float* weights, int32_t* /*neighbors*/, Vector2Pair* points,
                               float x, float y) {
    using namespace ORVEX_FILE_ID;
    const uint32_t n = data.m_ChildPositionArray.m_Count;
    const BlobArray<Vector2Pair>& c = data.m_ChildPositionArray;
    const float length = std::sqrt(x * x + y * y);
    const bool pointAtOrigin = x == 0.0f && y == 0.0f;
    for (uint32_t i = 0; i < n; ++i) {
        float angle = 0.0f;
        if (!pointAtOrigin && !AtOrigin(c[i])) {
            // Rounding can push the quotient slightly past 1, for which acos returns no number.
            const float cosine = std::clamp((c[i].x * x + c[i].y * y) / (Length(c[i]) * length), -1.0f, 1.0f);
            angle = std::acos(cosine);
            if (c[i].x * y - c[i].y * x < 0.0f) angle = -angle;
        }
        // Holds the signed angle from child to input, and how much farther from the centre the
        // input is than the child.
        points[i] = {angle, length - data.m_ChildMagnitudeArray[i]};
    }
    float sum = 0.0f;
    for (uint32_t i = 0; i < n; ++i) {
        // The starting value falls with the angle: 1 in the child's own direction, 0.5 at a
        // quarter turn, 0 directly opposite.
        float weight = 1.0f - std::fabs(points[i].x) / kPi;
        for (uint32_t j : data.m_ChildNeighborListArray[i].m_NeighborArray) {
            const Vector2Pair& pair = data.m_ChildPairVectorArray[i + j * n];
            const float q = data.m_ChildPairAvgMagInvArray[i + j * n];
            float g = pair.x, l = points[i].x;
            // A child at the centre has no direction, so the stored pair angle gives way to the
            // angle between the input and the other child. With the input itself at the centre, l
            // takes the pair angle, as no angle to the input exists.
            if (AtOrigin(c[i]))
                g = points[j].x;
            else if (AtOrigin(c[j]))
                g = points[i].x;
            else if (g == 0.0f || pointAtOrigin)
                l = g;
            const float h = pair.y;
            // One minus the projection of the input's offset onto the pair vector: 1 at child i,
            // falling towards neighbour j. With g = 0, h = 1, q = 0.5 and a distance offset of 1
            // it is 0.5.
            const float influence = 1.0f - (h * q * points[i].y + g * l) / (g * g + h * h);
            if (influence <= 0.0f) {
                weight = 0.0f;
                break;
            }
            weight = std::min(weight, influence);
        }
        weights[i] = weight;
        sum += weight;
    }
    DivideBySum(weights, n, sum);
}

// The same scheme in plain x and y offsets. For a pair vector (2, 0) with stored factor 0.25, an
// input 0.5 along x from the child gives 1 - 0.25 * 1 = 0.75, and one at the neighbour gives 0.
void GetWeights2dCartesianGradient(const Blend2dDataConstant& data, float* weights, int32_t* /*neighbors*/,
                                   Vector2Pair* points, float x, float y) {
    const uint32_t n = data.m_ChildPositionArray.m_Count;
    for (uint32_t i = 0; i < n; ++i) points[i] = {x - data.m_ChildPositionArray[i].x, y - data.m_ChildPositionArray[i].y};
    float sum = 0.0f;
    for (uint32_t i = 0; i < n; ++i) {
        float weight = 1.0f;
        for (uint32_t j : data.m_ChildNeighborListArray[i].m_NeighborArray) {
            if (j == i) continue;
            const Vector2Pair& v = data.m_ChildPairVectorArray[i + j * n];
            const float o = 1.0f - data.m_ChildPairAvgMagInvArray[i + j * n] * (points[i].x * v.x + points[i].y * v.y);
            if (o < 0.0f) {
                weight = 0.0f;
                break;
            }
            weight = std::min(weight, o);
        }
        weights[i] = weight;
        sum += weight;
    }
    ORVEX_FILE_ID::DivideBySum(weights, n, sum);
}

uint32_t GetLeafCount(const BlendTreeConstant& tree) {
    uint32_t count = 0;
    for (const OffsetPtr<BlendTreeNodeConstant>& node : tree.m_NodeArray) count += node->IsLeaf() ? 1 : 0;
    return count;
}

// The destination needs room for GetLeafCount entries. The order is that of the leaf counter in
// EvaluateBlendTree, so entry k here belongs to clip slot k of the tree.
void FillLeafIDs(const BlendTreeConstant& tree, uint32_t* destination) {
    for (const OffsetPtr<BlendTreeNodeConstant>& node : tree.m_NodeArray)
        if (node->IsLeaf()) *destination++ = node->m_ClipID;
}

// Upper bound on the leaves that can have weight at once, for sizing an output. A 1D node gives
// weight to at most two adjacent children, so its bound is the largest sum of neighbours; other
// types may weigh all children.
uint32_t CountMaxWeightedLeaves(const BlendTreeConstant& tree) {
    const uint32_t nodeCount = tree.m_NodeArray.m_Count;
    if (nodeCount == 0) return 0;
    // Children come after their parents, so a walk from the last node has each node's children
    // counted before the node, however deep the tree goes.
    std::vector<uint32_t> counts(nodeCount, 0);
    for (uint32_t i = nodeCount; i-- > 0;) {
        const BlendTreeNodeConstant& node = *tree.m_NodeArray[i];
        const uint32_t own = node.IsLeaf() ? 1 : 0;
        uint32_t most = own, sum = own, previous = 0;
        for (uint32_t child : node.m_ChildIndices) {
            // The range test keeps a bad child index from reading past the vector; such a child
            // counts as 0.
            const uint32_t count = child > i && child < nodeCount ? counts[child] : 0;
            // Child counts 1, 3, 2 give 1, 4, 5 in turn, so a 1D node needs 5 where another type
            // needs 6.
            most = std::max(most, count + previous);
            sum += count;
            previous = count;
        }
        counts[i] = node.m_BlendType == kBlend1d ? most : sum;
    }
    return counts[0];
}

BlendTreeInput* CreateBlendTreeInput(memory::Allocator& allocator) { return memory::Construct<BlendTreeInput>(allocator); }

void DestroyBlendTreeInput(BlendTreeInput* input, memory::Allocator& allocator) { memory::Free(allocator, input); }

BlendTreeOutput* CreateBlendTreeOutput(uint32_t capacity, memory::Allocator& allocator) {
    auto* output = memory::Construct<BlendTreeOutput>(allocator);
    output->m_Leaves = memory::ConstructArray<BlendTreeLeaf>(allocator, capacity);
    // EvaluateBlendTree trusts this value for both its reset loop and its limit on entries, so it
    // has to equal the length of the array.
    output->m_Capacity = capacity;
    return output;
}

void DestroyBlendTreeOutput(BlendTreeOutput* output, memory::Allocator& allocator) {
    if (output == nullptr) return;
    memory::Free(allocator, output->m_Leaves);
    memory::Free(allocator, output);
}

// EvaluateBlendTree indexes these arrays by node and by child without consulting m_Capacity, so
// the capacity has to cover the largest node count and child count of the trees evaluated with it.
BlendTreeWorkspace* CreateBlendTreeWorkspace(uint32_t capacity, memory::Allocator& allocator) {
    auto* workspace = memory::Construct<BlendTreeWorkspace>(allocator);
    workspace->m_Capacity = capacity;
    workspace->m_NodeWeights = memory::ConstructArray<float>(allocator, capacity);
    workspace->m_ChildWeights = memory::ConstructArray<float>(allocator, capacity);
    workspace->m_NeighborIndices = memory::ConstructArray<int32_t>(allocator, capacity);
    workspace->m_WorkPoints = memory::ConstructArray<Vector2Pair>(allocator, capacity);
    return workspace;
}

void DestroyBlendTreeWorkspace(BlendTreeWorkspace* workspace, memory::Allocator& allocator) {
    if (workspace == nullptr) return;
    // The arrays go first, since their pointers are read from the struct freed last.
    memory::Free(allocator, workspace->m_NodeWeights);
    memory::Free(allocator, workspace->m_ChildWeights);
    memory::Free(allocator, workspace->m_NeighborIndices);
    memory::Free(allocator, workspace->m_WorkPoints);
    memory::Free(allocator, workspace);
}

BlendTreeNodeConstant* CreateBlendTreeNodeConstant(memory::Allocator& allocator) {
    return memory::Construct<BlendTreeNodeConstant>(allocator);
}

// Wraps one clip as a tree so that it can be evaluated like any other: the only node is the root,
// which starts at weight 1. A duration scale of 1 keeps the clip's own length.
BlendTreeConstant* CreateSingleClipBlendTree(uint32_t leafID, memory::Allocator& allocator) {
    auto* tree = memory::Construct<BlendTreeConstant>(allocator);
    auto* slot = memory::ConstructArray<OffsetPtr<BlendTreeNodeConstant>>(allocator, 1);
    BlendTreeNodeConstant* node = CreateBlendTreeNodeConstant(allocator);
    node->m_ClipID = leafID;
    node->m_Duration = 1.0f;
    slot[0].Set(node);
    tree->m_NodeArray.Set(slot, 1);
    return tree;
}

// Makes only the headers; the elements of each array are allocated and attached by the caller.
BlobArray<uint32_t>* CreateArrayHeaders(memory::Allocator& allocator, uint32_t count) {
    return memory::ConstructArray<BlobArray<uint32_t>>(allocator, count);
}

}  // namespace kinemar
