/*
 * Turns the emitter's particles into view-space quads on the CPU and draws them through the shared
 * dynamic vertex buffer. Loading clamps the tile counts and builds the frame table that quad
 * building later reads. A scene refresh takes membership from whether the emitter holds particles,
 * and the bounds are found again from the emitter's box, its tails and its sizes when they are
 * dirty. A draw borrows a chunk, fills it, returns it and only then draws it, with the view matrix
 * set to identity meanwhile. The emitter is looked up anew on each use, so no pointer to it is
 * kept.
 */
#include "Runtime/Particles/ParticleRenderer.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kLegacyQuadChannels = 0x0F;
constexpr int kQuadTopology = 2;
// Half the diagonal of a unit square: a square of side s reaches s * 0.7071 from its centre,
// however it is turned.
constexpr float kHalfDiagonal = 0.70710677f;
// Mostly compared with squared lengths, where it means a speed of about 0.0032; the upright mode
// compares a plain length with it.
constexpr float kNoDirection = 0.00001f;
constexpr uint32_t kHiddenInInspector = 0x800;

// The whole frames of a sheet position; a position past what 64 bits hold (a huge "cycles" from a
// file) saturates instead of converting out of range.
uint64_t FrameNumber(float scaled) {
    // The negated test also sends a NaN to frame 0, which a plain "<= 0" would let through to the
    // conversion.
    if (!(scaled > 0.0f)) return 0;
    return scaled >= 18446744073709551615.0f ? UINT64_MAX : uint64_t(scaled);
}

// Ascending by key, the farthest particle first; the particle records move with their keys.
// The keys live for one draw, so no memory outlives the renderers.
void SortByDepth(dynamic_array<LegacyParticle>& particles, const Matrix4x4f& mv) {
    dynamic_array<float> key(kMemTempAlloc);
    key.resize(particles.size());
    for (size_t i = 0; i < particles.size(); ++i) {
        const Vector3f& p = particles[i].position;
        // The translation mv[14] is left out because it adds the same amount to every key. View z
        // is negative ahead of the camera, so the smallest key is the farthest particle.
        key[i] = mv[2] * p.x + mv[6] * p.y + mv[10] * p.z;
    }
    size_t i = 0;
    while (i + 1 < particles.size()) {
        // The comparison is strict so that equal keys stay put; swapping them as well could go on
        // for ever.
        if (key[i] > key[i + 1]) {
            std::swap(key[i], key[i + 1]);
            std::swap(particles[i], particles[i + 1]);
            // After a swap the walk steps back to recheck the pair before. Keys -2, -5, -9 become
            // -5, -2, -9, then -5, -9, -2, then -9, -5, -2. An array already in order costs one
            // pass, a reversed one quadratic time.
            i = i == 0 ? 1 : i - 1;
        } else {
            ++i;
        }
    }
}

// The values that stay the same for all particles of one BuildQuads call, worked out once before
// its loop.
struct QuadSetup {
    Matrix4x4f mv;
    Vector3f cameraVelocity;
    Vector3f right, up;  // modes 4 and 5, in simulation space
    bool orthographic;
    float sizeFactor;  // maxSize(z) = factor, or -factor * z with perspective
    float frameTotal;
};

// With perspective z is negative ahead of the camera, so the minus sign makes the limit positive
// and lets it grow with distance.
float MaxSizeAt(const QuadSetup& q, float z) { return q.orthographic ? q.sizeFactor : -q.sizeFactor * z; }

Vector3f WithXY(const Vector3f& c, float x, float y) { return Vector3f(c.x + x, c.y + y, c.z); }

}}  // namespace ::ORVEX_FILE_ID

template <class TransferFunction>
void UVAnimation::Transfer(TransferFunction& transfer) {
    transfer.Transfer(xTile, "x Tile", ORVEX_FILE_ID::kHiddenInInspector);
    transfer.Transfer(yTile, "y Tile", ORVEX_FILE_ID::kHiddenInInspector);
    transfer.Transfer(cycles, "cycles", ORVEX_FILE_ID::kHiddenInInspector);
}

ParticleRenderer::ParticleRenderer(MemoryLabel label)
    : Renderer(kRendererKindLegacyParticle, label), m_UVFrames(kMemParticles) {
    // Starts out of the scene, as for an emitter without particles, until RefreshSceneNode finds
    // some.
    UpdateSceneMembership(false);
}

// These values repeat the member initializers of the class; the two have to agree for a reset
// renderer to match a new one.
void ParticleRenderer::Reset() {
    Renderer::Reset();
    stretchParticles = kBillboard;
    lengthScale = 2.0f;
    velocityScale = 0.0f;
    maxParticleSize = 0.25f;
    uvAnimation = UVAnimation();
    cameraVelocityScale = 0.0f;
}

void ParticleRenderer::FinishLoad(int awakeMode) {
    Renderer::FinishLoad(awakeMode);
    BuildUVFrames();
}

void ParticleRenderer::CheckConsistency() {
    Renderer::CheckConsistency();
    // Written as a comparison rather than std::max so that a NaN also becomes 0; cycles below is
    // treated the same way.
    maxParticleSize = maxParticleSize > 0.0f ? maxParticleSize : 0.0f;
    uvAnimation.xTile = std::max(uvAnimation.xTile, 1);
    uvAnimation.yTile = std::max(uvAnimation.yTile, 1);
    uvAnimation.cycles = uvAnimation.cycles > 0.0f ? uvAnimation.cycles : 0.0f;
}

ParticleEmitter* ParticleRenderer::GetEmitter() const {
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr ? static_cast<ParticleEmitter*>(gameObject->QueryComponentDerived(kClassParticleEmitter))
                                 : nullptr;
}

void ParticleRenderer::BuildUVFrames() {
    // Repeated from CheckConsistency because this method is public and can be called without it; a
    // zero count would divide by zero below.
    if (uvAnimation.xTile <= 0) uvAnimation.xTile = 1;
    if (uvAnimation.yTile <= 0) uvAnimation.yTile = 1;
    // In 64 bits: two tile counts from a file can overflow 32.
    int64_t count = int64_t(uvAnimation.xTile) * int64_t(uvAnimation.yTile);
    // Swapping with an empty temporary releases the old storage, and doing it before the limit
    // check leaves the table empty when a sheet is refused.
    dynamic_array<UVFrame>(kMemParticles).swap(m_UVFrames);
    // A single tile is the whole texture, which BuildQuads already uses when the table is empty.
    if (count == 1) count = 0;
    if (count > kMaxUVFrames) {
        ErrorStringObject(FormatString("UV Animation of %d x %d tiles has %" PRId64 " frames; a sheet holds at most %" PRId64
                                       ". The particles show the whole texture.",
                                       uvAnimation.xTile, uvAnimation.yTile, count, kMaxUVFrames),
                          GetInstanceID());
        return;
    }
    m_UVFrames.resize(size_t(count));
    const float w = 1.0f / float(uvAnimation.xTile), h = 1.0f / float(uvAnimation.yTile);
    for (int64_t i = 0; i < count; ++i) {
        const float column = float(i % uvAnimation.xTile), row = float(i / uvAnimation.xTile);
        // Frames run left to right from the top row, while v grows upwards. On a 4 x 2 sheet,
        // frame 5 is column 1, row 1, so x = 0.25 and y = 1 - 0.5 - 0.5 = 0.
        m_UVFrames[size_t(i)] = UVFrame{w * column, 1.0f - h - h * row, w, h};
    }
}

// An emitter without particles takes the renderer out of the scene, and a missing emitter takes it
// off the renderer list. The base refresh runs last, after membership is settled.
void ParticleRenderer::RefreshSceneNode() {
    if (ParticleEmitter* emitter = GetEmitter()) {
        const bool any = !emitter->GetParticles().empty();
        UpdateSceneMembership(any);
        if (any) SetDirty();
    } else {
        SetInRendererList(false);
    }
    Renderer::RefreshSceneNode();
}

void ParticleRenderer::ExtendBoundsByTails(const dynamic_array<LegacyParticle>& particles, Vector3f& boundsMin,
                                           Vector3f& boundsMax) const {
    // A quad stretched ahead reaches forward along the velocity, one stretched behind back.
    const float direction = stretchParticles == kStretchedAhead ? 1.0f : -1.0f;
    for (const LegacyParticle& p : particles) {
        const float speedSq = SqrMagnitude(p.velocity);
        // A particle nearly at rest has no direction to stretch in, and the test keeps the
        // division below away from zero.
        if (!(speedSq > ORVEX_FILE_ID::kNoDirection)) continue;
        // Multiplied by the velocity, k gives a tail of speed * velocityScale + lengthScale *
        // size. With speed 4, size 0.5, lengthScale 2 and velocityScale 0.1, k is 0.35 and the
        // tail is 1.4 long.
        const float k = velocityScale + lengthScale * p.size / std::sqrt(speedSq);
        const Vector3f tail = p.position + p.velocity * (direction * k);
        boundsMin = Vector3f(std::min(boundsMin.x, tail.x), std::min(boundsMin.y, tail.y), std::min(boundsMin.z, tail.z));
        boundsMax = Vector3f(std::max(boundsMax.x, tail.x), std::max(boundsMax.y, tail.y), std::max(boundsMax.z, tail.z));
    }
}

void ParticleRenderer::UpdateTransformInfo() {
    Transform& transform = GetTransformForBounds();
    if (m_TransformDirty) {
        m_InverseScale = 1.0f;
        m_TransformType = transform.GetLocalToWorldMatrixAndType(m_WorldMatrix);
    }
    // The matrix above and the bounds below have separate dirty flags, so particles can move the
    // box while the transform stands still.
    if (!m_BoundsDirty) return;
    ParticleEmitter* emitter = GetEmitter();
    if (emitter == nullptr) {
        m_LocalAABB = m_WorldAABB = AABB();
        return;
    }
    const ParticleEmitterInfo& info = emitter->GetInfo();
    Vector3f lo = info.boundsMin, hi = info.boundsMax;
    if (stretchParticles == kStretchedAhead || stretchParticles == kStretchedBehind)
        ExtendBoundsByTails(emitter->GetParticles(), lo, hi);
    // A particle larger than the emitter's sizes go (one a script emitted, or sized between a
    // smallest start size above the largest) is padded for its own size.
    float largest = info.maxParticleSize;
    // The sign is dropped because a negative size still spans a quad, only mirrored.
    for (const LegacyParticle& p : emitter->GetParticles()) largest = std::max(largest, std::fabs(p.size));
    const Vector3f pad = Vector3f(1, 1, 1) * (largest * ORVEX_FILE_ID::kHalfDiagonal);
    const AABB box((lo + hi) * 0.5f, (hi - lo) * 0.5f + pad);
    // World-space particles give a world box directly, and the local one is derived from it by
    // undoing position and rotation. Local particles go the other way.
    if (info.useWorldSpace) {
        m_WorldAABB = box;
        InverseTransformAABB(box, transform.GetPosition(), transform.GetRotation(), m_LocalAABB);
    } else {
        // The particles move through the whole local-to-world matrix, scale included, but their
        // quads are drawn at their size in the world, however the matrix shrinks or grows them.
        m_LocalAABB = box;
        TransformAABB(AABB((lo + hi) * 0.5f, (hi - lo) * 0.5f), transform.GetLocalToWorldMatrix(), m_WorldAABB);
        m_WorldAABB.m_Extent += pad;
    }
}

// Needs room in out for four vertices per particle. Corners go top left, top right, bottom right,
// bottom left before any rotation, and the texture coordinates below follow the same order. In
// sorted mode the emitter's own array is reordered.
void ParticleRenderer::BuildQuads(ParticleEmitter& emitter, const Matrix4x4f& view, LegacyParticleVertex* out) {
    using namespace ORVEX_FILE_ID;
    dynamic_array<LegacyParticle>& particles = emitter.GetParticles();
    const ParticleEmitterInfo& info = emitter.GetInfo();
    ParticleCameraView camera;
    if (ParticleCameraSource source = GetParticleCameraSource()) source(camera);
    Transform* transform = GetGameObject().GetTransformPtr();

    QuadSetup q;
    q.orthographic = camera.orthographic;
    // With maxParticleSize 0.25, farWidth 200 and farClip 100 the perspective factor is 0.5, so a
    // particle at z = -10 is limited to size 5.
    q.sizeFactor = camera.orthographic ? maxParticleSize * camera.farWidth : maxParticleSize * camera.farWidth / camera.farClip;
    if (info.useWorldSpace || transform == nullptr) {
        q.mv = view;
        q.cameraVelocity = camera.velocity;
    } else {
        q.mv = view * transform->GetLocalToWorldMatrix();
        // The camera's velocity is turned into the particles' space because the stretched modes
        // subtract it from their velocities.
        q.cameraVelocity = transform->InverseTransformDirection(camera.velocity);
    }
    if (stretchParticles == kUprightQuad) {
        // The view's third row is the camera's backward axis.
        const Vector3f f(-view[2], -view[6], -view[10]);
        const float length = std::sqrt(f.z * f.z + f.x * f.x);
        // Right is the camera's forward axis laid flat and turned a quarter: forward (0, 0, 1)
        // gives (1, 0, 0). A camera looking straight up or down has no flat heading, so right
        // becomes zero instead of dividing by zero.
        q.right = length > kNoDirection ? Vector3f(f.z, 0.0f, -f.x) / length : Vector3f();
        q.up = Vector3f(0.0f, 1.0f, 0.0f);
    } else {
        q.right = Vector3f(1.0f, 0.0f, 0.0f);
        q.up = Vector3f(0.0f, 0.0f, 1.0f);
    }
    // Must come before the loop, since quads are written, and so drawn, in array order.
    if (stretchParticles == kSortedBillboard) SortByDepth(particles, q.mv);
    // Cut to whole frames over a lifetime: 5 frames at 1.5 cycles give 7. It is 0 when the table
    // is empty.
    q.frameTotal = float(std::trunc(double(m_UVFrames.size()) * double(uvAnimation.cycles)));

    const Vector3f normal(0.0f, 0.0f, 1.0f);
    for (const LegacyParticle& p : particles) {
        const Vector3f c = q.mv.MultiplyPoint3(p.position);
        Vector3f corner[4];
        switch (stretchParticles) {
            case kBillboard:
            case kSortedBillboard: {
                const float h = 0.5f * std::min(p.size, MaxSizeAt(q, c.z));
                if (p.rotation == 0.0f) {
                    corner[0] = WithXY(c, -h, h), corner[1] = WithXY(c, h, h);
                    corner[2] = WithXY(c, h, -h), corner[3] = WithXY(c, -h, -h);
                } else {
                    const float co = std::cos(p.rotation), si = std::sin(p.rotation);
                    // A positive rotation turns the quad clockwise on screen: at a quarter turn, r
                    // points down and u points right.
                    const Vector3f r = Vector3f(co, -si, 0.0f) * h, u = Vector3f(si, co, 0.0f) * h;
                    corner[0] = c - r + u, corner[1] = c + r + u, corner[2] = c + r - u, corner[3] = c - r - u;
                }
                break;
            }
            case kStretchedAhead:
            case kStretchedBehind: {
                const Vector3f rv = p.velocity - q.cameraVelocity * cameraVelocityScale;
                const float speedSq = SqrMagnitude(rv);
                // A particle at rest relative to the camera gets k = 0, which puts both ends of
                // the quad at the same point.
                const float k = speedSq > kNoDirection ? velocityScale + lengthScale * p.size / std::sqrt(speedSq) : 0.0f;
                const bool ahead = stretchParticles == kStretchedAhead;
                const Vector3f c2 = q.mv.MultiplyPoint3(ahead ? p.position + rv * k : p.position - rv * k);
                const float h = 0.5f * std::min(p.size, MaxSizeAt(q, c2.z));
                float nx = 0.0f, ny = 0.0f;
                if (ahead) {
                    float dx = c2.x - c.x, dy = c2.y - c.y;
                    // Motion straight along the view axis leaves no direction on screen, so the x
                    // axis stands in and the division below stays defined.
                    if (dx * dx + dy * dy < kNoDirection) dx = 1.0f, dy = 0.0f;
                    const float length = std::sqrt(dx * dx + dy * dy);
                    nx = -dy / length * h, ny = dx / length * h;
                } else {
                    // The cross product is the normal of the plane through the eye, the particle
                    // and its tail, so its x and y are perpendicular to the streak as seen in
                    // perspective. A streak pointing at the eye gives zero and the quad has no
                    // width.
                    const Vector3f n = Cross(c, c - c2);
                    const float length = std::sqrt(n.x * n.x + n.y * n.y);
                    if (length > 0.0f) nx = n.x / length * h, ny = n.y / length * h;
                }
                // The texture's u runs along the streak, 0 at the particle and 1 at the stretched
                // end.
                corner[0] = WithXY(c, nx, ny), corner[1] = WithXY(c2, nx, ny);
                corner[2] = WithXY(c2, -nx, -ny), corner[3] = WithXY(c, -nx, -ny);
                break;
            }
            case kHorizontalQuad:
            case kUprightQuad: {
                // These quads are not parallel to the screen, so the limit is taken at a depth
                // half a diagonal farther than the centre, about as far as a corner can reach.
                const float h = 0.5f * std::min(p.size, MaxSizeAt(q, c.z - kHalfDiagonal * p.size));
                // A rotated quad turns its axes in their own plane; at rotation 0 this is the upright square.
                const float co = std::cos(p.rotation), si = std::sin(p.rotation);
                const Vector3f r = (q.right * co + q.up * si) * h, u = (q.up * co - q.right * si) * h;
                corner[0] = q.mv.MultiplyPoint3(p.position + (u - r)), corner[1] = q.mv.MultiplyPoint3(p.position + (r + u));
                corner[2] = q.mv.MultiplyPoint3(p.position + (r - u)), corner[3] = q.mv.MultiplyPoint3(p.position - (r + u));
                break;
            }
            // An unknown mode still writes four vertices, all at one point, so the count promised
            // to the buffer holds and nothing shows.
            default: corner[0] = corner[1] = corner[2] = corner[3] = Vector3f();
        }
        float uv[4][2] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
        if (!m_UVFrames.empty()) {
            const float ratio = p.energy / p.startEnergy;
            // Energy runs down from startEnergy, so a is 1 at birth and 0 at death. A 0 / 0 fails
            // the comparison and counts as death.
            const float a = ratio > 0.0f ? std::min(ratio, 1.0f) : 0.0f;
            const float scaled = (1.0f - a) * q.frameTotal;
            // The modulo replays the sheet for further cycles and keeps the index inside the
            // table. With 8 frames and 2 cycles, energy 3 of 4 gives 0.25 * 16 = 4, and energy 1
            // of 4 gives 12, which is frame 4 again.
            const UVFrame& frame = m_UVFrames[size_t(FrameNumber(scaled) % m_UVFrames.size())];
            const float x0 = frame.x, y0 = frame.y, x1 = frame.x + frame.width, y1 = frame.y + frame.height;
            const float frameUV[4][2] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
            std::copy(&frameUV[0][0], &frameUV[0][0] + 8, &uv[0][0]);
        }
        for (int v = 0; v < 4; ++v) *out++ = LegacyParticleVertex{corner[v], normal, p.color, {uv[v][0], uv[v][1]}};
    }
}

void ParticleRenderer::Render(int, const ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    ParticleEmitter* emitter = GetEmitter();
    if (emitter == nullptr || emitter->GetParticles().empty()) return;
    GfxDevice& device = GetGfxDevice();
    const Matrix4x4f view(device.GetViewMatrix());
    const uint32_t vertexCount = uint32_t(emitter->GetParticles().size() * 4);
    DynamicVBO& vbo = device.GetDynamicVBO();
    void* vertices = nullptr;
    // When no chunk can be borrowed the draw is skipped, before the view matrix has been touched.
    if (!vbo.BorrowChunk(kLegacyQuadChannels, vertexCount, 0, kQuadTopology, &vertices, nullptr)) return;
    BuildQuads(*emitter, view, static_cast<LegacyParticleVertex*>(vertices));
    vbo.ReturnChunk(vertexCount, 0);
    const Matrix4x4f identity;
    // The vertices are already in view space, so the device's view must not be applied a second
    // time. The copy taken above is put back after the draw for whatever is drawn next.
    device.SetViewMatrix(&identity[0]);
    vbo.DrawReturnedChunk(channels);
    device.SetViewMatrix(&view[0]);
}

void ParticleRenderer::RegisterClass() {
    // The base class has to be known before a class can be registered under it, whichever
    // registration happens to run first.
    if (Object::ClassIDToRTTI(kClassRenderer) == nullptr) Renderer::RegisterClass();
    Object::RegisterClass(kClassParticleRenderer, kClassRenderer, "ParticleRenderer", sizeof(ParticleRenderer),
                          &ProduceObject<ParticleRenderer>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(ParticleRenderer, kClassParticleRenderer, &ParticleRenderer::RegisterClass, nullptr,
                               nullptr, nullptr)

template <class TransferFunction>
void ParticleRenderer::Transfer(TransferFunction& transfer) {
    using ORVEX_FILE_ID::kHiddenInInspector;
    Renderer::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(cameraVelocityScale, "m_CameraVelocityScale");
    // Stored as a plain number that CheckConsistency does not limit, so a value outside the six
    // modes can reach BuildQuads.
    transfer.Transfer(stretchParticles, "m_StretchParticles", kHiddenInInspector);
    transfer.Transfer(lengthScale, "m_LengthScale", kHiddenInInspector);
    transfer.Transfer(velocityScale, "m_VelocityScale");
    transfer.Transfer(maxParticleSize, "m_MaxParticleSize");
    // Only the tile counts and cycles are transferred; the frame table is derived data that
    // FinishLoad rebuilds from them.
    transfer.Transfer(uvAnimation, "UV Animation");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ParticleRenderer)
