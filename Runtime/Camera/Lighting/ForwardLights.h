// Which of an object's lights the forward loop draws per pixel, per vertex or folds into
// spherical harmonics, and the loading of that choice into the device's built-in values.
#pragma once
#include <vector>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rect.h"

struct ActiveLight;
struct ActiveLights;
struct VisibleNode;
class Light;

struct ForwardLightsBlock {
    float sh[9][3] = {};
    const ActiveLight* mainLight = nullptr;
    int additiveCount = 0;
    int vertexCount = 0;
    float lastAdditiveBlend = 1.0f;
    float lastVertexBlend = 1.0f;
    // The additive lights, then the vertex lights.
    std::vector<const ActiveLight*> lights;
};

ForwardLightsBlock SelectForwardLights(const std::vector<int>& lightIndices, const ActiveLights& lights,
                                       const VisibleNode& node, bool lightmapped, bool vertexLitFallback,
                                       int pixelLightLimit, bool noAdditivePass, const ColorRGBAf& ambient);
void AddLightToSH(const VisibleNode& node, const Light& light, ForwardLightsBlock& block, float weight);
void SetSHConstants(const float sh[9][3]);
void SetupForwardBaseLights(const ForwardLightsBlock& block);
void SetupForwardAddLight(const Light& light, float scale);
// Scissors to the part of the camera's pixel rectangle that the light's screen rectangle (in
// viewport fractions) covers.
void SetLightScissorRect(const Rectf& lightRect, const Rectf& cameraRect);
// Sets the scissor rectangle, or switches scissoring off.
void SetupLightScissor(bool enable, const int rect[4]);
