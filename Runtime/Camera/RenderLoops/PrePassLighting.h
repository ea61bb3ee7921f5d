// The lighting pass of the light pre-pass: every visible light accumulated into the light buffer,
// bound with the base pass's depth and stencil, reading the normals buffer.
#pragma once

class Camera;
class Material;
class RenderLoopContext;
struct MinMaxAABB;
class RenderTexture;
struct ActiveLights;
struct RenderSurfaceBase;
struct StencilStateObject;

// A hidden material of the named shader, made in `material` once the shader can be found.
Material* FindOrMakeMaterial(Material*& material, const char* shaderName);
// Stencil test off, as every pass after the pre-pass expects it.
const StencilStateObject* PrePassDisabledStencil();

// The light buffer (without any light drawn a 16x16 one, white or for HDR black); registered with
// the context. The main directional light's collected shadows (null without) go to `mainShadow`,
// also registered.
RenderTexture* RenderPrePassLighting(RenderLoopContext& context, const ActiveLights& lights, RenderSurfaceBase* targetDepth,
                                     RenderTexture* normals, const MinMaxAABB& receiverBounds, RenderTexture*& mainShadow);
