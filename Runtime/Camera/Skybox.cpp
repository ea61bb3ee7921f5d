/*
 * Draws a cube around the camera with a material's passes, as the background behind the scene. The
 * view matrix must already be the camera's, because only world and projection are replaced here:
 * world centres the cube on the camera and projection keeps it inside the far plane. The pass
 * count then picks the drawing path, and the device's saved matrices are put back at the end.
 */
#include "Runtime/Camera/Skybox.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kImmediateQuads = 2;

// Six faces of four corners; each face's texture coordinates run (0,1), (1,1), (1,0), (0,0).
constexpr float kFaces[6][4][3] = {
    {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}},     {{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}},
    {{1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {1, -1, 1}},     {{-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1}},
    {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}},     {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}},
};
constexpr float kFaceUV[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

}}  // namespace ::ORVEX_FILE_ID

void RenderSkybox(Material* material, const Camera& camera) {
    using namespace ORVEX_FILE_ID;
    if (material == nullptr) return;
    Shader* shader = material->GetShader();
    GfxDevice& device = GetGfxDevice();
    const Matrix4x4f savedWorld(device.GetWorldMatrix()), savedView(device.GetViewMatrix());
    const Matrix4x4f savedProjection(device.GetProjectionMatrix());
    const float n = camera.GetNear() * 0.01f, f = camera.GetFar() * 10.0f;
    Matrix4x4f projection = camera.GetOrthographic() ? Matrix4x4f() : camera.GetProjectionMatrixWithNear(n);
    // With these entries a point at distance d gets depth 0.999999 - 1.999999 * n / d: -1 at d =
    // n, and below 1 however far away. So the cube, at ten times the far distance, is not clipped
    // by the far plane.
    projection.Get(2, 2) = -0.999999f;
    projection.Get(3, 2) = -1.0f;
    projection.Get(2, 3) = -1.999999f * n;
    Matrix4x4f world;
    world.SetScale(Vector3f(f, f, f));
    const Vector3f position = camera.GetPosition();
    world.Get(0, 3) = position.x;
    world.Get(1, 3) = position.y;
    world.Get(2, 3) = position.z;
    device.SetWorldMatrix(world.m_Data);
    device.SetProjectionMatrix(projection);
    Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    // Without a shader or runtime shader the count is 0, so neither branch below dereferences the
    // null pointer and nothing is drawn.
    const int passCount = runtime != nullptr ? runtime->GetActiveSubShader().GetPassCount() : 0;
    if (passCount == 6) {
        for (int face = 0; face < 6; ++face) {
            // Pass index equals face index, so the order of kFaces decides which side each pass
            // paints; a failed pass leaves out just its own face.
            if (material->SetPass(face, runtime->GetActiveSubShaderIndex()) == nullptr) continue;
            device.ImmediateBegin(kImmediateQuads);
            for (int v = 0; v < 4; ++v) {
                device.ImmediateTexCoord(kFaceUV[v][0], kFaceUV[v][1], 0.0f);
                device.ImmediateVertex(kFaces[face][v][0], kFaces[face][v][1], kFaces[face][v][2]);
            }
            device.ImmediateEnd();
        }
    } else {
        for (int pass = 0; pass < passCount; ++pass) {
            if (material->SetPass(pass, runtime->GetActiveSubShaderIndex()) == nullptr) continue;
            device.ImmediateBegin(kImmediateQuads);
            for (const auto& face : kFaces)
                for (const auto& corner : face) {
                    // The unscaled corner serves as a direction from the cube's centre, so each
                    // pass covers all six faces.
                    device.ImmediateTexCoord(corner[0], corner[1], corner[2]);
                    device.ImmediateVertex(corner[0], corner[1], corner[2]);
                }
            device.ImmediateEnd();
        }
    }
    device.SetWorldMatrix(savedWorld.m_Data);
    device.SetViewMatrix(savedView.m_Data);
    device.SetProjectionMatrix(savedProjection);
}
