// Reads arbitrary bytes into a mesh with the binary read transfer, finishes its load, walks
// everything that reads its indices, skin and blend shapes (strips, combining, CPU skinning,
// blend-shape deformation), writes it back and reads that again.
// The first byte picks the in-memory copy flag and whether the device takes half floats.
#include <cstdlib>
#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshCombiner.h"
#include "Runtime/Graphics/MeshSkinning.h"
#include "Runtime/Graphics/TriangleStrips.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Skinning reads stream-0 channels of full floats.
bool FullFloats(const VertexData& data, int channel, int dimension) {
    const ChannelInfo& info = data.GetChannel(channel);
    return info.stream == 0 && info.format == kChannelFormatFloat && info.dimension == dimension;
}

// What renderers and scripts read of a loaded mesh.
void Exercise(Mesh& mesh) {
    std::vector<uint32_t> triangles;
    mesh.GetTriangles(triangles);
    for (uint32_t index : triangles) {
        if (index >= mesh.GetVertexCount()) std::abort();
    }
    mesh.GetPrimitiveCount();
    mesh.GetBoneBounds();
    mesh.GetMaxBoneIndex();
    mesh.GetSkinInfluence(1);
    mesh.GetSkinInfluence(2);
    std::vector<Vector3f> positions(mesh.GetVertexCount());
    mesh.GetVertices(positions.data());
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();

    dynamic_array<uint32_t> strip(kMemTempAlloc);
    BuildSingleStrip(triangles.data(), triangles.size(), strip);

    // The mesh placed twice, once mirrored under a non-uniform scale, into a mesh of its own: the
    // first sub-mesh merged, the last one not.
    Mesh* combined = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    CombineInstance instances[2];
    instances[0].mesh = instances[1].mesh = &mesh;
    instances[1].transform.SetScale(Vector3f(-1.0f, 2.0f, 1.0f));
    const bool accepted = mesh.CanAccess() && 2 * mesh.GetVertexCount() <= kMeshMaxVertexCount;
    for (const bool merge : {true, false}) {
        instances[0].subMeshIndex = instances[1].subMeshIndex = merge ? 0 : int32_t(mesh.GetSubMeshCount()) - 1;
        CombineMeshes(instances, 2, *combined, merge, true);
        if (accepted && combined->GetSubMeshCount() != (merge ? 1u : 2u)) std::abort();
    }
    Object::DestroySingleObject(combined);

    // Deforms stream 0 with every bone at the identity and every blend-shape channel at 100.
    const VertexData& data = mesh.GetVertexData();
    const ChannelInfo& position = data.GetChannel(kChannelPosition);
    if (data.GetDataPtr() == nullptr || !FullFloats(data, kChannelPosition, 3) || position.offset != 0) return;
    const StreamInfo& stream = data.GetStream(0);
    // A copied mesh keeps bone indices as the source held them: as the skinned renderer does, bones
    // skin only when every influence names a bind pose, and blend shapes alone deform otherwise.
    const size_t bindposes = mesh.GetBindposes().size();
    bool influencesInRange = true;
    for (const BoneInfluence& influence : mesh.GetBoneWeights())
        for (int32_t bone : influence.boneIndex) influencesInRange = influencesInRange && bone >= 0 && size_t(bone) < bindposes;
    std::vector<Matrix4x4f> bones(influencesInRange ? bindposes : 0);
    std::vector<float> weights(mesh.GetBlendShapeData().channels.size(), 100.0f);
    std::vector<uint8_t> out(size_t(stream.stride) * mesh.GetVertexCount());
    for (int bonesPerVertex : {1, 2, 4}) {
        SkinningRequest request;
        request.bonesPerVertex = bonesPerVertex;
        request.influences = mesh.GetSkinInfluence(bonesPerVertex);
        request.boneCount = int(bones.size());
        request.inVertices = data.GetDataPtr() + stream.offset;
        request.inStride = request.outStride = stream.stride;
        request.outVertices = out.data();
        request.skinNormals = FullFloats(data, kChannelNormal, 3);
        request.normalOffset = data.GetChannel(kChannelNormal).offset;
        request.skinTangents = FullFloats(data, kChannelTangent, 4);
        request.tangentOffset = data.GetChannel(kChannelTangent).offset;
        request.vertexCount = int(mesh.GetVertexCount());
        request.skinMatrices = bones.data();
        request.blendShapeWeights = weights.data();
        request.blendShapeWeightCount = int(weights.size());
        request.blendShapes = &mesh.GetBlendShapeData();
        SkinMeshVertices(request);
    }
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    gGraphicsCaps.halfFloatVertices = (data[0] & 2) != 0;
    const uint32_t flags = (data[0] & 1) ? uint32_t(TransferSkipOwnerReference) : 0u;
    Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    if (mesh == nullptr) std::abort();
    OrvexFuzz::ReadObjectFrom(*mesh, data, size, flags);
    mesh->FinishLoad(kAwakeFromRead);
    Exercise(*mesh);

    dynamic_array<uint8_t> written(kMemTempAlloc);
    WriteObjectToBuffer(*mesh, written, flags);
    Mesh* again = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    ReadObjectFromBuffer(*again, written, flags);
    if (mesh->GetLoadError() == nullptr && again->GetLoadError() != nullptr) std::abort();
    again->FinishLoad(kAwakeFromRead);
    Exercise(*again);
    Object::DestroySingleObject(again);
    Object::DestroySingleObject(mesh);
    return 0;
}
