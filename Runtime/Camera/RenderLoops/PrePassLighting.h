// The lighting pass of the light pre-pass: every visible light accumulated into the light buffer,
// bound with the base pass's depth and stencil, reading the normals buffer. Lights whose volume
// lies inside the view draw their volume mesh, marked in the stencil first; the others a screen
// quad.
#pragma once

#include "Runtime/Camera/RenderLoops/PrePassRenderLoop.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Objects/PPtr.h"

class Light;
class Material;
class RenderLoopContext;
class RenderTexture;
struct ActiveLight;
struct ActiveLights;
struct RenderSurfaceBase;
struct StencilStateObject;

// A hidden material of the named shader, made in `material` once the shader can be found, and made
// again when a script that lists every material has destroyed it.
Material* FindOrMakeMaterial(PPtr<Material>& material, const char* shaderName);
// Stencil test off, as every pass after the pre-pass expects it.
const StencilStateObject* PrePassDisabledStencil();

// What the lighting pass reads besides the lights: the camera target's depth surface (with the
// base pass's stencil), the depth texture it samples, the normals buffer, the receivers' bounds,
// the shadow fade vector and the layers' stencil bits.
struct PrePassLightingInputs {
    RenderSurfaceBase* targetDepth = nullptr;
    RenderTexture* depthTexture = nullptr;
    RenderTexture* normals = nullptr;
    MinMaxAABB receiverBounds;
    Vector4f fade = Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
    LayerStencilTable layers;
};

// The light buffer (without any light drawn a 16x16 one, white or for HDR black); registered with
// the context. The main directional light's collected shadows (null without) go to `mainShadow`,
// also registered.
RenderTexture* RenderPrePassLighting(RenderLoopContext& context, const ActiveLights& lights, const PrePassLightingInputs& inputs,
                                     RenderTexture*& mainShadow);

// The light's "_LightMatrix0" on the pre-pass: a point light's world-to-local; a directional
// light's cookie plane; a spot light's projection onto its cookie. False for other lights.
bool ComputePrePassLightMatrix(const Light& light, Matrix4x4f& out);

// The stencil bits of the tracked layers that the culling mask leaves out.
int ExcludedLayerStencilBits(const LayerStencilTable& layers, unsigned cullingMask);

// The stencil test of one lighting pass: `base` is the pass's reference base (0x40 lights the
// pixels without lightmaps, 0 the lightmapped ones), `lightmappedSecondPass` the second pass of a
// lightmapped light (within the shadow distance only), `marked` the light volume's mark.
struct PrePassLightStencil {
    int readMask = 0;
    int writeMask = 0;
    int reference = 0;
    bool zeroOnAllOps = false;
};
PrePassLightStencil ComputePrePassLightStencil(int lightmappingKind, int base, bool lightmappedSecondPass, int excludedBits,
                                               bool marked);

// Which shape shades a light: a screen quad, the low or high resolution sphere or the pyramid.
enum PrePassLightShape { kPrePassShapeQuad = 0, kPrePassShapeIcosahedron, kPrePassShapeIcosphere, kPrePassShapePyramid };
PrePassLightShape ChoosePrePassLightShape(const ActiveLight& light);
