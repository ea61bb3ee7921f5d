// Camera-facing quads of the particle renderer: four view-space vertices per particle (52 bytes
// each: position, normal, colour, uv, and the next sheet tile with its blend in the tangent),
// for billboards, velocity-stretched quads and quads spanned by two fixed axes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector3.h"

class ParticleBuffer;
struct ParticleRenderData;

enum ParticleRenderMode : int32_t {
    kParticleRenderBillboard = 0,
    kParticleRenderStretch = 1,
    kParticleRenderHorizontalBillboard = 2,
    kParticleRenderVerticalBillboard = 3,
    kParticleRenderMesh = 4,
};

// How far a quad's corner lies from its particle per unit of size: half its diagonal, rounded up.
constexpr float kParticleQuadReach = 0.71f;

// The renderer's stored settings.
struct ParticleRendererSettings {
    int32_t renderMode = kParticleRenderBillboard;
    int32_t sortMode = 0;
    float maxParticleSize = 0.5f;
    float cameraVelocityScale = 0.0f;
    float velocityScale = 0.0f;
    float lengthScale = 2.0f;
    float sortingFudge = 0.0f;
    float normalDirection = 1.0f;
};

// What a draw needs of the camera.
struct ParticleCameraView {
    bool orthographic = false;
    float farClip = 1000.0f;
    float farWidth = 1.0f;  // world width of the viewport at the far clip distance
    Vector3f velocity;      // world units per second
};

struct ParticleQuadVertex {
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
    float uv[2];
    float tangent[4];
};
static_assert(sizeof(ParticleQuadVertex) == 52, "particle quad vertices are 52 bytes");

// Position, normal, colour, first texture coordinate and tangent.
constexpr uint32_t kParticleQuadChannels = 0x2F;

struct BillboardParams {
    Matrix4x4f viewMatrix;
    Vector3f cameraVelocity;  // in view space
    int32_t tilesX = 1, tilesY = 1;
    float maxSizeDepthFactor = 0.0f, maxSizeConstant = 0.0f;
    float tileCount = 1.0f, invTilesX = 1.0f, invTilesY = 1.0f;
    Vector3f axisA, axisB;
    bool hasSheetIndices = false;
    float cornerNormalScale = 0.0f;
    Vector3f normalBase;
};

// The parameters of one draw; `invView` receives the camera-to-world matrix.
void SetupBillboardParams(BillboardParams& params, Matrix4x4f& invView, const Matrix4x4f& viewMatrix,
                          const ParticleCameraView& camera, const ParticleRendererSettings& settings, int tilesX,
                          int tilesY, bool hasSheetIndices);
// Four vertices for each particle of [first, first + count) at `out`.
void GenerateParticleQuads(const BillboardParams& params, const ParticleRendererSettings& settings,
                           const Matrix4x4f& invView, const Matrix4x4f& particleToView, const ParticleBuffer& particles,
                           const ParticleRenderData& renderData, ParticleQuadVertex* out, size_t first, size_t count);
