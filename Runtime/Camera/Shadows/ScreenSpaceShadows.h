// The services around a screen-space collection of directional shadows: the per-split shadow
// values uploaded before it, and the soft-shadow blur of the collected texture after it.
#pragma once
#include "Runtime/Camera/CameraShadowSetup.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector4.h"

class RenderTexture;

// Matrices 1 to 3 (matrix 0 is the caller's "_World2Shadow"), the splits' near and far distances,
// their spheres and squared radii.
void SetShadowSplitParams(const Matrix4x4f matrices[kMaxShadowSplits], const float distances[kMaxShadowSplits + 1],
                          const Vector4f spheres[kMaxShadowSplits]);
// A new temporary screen-sized texture holding the source's shadow term blurred by an eight-tap
// rotated disc whose radius follows the softness; the source goes back to the pool. Without a
// blur shader the source comes back as it is.
RenderTexture* BlurScreenSpaceShadows(RenderTexture* source, float cameraFar, float softness, float softnessFade);
// The blur radius's scale for the window: 1 up to 640x480 pixels, growing with the area to 2.
float ShadowBlurScreenFactor(int windowWidth, int windowHeight);
