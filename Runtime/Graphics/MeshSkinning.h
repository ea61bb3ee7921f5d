// Deforming one mesh's vertices on the CPU: blend shapes first, then up to four bones per vertex.
// One request is one job; it reads only what it points to and writes only its output.
#pragma once
#include <cstdint>

#include "Runtime/Graphics/MeshSkinData.h"

class Matrix4x4f;

struct SkinningRequest {
    int bonesPerVertex = 0;                 // 1, 2 or 4
    const void* influences = nullptr;       // Mesh::GetSkinInfluence(bonesPerVertex)
    int boneCount = 0;
    const uint8_t* inVertices = nullptr;    // stream 0: position, [normal], [tangent]
    int inStride = 0;
    uint8_t* outVertices = nullptr;
    int outStride = 0;
    int normalOffset = 0;
    int tangentOffset = 0;
    bool skinNormals = false;
    bool skinTangents = false;
    int vertexCount = 0;
    void* block = nullptr;                  // the request's own memory: matrices, then weights
    const Matrix4x4f* skinMatrices = nullptr;
    const float* blendShapeWeights = nullptr;
    int blendShapeWeightCount = 0;
    const BlendShapeData* blendShapes = nullptr;
    bool gpu = false;
    void* gpuSkinning = nullptr;
};

void SkinMeshVertices(const SkinningRequest& request);
// The worker-job body: SkinMeshVertices, answers 0.
int SkinMeshVerticesJob(void* request);
// Copies the input vertices into `destination` (input stride) and adds the active channels.
void ApplyBlendShapes(const SkinningRequest& request, uint8_t* destination);
// Adds one frame at `weight` (clamped to 1; nothing at or below 1e-4).
void ApplyBlendShapeFrame(const MeshBlendShape& frame, const BlendShapeData& data, float weight,
                          const SkinningRequest& request, uint8_t* destination);

// "" when out of range.
const char* GetBlendShapeChannelName(const BlendShapeData& data, int index);
// The first channel with that name or hash; -1 when none.
int GetBlendShapeChannelIndex(const BlendShapeData& data, const char* name);
int GetBlendShapeChannelIndexByHash(const BlendShapeData& data, uint32_t hash);
void ClearBlendShapeData(BlendShapeData& data);
