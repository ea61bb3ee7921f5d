// One shadow-casting light's shadow map for one camera: a temporary depth (or native shadow-map)
// texture for spot and directional lights, a colour cube map of distances for point lights, with
// the world-to-shadow matrices; and the shadow keywords receivers are drawn with.
#pragma once
#include <vector>

#include "Runtime/Camera/Shadows/ShadowCasterCulling.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/MinMaxAABB.h"

class RenderTexture;
struct ActiveLight;
struct CameraShadowSetup;

enum ShadowType { kShadowNone = 0, kShadowHard = 1, kShadowSoft = 2 };

void SelectShadowKeywords(int lightType, int shadowType, bool screenSpace, bool softShadowsAllowed);
// "SHADOWS_OFF" on, the other six shadow keywords off.
void SetNoShadowKeywords();
// The device does not refuse soft shadows and the quality level asks for them within a distance.
bool SoftShadowsAllowed();
bool DeviceSupportsShadows();
// Native shadow-map sampling: the shadow-sampler extension on the 2.0 device, always on the 3.0 one.
bool DeviceHasNativeShadowMaps();
// Whether the device has a separate pass that collects shadows in screen space (the OpenGL ES
// devices have none: their receivers sample the shadow map themselves).
bool DeviceHasShadowCollectorPass();

// distances[0] = near ... distances[count] = far, ratios 0 ... 1; one split has no interior entries.
void ComputeShadowSplits(float nearPlane, float farPlane, int count, float distances[kMaxShadowSplits + 1],
                         float ratios[kMaxShadowSplits + 1]);

// What a shadow map's size is chosen from.
struct ShadowMapSizeInputs {
    int lightType = 0;
    float viewportWidth = 0.0f, viewportHeight = 0.0f;
    // The light's screen rectangle as fractions of the viewport.
    float lightRectWidth = 0.0f, lightRectHeight = 0.0f;
    int resolutionShift = 0;
    float videoMemoryMB = 0.0f;
    int renderTextureSizeLimit = 0;
    int cubeMapSizeLimit = 0;
};
int ComputeShadowMapSize(const ShadowMapSizeInputs& inputs);
// Halves the map until its kilobytes fall below the budget, stopping after a halving that started
// below 10 texels; false when a side ends below 5.
bool FitShadowMapToMemory(int& width, int& height, int budgetKB, int (*sizeKB)(int width, int height, const void* context),
                          const void* context);

// The light's shadow map from the casters the light throws into the camera's shadow range, onto
// the receivers' bounds; null (the target left as it was) when there is nothing to shadow or no
// map can be made. Matrices past the split count are zero, a split not rendered gets the identity.
RenderTexture* RenderLightShadowMap(CameraShadowSetup& setup, const ActiveLight& light, const MinMaxAABB& receiverBounds,
                                    bool excludeLightmapped, Matrix4x4f outMatrices[kMaxShadowSplits]);
// Draws every caster visible in the view with its shadow-caster pass, grouped by material and
// static batch, near to far within a group.
void DrawShadowCasters(int viewIndex, const std::vector<ShadowCasterEntry>& casters,
                       const std::vector<ShadowCasterPart>& parts);
