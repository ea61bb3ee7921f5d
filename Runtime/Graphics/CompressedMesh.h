// The stored form of a mesh at mesh compression 1, 2 or 3: geometry quantised into bit-packed
// vectors in place of the raw index buffer, bone weights and vertex data.
#pragma once
#include "Runtime/Graphics/PackedBitVector.h"

class Mesh;

class CompressedMesh {
public:
    static const char* GetTypeString() { return "CompressedMesh"; }

    // Fills every field from the mesh at compression level 1-3.
    void Compress(const Mesh& mesh, int level);
    // Rebuilds the mesh's index buffer, vertex data, bind poses and bone weights. Null on
    // success; otherwise why the stored vectors cannot describe a mesh (the mesh is then left as
    // it was).
    const char* Decompress(Mesh& mesh) const;

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    PackedFloatVector m_Vertices;
    PackedFloatVector m_UV;
    PackedFloatVector m_BindPoses;
    PackedFloatVector m_Normals;
    PackedFloatVector m_Tangents;
    PackedIntVector m_Weights;
    PackedIntVector m_NormalSigns;
    PackedIntVector m_TangentSigns;
    PackedIntVector m_BoneIndices;
    PackedIntVector m_Triangles;
    PackedIntVector m_Colors;
};

// Bits per value by compression level 1-3.
struct MeshCompressionBits {
    int positions;
    int uv;
    int normals;
};
MeshCompressionBits GetMeshCompressionBits(int level);
