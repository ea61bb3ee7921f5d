// What a mesh carries for skinning: four bone influences per vertex, and blend shapes (per-vertex
// offsets grouped into frames and named channels).
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Core/Math/SkinningKernels.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/DynamicArray.h"

// weight[0..3] then boneIndex[0..3]: 32 bytes, the layout the skinning kernels read.
using BoneInfluence = BoneInfluence4;

// The offsets of one mesh vertex in one frame.
struct BlendShapeVertex {
    Vector3f vertex;
    Vector3f normal;
    Vector3f tangent;
    uint32_t index = 0;

    static const char* GetTypeString() { return "BlendShapeVertex"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// One frame: the run of vertices from firstVertex.
struct MeshBlendShape {
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    bool hasNormals = false;
    bool hasTangents = false;

    static const char* GetTypeString() { return "MeshBlendShape"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// A named blend shape: frameCount frames from shapes[frameIndex].
struct MeshBlendShapeChannel {
    std::string name;
    uint32_t nameHash = 0;
    int32_t frameIndex = 0;
    int32_t frameCount = 0;

    static const char* GetTypeString() { return "MeshBlendShapeChannel"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

struct BlendShapeData {
    dynamic_array<BlendShapeVertex> vertices{kMemVertexData};
    dynamic_array<MeshBlendShape> shapes{kMemVertexData};
    dynamic_array<MeshBlendShapeChannel> channels{kMemVertexData};
    // Per frame: the channel weight at which that frame applies in full.
    dynamic_array<float> fullWeights{kMemVertexData};

    // Null when every frame's run lies inside `vertices` and reaches only vertices below
    // `vertexCount`, every channel's frames lie inside `shapes`, no two frames share vertices and
    // no two channels share frames, there is one full weight per frame and a channel's full
    // weights rise strictly; otherwise why not.
    const char* Validate(uint32_t vertexCount) const;

    static const char* GetTypeString() { return "BlendShapeData"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};
