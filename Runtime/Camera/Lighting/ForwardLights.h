// Which of an object's lights the forward loop draws per pixel, per vertex or folds into
// spherical harmonics, and the loading of that choice into the device's built-in values.
#pragma once
#include <vector>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rect.h"

struct ActiveLight;
struct ActiveLights;
struct Vector3f;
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

// A light of an object's list with the weight it is chosen by.
struct LightImportance {
    int index;  // into the active lights
    float importance;
};
// The first `count` of the object's lights, most important first: brightness, attenuated by
// distance for spot and point lights, raised for shadowed directional ones, biased by render mode.
void SortLightsByImportance(std::vector<LightImportance>& out, const std::vector<int>& indices, size_t count,
                            const ActiveLights& lights, const Vector3f& center);

// The fixed-function lights of an object drawn per vertex: at most the device's limit and 8.
constexpr int kMaxVertexLitLights = 8;
struct VertexLitLights {
    int count = 0;
    const ActiveLight* lights[kMaxVertexLitLights] = {};
};
// The most important of the sorted lights that the device can light per vertex, into `out`.
int ChooseVertexLitLights(const std::vector<LightImportance>& sorted, const ActiveLights& lights, const ActiveLight** out);
VertexLitLights SelectVertexLitLights(const std::vector<int>& lightIndices, const ActiveLights& lights, const VisibleNode& node);
// Loads the lights, each scaled by its fade, and switches the device's lights past them off.
void SetupVertexLights(int count, const ActiveLight* const* lights);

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
