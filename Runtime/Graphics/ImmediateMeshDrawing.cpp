/*
 * Draws submeshes immediately through the graphics device. DrawMeshNow and DrawMeshNowAtPose both
 * go through DrawMeshUnderMatrix, which saves the device's matrices, sets its own, calls
 * DrawSubMesh and puts the saved ones back. DrawSubMesh fetches the mesh's shared buffer and
 * passes it on to DrawSubMeshVBO.
 */
#include "Runtime/Graphics/ImmediateMeshDrawing.h"

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderViewServices.h"

namespace { namespace ORVEX_FILE_ID {

// Draws under the current camera's view when there is one; the device's view and world
// matrices are restored afterwards.
void DrawMeshUnderMatrix(const ChannelBindingSet& channels, Mesh& mesh, const Matrix4x4f& worldMatrix,
                         int subMeshIndex, int transformType) {
    GfxDevice& device = GetGfxDevice();
    Matrix4x4f cameraView;
    const bool underCamera = GetRenderViewServices().currentCameraView(cameraView);
    Matrix4x4f savedView, savedWorld;
    // Copied out before the first set call, since these are the values put back at the end.
    for (int i = 0; i < 16; ++i) {
        savedView.m_Data[i] = device.GetViewMatrix()[i];
        savedWorld.m_Data[i] = device.GetWorldMatrix()[i];
    }
    // Without a current camera the view already set on the device stays in use.
    if (underCamera) device.SetViewMatrix(cameraView.m_Data);
    device.SetWorldMatrixAndTransformType(worldMatrix.m_Data, transformType);
    // Only -1 means the whole mesh; other indices, negative ones included, go on to DrawSubMesh
    // unchanged.
    if (subMeshIndex == -1) {
        for (size_t i = 0; i < mesh.GetSubMeshCount(); ++i) DrawSubMesh(channels, mesh, int(i));
    } else {
        DrawSubMesh(channels, mesh, subMeshIndex);
    }
    device.SetViewMatrix(savedView.m_Data);
    device.SetWorldMatrix(savedWorld.m_Data);
}

}}  // namespace ::ORVEX_FILE_ID

void DrawSubMeshVBO(VBO& vbo, const Mesh& mesh, const ChannelBindingSet& channels, int subMeshIndex) {
    DrawMeshSubset(vbo, mesh, subMeshIndex, channels);
}

void DrawSubMesh(const ChannelBindingSet& channels, Mesh& mesh, int subMeshIndex) {
    // With no buffer for these sources the call draws nothing and reports nothing.
    if (VBO* vbo = mesh.GetSharedVBO(channels.usedSources)) DrawSubMeshVBO(*vbo, mesh, channels, subMeshIndex);
}

void DrawMeshNow(const ChannelBindingSet& channels, Mesh& mesh, const Matrix4x4f& worldMatrix, int subMeshIndex) {
    ORVEX_FILE_ID::DrawMeshUnderMatrix(channels, mesh, worldMatrix, subMeshIndex, 1);
}

void DrawMeshNowAtPose(const ChannelBindingSet& channels, Mesh& mesh, const Vector3f& position,
                       const Quaternionf& rotation, int subMeshIndex) {
    Matrix4x4f world;
    // Only position and rotation go in, so the caller has no scale to give here.
    world.SetTR(position, rotation);
    ORVEX_FILE_ID::DrawMeshUnderMatrix(channels, mesh, world, subMeshIndex, 0);
}
