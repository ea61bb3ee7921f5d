/*
 * Saves and replaces the view and projection matrices held by the graphics device, and derives the
 * camera's clip planes from them. A DeviceMatrixScope brackets code that calls the two ortho
 * loaders, which overwrite device state without saving it. The clip planes are computed from
 * whatever matrices the device holds at that moment, so the matrices have to be set first.
 */
#include "Runtime/Camera/DeviceMatrixScope.h"

#include <cmath>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/CameraUtility.h"
#include "Runtime/GfxDevice/GfxDevice.h"

DeviceMatrixScope::DeviceMatrixScope(bool includeWorld) : m_IncludesWorld(includeWorld) {
    GfxDevice& device = GetGfxDevice();
    m_World = Matrix4x4f(device.GetWorldMatrix());
    m_View = Matrix4x4f(device.GetViewMatrix());
    m_Projection = Matrix4x4f(device.GetProjectionMatrix());
}

// The planes are recomputed last because they are read back from the projection and view restored
// just above.
DeviceMatrixScope::~DeviceMatrixScope() {
    GfxDevice& device = GetGfxDevice();
    device.SetProjectionMatrix(m_Projection);
    device.SetViewMatrix(m_View.m_Data);
    if (m_IncludesWorld) device.SetWorldMatrix(m_World.m_Data);
    UpdateDeviceWorldClipPlanes();
}

void LoadPixelOrtho(const Rectf& rect, bool setIdentityView) {
    GfxDevice& device = GetGfxDevice();
    Matrix4x4f projection;
    projection.SetOrtho(rect.x, rect.x + rect.width, rect.y, rect.y + rect.height, -1.0f, 100.0f);
    device.SetProjectionMatrix(projection);
    if (!setIdentityView) return;
    Matrix4x4f identity;
    identity.SetIdentity();
    device.SetViewMatrix(identity.m_Data);
}

void LoadFullScreenOrtho(float nearPlane, float farPlane) {
    GfxDevice& device = GetGfxDevice();
    Matrix4x4f projection, identity;
    projection.SetOrtho(0.0f, 1.0f, 0.0f, 1.0f, nearPlane, farPlane);
    device.SetProjectionMatrix(projection);
    identity.SetIdentity();
    device.SetViewMatrix(identity.m_Data);
}

void SetPixelViewport(const Rectf& rect) {
    const RectInt rounded = RoundRectToInt(rect);
    // Only x and y come from the rounded rectangle. The size is rounded by itself, so it doesn't
    // vary with position: x 10.5 and width 100.4 give 11 and 100.
    const RectInt r = FlipRectForDevice(RectInt{rounded.x, rounded.y, RoundHalfUp(rect.width), RoundHalfUp(rect.height)});
    GetGfxDevice().SetViewport(r.x, r.y, r.width, r.height);
}

void UpdateDeviceWorldClipPlanes() {
    static const int first = BuiltinVectorIndex("orvex_CameraWorldClipPlanes0");
    if (first < 0) return;
    GfxDevice& device = GetGfxDevice();
    const Matrix4x4f m = Matrix4x4f(device.GetProjectionMatrix()) * Matrix4x4f(device.GetViewMatrix());
    int index = 0;
    for (int row = 0; row < 3; ++row)
        for (float sign : {1.0f, -1.0f}) {
            float plane[4];
            // Row 3 plus or minus row 0, 1 or 2 gives the two planes of one clip axis. For an x
            // range of 0 to 1 with an identity view, row 0 is (2, 0, 0, -1), giving (2, 0, 0, 0)
            // and (-2, 0, 0, 2).
            for (int c = 0; c < 4; ++c) plane[c] = m.Get(3, c) + sign * m.Get(row, c);
            const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            // Dividing by the normal's length makes the plane equation yield world distances. A
            // zero normal is kept unscaled to avoid dividing by zero.
            const float k = length > 0.0f ? 1.0f / length : 1.0f;
            SetBuiltinVector(first + index++, Vector4f(plane[0] * k, plane[1] * k, plane[2] * k, plane[3] * k));
        }
}
