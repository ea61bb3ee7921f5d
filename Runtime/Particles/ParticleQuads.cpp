/*
 * Expands particles into view-space quads, four vertices each, for the billboard, stretched and
 * fixed-axis modes. SetupBillboardParams must run first for a draw: it derives the size limit,
 * axes, normal terms and inverse view that GenerateParticleQuads reads for each particle. That
 * function computes four corners and their outward directions according to the mode, then
 * WriteCorners adds normals, colour and sheet tiles. Nothing is kept between calls, so a range of
 * particles can be generated in separate batches.
 */
#include "Runtime/Particles/ParticleQuads.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleRenderData.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kDegreesToRadians = 0.017453292f;
// One over the square root of two: billboard corner directions have length √2, and this brings
// them to unit length for the normals.
constexpr float kDiagonalNormalScale = 0.70710677f;
// This is 45 degrees, the angle from a quad's axis to its corner.
constexpr float kQuarterTurn = 0.7853982f;
// Compared with the squared speed, so stretching starts at a speed of about 0.0032.
constexpr float kMinimumStretchSpeed = 0.00001f;

// Matrices are stored column by column. A column of the view matrix is a world axis seen in view
// space; one of its inverse is a camera axis in world space.
Vector3f Column(const Matrix4x4f& m, int c) { return Vector3f(m[c * 4], m[c * 4 + 1], m[c * 4 + 2]); }

Vector3f NormalizeOrZero(const Vector3f& v) {
    const float length = Magnitude(v);
    return length > 0.0f ? v / length : Vector3f();
}

// u and v of the four corners of a tile.
void TileCorners(const BillboardParams& params, uint32_t tile, float u[4], float v[4]) {
    // Tiles count from the top left, where v is 1. In a 4 by 2 sheet, tile 5 is row 1, column 1: u
    // from 0.25 to 0.5, v from 0.5 down to 0. Tile 8 lies one row below the sheet, which a
    // repeating texture shows as tile 0.
    const uint32_t tilesX = uint32_t(std::max(params.tilesX, 1));
    const float row = float(tile / tilesX), col = float(tile - (tile / tilesX) * tilesX);
    const float u0 = col * params.invTilesX, u1 = (col + 1.0f) * params.invTilesX;
    const float v0 = 1.0f - row * params.invTilesY, v1 = 1.0f - (row + 1.0f) * params.invTilesY;
    u[0] = u0, v[0] = v0, u[1] = u1, v[1] = v0, u[2] = u1, v[2] = v1, u[3] = u0, v[3] = v1;
}

// The tile of a sheet position: truncated, and kept inside what a 32-bit index can hold.
uint32_t SheetTile(float x) {
    // The negated test also sends NaN to tile 0. The upper cap leaves room for the caller's tile +
    // 1 without wrapping.
    if (!(x > 0.0f)) return 0;
    return x >= 4294967040.0f ? 0xFFFFFF00u : uint32_t(x);
}

void WriteCorners(const BillboardParams& params, const Matrix4x4f& invView, const ParticleRenderData& data, size_t i,
                  const Vector3f corners[4], const Vector3f directions[4], ParticleQuadVertex* out) {
    // Without sheet data both tiles are the whole texture and the blend is 0.
    float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0}, nu[4] = {0, 1, 1, 0}, nv[4] = {1, 1, 0, 0};
    float blend = 0.0f;
    if (params.hasSheetIndices && data.sheetIndices != nullptr) {
        // With 8 tiles, a sheet value of 0.4 gives x = 3.2: tile 3, next tile 4, blend 0.2.
        const float x = params.tileCount * data.sheetIndices[i];
        const uint32_t tile = SheetTile(x);
        TileCorners(params, tile, u, v);
        TileCorners(params, tile + 1, nu, nv);
        blend = x - float(tile);
    }
    for (int k = 0; k < 4; ++k) {
        ParticleQuadVertex& vertex = out[k];
        vertex.position = corners[k];
        vertex.normal = params.normalBase + invView.MultiplyVector3(directions[k]) * params.cornerNormalScale;
        vertex.color = data.colors[i];
        vertex.uv[0] = u[k], vertex.uv[1] = v[k];
        vertex.tangent[0] = nu[k], vertex.tangent[1] = nv[k], vertex.tangent[2] = blend, vertex.tangent[3] = 0.0f;
    }
}

// Depth is view-space z, negative in front of the camera, and the depth factor is negative too, so
// the limit grows with distance. With a factor of -0.5, at z = -10 the size is capped at 5 and the
// half size at 2.5.
float HalfSize(const BillboardParams& params, float size, float depth) {
    return 0.5f * std::min(size, params.maxSizeConstant + params.maxSizeDepthFactor * depth);
}

}}  // namespace ::ORVEX_FILE_ID

void SetupBillboardParams(BillboardParams& params, Matrix4x4f& invView, const Matrix4x4f& viewMatrix,
                          const ParticleCameraView& camera, const ParticleRendererSettings& settings, int tilesX,
                          int tilesY, bool hasSheetIndices) {
    using namespace ORVEX_FILE_ID;
    // The largest size at the far plane. In perspective it is divided by farClip to scale with
    // depth; an orthographic view uses it at every depth.
    const float limit = camera.farWidth * settings.maxParticleSize;
    params.maxSizeConstant = camera.orthographic ? limit : 0.0f;
    params.maxSizeDepthFactor = camera.orthographic ? 0.0f : -limit / camera.farClip;
    params.viewMatrix = viewMatrix;
    params.cameraVelocity = viewMatrix.MultiplyVector3(camera.velocity);
    params.tilesX = tilesX, params.tilesY = tilesY;
    params.tileCount = float(tilesX) * float(tilesY);  // in floats: the tiles can outnumber 32 bits
    params.invTilesX = 1.0f / float(tilesX), params.invTilesY = 1.0f / float(tilesY);
    params.hasSheetIndices = hasSheetIndices;
    Matrix4x4f::Invert3x4(viewMatrix, invView);
    const Vector3f backward = Column(invView, 2);
    if (settings.renderMode == kParticleRenderHorizontalBillboard) {
        // World -x and +z in view space, so these quads stay level however the camera turns.
        params.axisA = -Column(viewMatrix, 0);
        params.axisB = Column(viewMatrix, 2);
    } else {
        // Upright: world up in view space, and the horizontal direction across the camera's view.
        params.axisB = Column(viewMatrix, 1);
        // Looking straight up or down makes the cross product zero; axisA then becomes zero
        // instead of NaN.
        params.axisA = viewMatrix.MultiplyVector3(NormalizeOrZero(Cross(Vector3f(0.0f, 1.0f, 0.0f), backward)));
    }
    const bool axisMode = settings.renderMode == kParticleRenderHorizontalBillboard ||
                          settings.renderMode == kParticleRenderVerticalBillboard;
    // normalDirection blends by angle: 1 gives 90 degrees and only the facing term, 0 gives only
    // the corner directions. For billboards the two terms are perpendicular, so sine and cosine
    // keep the normal at unit length.
    const float angle = settings.normalDirection * 90.0f * kDegreesToRadians;
    const Vector3f facing = axisMode ? NormalizeOrZero(Cross(params.axisA, params.axisB)) : backward;
    params.normalBase = facing * std::sin(angle);
    params.cornerNormalScale = (settings.renderMode == kParticleRenderBillboard ? kDiagonalNormalScale : 1.0f) * std::cos(angle);
}

// `first` indexes the particles only; writing begins at `out` itself, which needs room for 4 *
// count vertices.
void GenerateParticleQuads(const BillboardParams& params, const ParticleRendererSettings& settings,
                           const Matrix4x4f& invView, const Matrix4x4f& particleToView, const ParticleBuffer& particles,
                           const ParticleRenderData& renderData, ParticleQuadVertex* out, size_t first, size_t count) {
    using namespace ORVEX_FILE_ID;
    const int mode = settings.renderMode;
    if (mode < kParticleRenderBillboard || mode > kParticleRenderVerticalBillboard) return;
    for (size_t i = first; i < first + count; ++i, out += 4) {
        const Vector3f p = particleToView.MultiplyPoint3(particles.position[i]);
        const float s = renderData.sizes[i];
        const float h = HalfSize(params, s, p.z);
        Vector3f corners[4], directions[4];
        if (mode == kParticleRenderBillboard) {
            // At rotation 0 the corners run (-1, 1), (1, 1), (1, -1), (-1, -1) times h, the order
            // in which TileCorners lists its coordinates.
            const float c = std::cos(particles.rotation[i]), sn = std::sin(particles.rotation[i]);
            directions[0] = Vector3f(sn - c, sn + c, 0.0f);
            directions[1] = Vector3f(sn + c, c - sn, 0.0f);
            directions[2] = -directions[0];
            directions[3] = -directions[1];
            for (int k = 0; k < 4; ++k) corners[k] = p + directions[k] * h;
        } else if (mode == kParticleRenderStretch) {
            const Vector3f v = particleToView.MultiplyVector3(particles.velocity[i] + particles.animatedVelocity[i]) -
                               params.cameraVelocity * settings.cameraVelocityScale;
            const float speedSquared = SqrMagnitude(v);
            // For a particle too slow to stretch, the tail stays on the head and the quad has no
            // area, but its four vertices are still written.
            Vector3f tail = p;
            Vector3f w(1.0f, 0.0f, 0.0f);
            if (speedSquared > kMinimumStretchSpeed) {
                // The streak's length is speed * velocityScale + lengthScale * s: speed 4, scales
                // 0.5 and 2 and size 1 give 4. It uses the unclamped size; only the width follows
                // the limit in h.
                tail = p - v * (settings.velocityScale + settings.lengthScale * s / std::sqrt(speedSquared));
                // In view space the eye is the origin, so this cross product is perpendicular to
                // the plane through eye, head and tail, and its x and y give the width direction.
                // A streak pointing straight at the eye has none and collapses.
                const Vector3f across = Cross(tail, p);
                const float length = std::sqrt(across.x * across.x + across.y * across.y);
                w = length > 0.0f ? Vector3f(across.x / length, across.y / length, 0.0f) : Vector3f();
            }
            corners[0] = p + w * h, corners[1] = tail + w * h, corners[2] = tail - w * h, corners[3] = p - w * h;
            directions[0] = directions[1] = w;
            directions[2] = directions[3] = -w;
        } else {
            // The extra 45 degrees puts the corners on the diagonals, so an unrotated quad has its
            // edges along axisA and axisB.
            const float phi = particles.rotation[i] + kQuarterTurn;
            const float c = std::cos(phi), sn = std::sin(phi);
            directions[0] = params.axisA * c + params.axisB * sn;
            directions[1] = params.axisB * c - params.axisA * sn;
            directions[2] = -directions[0];
            directions[3] = -directions[1];
            for (int k = 0; k < 4; ++k) corners[k] = p + directions[k] * h;
        }
        WriteCorners(params, invView, renderData, i, corners, directions, out);
    }
}
