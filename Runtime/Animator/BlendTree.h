// Blend trees: one or two float parameters weigh a tree's motion leaves, by thresholds or by one
// of three two-dimensional methods, into a list of weighted leaves and a weighted duration.
#pragma once
#include <cstdint>

#include "Runtime/Animator/ClipSet.h"
#include "Runtime/Animator/ControllerConstant.h"

namespace kinemar {

struct BlendTreeInput {
    const ValueArrayConstant* m_Values = nullptr;
    const ValueArray* m_ValueArray = nullptr;
};

struct BlendTreeLeaf {
    float m_Weight = 0.0f;
    uint32_t m_ID = kNoID;
    bool m_Reverse = false;
    bool m_Mirror = false;
    float m_CycleOffset = 0.0f;
};

struct BlendTreeOutput {
    BlendTreeLeaf* m_Leaves = nullptr;
    uint32_t m_Capacity = 0;
    float m_Duration = 0.0f;
};

struct BlendTreeWorkspace {
    uint32_t m_Capacity = 0;
    float* m_NodeWeights = nullptr;
    float* m_ChildWeights = nullptr;
    int32_t* m_NeighborIndices = nullptr;
    Vector2Pair* m_WorkPoints = nullptr;
};

void EvaluateBlendTree(const BlendTreeConstant& tree, const BlendTreeInput& input, BlendTreeOutput& output,
                       BlendTreeWorkspace& workspace, const ClipSet* clips, uint32_t leafIndexOffset);
void GetChildWeights(const BlendTreeNodeConstant& node, BlendTreeWorkspace& workspace, float* weights, float x, float y);
void GetThresholdWeights(const Blend1dDataConstant& data, float* weights, float x);
void GetWeights2dSectors(const Blend2dDataConstant& data, float* weights, float x, float y);
void GetWeights2dPolarGradient(const Blend2dDataConstant& data, float* weights, int32_t* neighbors, Vector2Pair* points,
                               float x, float y);
void GetWeights2dCartesianGradient(const Blend2dDataConstant& data, float* weights, int32_t* neighbors, Vector2Pair* points,
                                   float x, float y);

uint32_t GetLeafCount(const BlendTreeConstant& tree);
void FillLeafIDs(const BlendTreeConstant& tree, uint32_t* destination);
// The most leaves that can have weight at once; 0 without nodes.
uint32_t CountMaxWeightedLeaves(const BlendTreeConstant& tree);

BlendTreeInput* CreateBlendTreeInput(memory::Allocator& allocator);
void DestroyBlendTreeInput(BlendTreeInput* input, memory::Allocator& allocator);
BlendTreeOutput* CreateBlendTreeOutput(uint32_t capacity, memory::Allocator& allocator);
void DestroyBlendTreeOutput(BlendTreeOutput* output, memory::Allocator& allocator);
BlendTreeWorkspace* CreateBlendTreeWorkspace(uint32_t capacity, memory::Allocator& allocator);
void DestroyBlendTreeWorkspace(BlendTreeWorkspace* workspace, memory::Allocator& allocator);
BlendTreeNodeConstant* CreateBlendTreeNodeConstant(memory::Allocator& allocator);
BlendTreeConstant* CreateSingleClipBlendTree(uint32_t leafID, memory::Allocator& allocator);
// Zeroed array headers for readers that fill arrays of arrays; null for 0.
BlobArray<uint32_t>* CreateArrayHeaders(memory::Allocator& allocator, uint32_t count);

}  // namespace kinemar
