// Device transform helpers of camera rendering: saving and restoring the device matrices, the
// orthographic set-ups of pixel and full-screen drawing, and pixel viewports.
#pragma once
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Rect.h"

// Saves the device's world, view and projection matrices (or only view and projection) and puts
// them back, with the camera clip planes, when it goes.
class DeviceMatrixScope {
public:
    explicit DeviceMatrixScope(bool includeWorld = true);
    ~DeviceMatrixScope();
    DeviceMatrixScope(const DeviceMatrixScope&) = delete;
    DeviceMatrixScope& operator=(const DeviceMatrixScope&) = delete;

private:
    bool m_IncludesWorld;
    Matrix4x4f m_World, m_View, m_Projection;
};

// Orthographic projection over the rectangle's pixels (near -1, far 100); optionally an identity
// view matrix. The OpenGL ES devices need no half-pixel offset.
void LoadPixelOrtho(const Rectf& rect, bool setIdentityView);
// Orthographic projection over (0, 1, 0, 1) and an identity view matrix.
void LoadFullScreenOrtho(float nearPlane, float farPlane);
// x and y rounded half up, width and height + 0.5 truncated, converted for the device.
void SetPixelViewport(const Rectf& rect);
// Recomputes the camera clip-plane values from the device's current matrices.
void UpdateDeviceWorldClipPlanes();
