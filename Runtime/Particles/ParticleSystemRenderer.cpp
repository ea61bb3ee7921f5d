/*
 * Draws the particles of a particle system together with those of the child systems that have no
 * renderer of their own, as quads or as meshes. ForEachDrawnSystem decides which systems belong,
 * and the particle count, the bounds and the draw all go through it, so they agree on the set.
 * Bounds are kept in the renderer's own frame and found again when the transform is dirty. Render
 * draws one renderer, while RenderMultiple gathers many into shared vertex chunks; both end in
 * RenderParticles, which sorts, fills colours and sizes, and writes quads in view space. Jobs are
 * synced before particle data is read on these paths, and nothing is drawn until a camera source
 * is set.
 */
#include "Runtime/Particles/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceStats.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Particles/ParticleRenderData.h"
#include "Runtime/Particles/ParticleSystem.h"

namespace { namespace ORVEX_FILE_ID {

// Keys are compared as integers, so the scale decides how fine the order is: 1.5 becomes 60000,
// and values closer than 1/40000 can share a key. Beyond about 53687 units the key saturates and
// order is lost.
constexpr float kSortKeyScale = 40000.0f;

// The receiver arrives as a bare pointer, so it is cast to Object first and from there down to the
// renderer.
void HandleMeshDeleted(void* receiver, int, MessageData& data) {
    Object* mesh = data.GetObject();
    if (mesh != nullptr) static_cast<ParticleSystemRenderer*>(static_cast<Object*>(receiver))->OnMeshDeleted(mesh->GetInstanceID());
}
constexpr int kQuadTopology = 2;
// A group of batched renderers stays below this many particles.
constexpr size_t kBatchParticleLimit = ParticleSystemRenderer::kMaxParticlesPerChunk + 1;

// While this is null, or the function returns false, both Render and RenderMultiple draw nothing.
ParticleCameraSource s_CameraSource = nullptr;

// The key serves twice in SortParticles: first as the value sorted by, then as the place the
// particle must move to.
struct SortItem {
    int32_t index;
    int32_t key;
};

// A sort key in 32 bits: truncated, NaN as 0, saturated at the ends.
int32_t SortKey(float value) {
    // NaN is the one value unequal to itself. It must go before the cast, since converting NaN or
    // an out-of-range float to an integer is undefined.
    if (!(value == value)) return 0;
    // 2147483520 is the largest float below 2^31, so anything that reaches the cast fits in 32
    // bits.
    if (value >= 2147483520.0f) return 2147483647;
    if (value <= -2147483648.0f) return -2147483647 - 1;
    return int32_t(value);
}

// Built from position, rotation and scale, so it holds no shear, unlike the whole local-to-world
// matrix that FrameInverse uses. The bounds and the draw both place particles with this one and
// must keep doing so to match.
Matrix4x4f WorldMatrix(Transform& transform) {
    Matrix4x4f matrix;
    matrix.SetTRS(transform.GetPosition(), transform.GetRotation(), transform.GetLossyScale());
    return matrix;
}

// Null when the renderer has no game object or no particle system beside it; callers test for it.
ParticleSystem* DrawnSystem(const Renderer& renderer) {
    GameObject* gameObject = renderer.GetGameObjectPtr();
    return gameObject != nullptr ? static_cast<ParticleSystem*>(gameObject->QueryComponentExactClassID(kClassParticleSystem))
                                 : nullptr;
}

// The cast is unchecked: the renderer passed must be a particle system renderer.
int RenderModeOf(const Renderer& renderer) {
    return static_cast<const ParticleSystemRenderer&>(renderer).GetRenderMode();
}

// Owns the arrays of one draw.
struct DrawArrays {
    dynamic_array<ColorRGBA32> colors{kMemTempAlloc};
    dynamic_array<float> sizes{kMemTempAlloc};
    dynamic_array<float> sheet{kMemTempAlloc};
    // Backing memory of the combined particle buffer, which is mapped onto it and not given
    // storage of its own; it must outlive that buffer.
    dynamic_array<uint8_t> block{kMemTempAlloc};
};

}}  // namespace ::ORVEX_FILE_ID

void SetParticleCameraSource(ParticleCameraSource source) { ORVEX_FILE_ID::s_CameraSource = source; }
ParticleCameraSource GetParticleCameraSource() { return ORVEX_FILE_ID::s_CameraSource; }

// Starts outside the scene; RefreshSceneNode brings it in once a particle system is found on the
// same game object.
ParticleSystemRenderer::ParticleSystemRenderer(MemoryLabel label) : Renderer(kRendererKindParticleSystem, label) {
    UpdateSceneMembership(false);
}

// Unlinks the nodes from the lists they joined, so that no list keeps an entry in a destroyed
// renderer.
ParticleSystemRenderer::~ParticleSystemRenderer() {
    for (UserListNode& node : m_MeshUsers) node.Clear();
}

void ParticleSystemRenderer::FinishLoad(int awakeMode) {
    Renderer::FinishLoad(awakeMode);
    UpdateCachedMeshes();
}

void ParticleSystemRenderer::CheckConsistency() {
    Renderer::CheckConsistency();
    // Written as a negated comparison so that NaN, like a negative size, becomes 0.
    if (!(m_Settings.maxParticleSize > 0.0f)) m_Settings.maxParticleSize = 0.0f;
    m_Settings.normalDirection = ClampOrLow(m_Settings.normalDirection, 0.0f, 1.0f);
}

void ParticleSystemRenderer::RendererBecameVisible() {
    // The scripts told may destroy this renderer.
    const ObjectDestroyWatch self(*this);
    Renderer::RendererBecameVisible();
    // The watch has to be asked before any member is touched, since GetGameObjectPtr on a
    // destroyed renderer would read freed memory.
    GameObject* gameObject = self.Gone() ? nullptr : GetGameObjectPtr();
    if (gameObject == nullptr) return;
    if (auto* system = static_cast<ParticleSystem*>(gameObject->QueryComponentExactClassID(kClassParticleSystem)))
        system->OnRendererBecameVisible();
}

void ParticleSystemRenderer::RendererBecameInvisible() {
    // As on becoming visible, the watch is set up before the base call, during which this renderer
    // may be destroyed.
    const ObjectDestroyWatch self(*this);
    Renderer::RendererBecameInvisible();
    GameObject* gameObject = self.Gone() ? nullptr : GetGameObjectPtr();
    if (gameObject == nullptr) return;
    if (auto* system = static_cast<ParticleSystem*>(gameObject->QueryComponentExactClassID(kClassParticleSystem)))
        system->OnRendererBecameInvisible();
}

// A renderer without a particle system beside it is taken out of the renderer list. One with a
// system joins the scene here, but is put into the list by the methods that give it a box.
void ParticleSystemRenderer::RefreshSceneNode() {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject != nullptr && gameObject->QueryComponentExactClassID(kClassParticleSystem) != nullptr) {
        UpdateSceneMembership(true);
        SetDirty();
    } else {
        SetInRendererList(false);
    }
    Renderer::RefreshSceneNode();
}

// What this renderer drew falls to the one above, which finds its box again once this is gone.
void ParticleSystemRenderer::WillDestroyComponent() {
    Renderer::WillDestroyComponent();
    ParticleSystem* system = ORVEX_FILE_ID::DrawnSystem(*this);
    ParticleSystem* above = system != nullptr ? system->GetParentSystem() : nullptr;
    if (ParticleSystemRenderer* renderer = above != nullptr ? above->GetDrawingRenderer() : nullptr) renderer->TransformChanged();
}

void ParticleSystemRenderer::SetLocalAABB(const AABB& bounds) {
    m_Bounds = bounds;
    SetInRendererList(true);
}

// The systems drawn: the root, then depth first every child with a particle system and no
// renderer of its own.
template <class Function>
void ParticleSystemRenderer::ForEachDrawnSystem(ParticleSystem& root, Function function) {
    // The root comes first and alone is passed true; ComputeCombinedBounds relies on this to start
    // its box.
    function(root, true);
    // A lambda cannot name itself, so it is handed itself as an argument in order to recurse.
    auto visit = [&](auto& self, Transform& transform) -> void {
        for (int i = 0; i < transform.GetChildrenCount(); ++i) {
            Transform* child = transform.GetChild(i);
            GameObject* gameObject = child != nullptr ? child->GetGameObjectPtr() : nullptr;
            if (gameObject == nullptr) continue;
            auto* system = static_cast<ParticleSystem*>(gameObject->QueryComponentExactClassID(kClassParticleSystem));
            // Skipping a child skips its whole branch. With root > plain object > system, the
            // lower system is not drawn by this renderer, and below a child with its own renderer
            // nothing is visited either.
            if (system == nullptr || gameObject->QueryComponentExactClassID(kClassParticleSystemRenderer) != nullptr) continue;
            function(*system, false);
            self(self, *child);
        }
    };
    if (GameObject* gameObject = root.GetGameObjectPtr())
        if (Transform* transform = gameObject->GetTransformPtr()) visit(visit, *transform);
}

// The total sizes the draw's arrays and vertex chunks, and RenderParticles compares it with the
// root's own count to see whether the children add anything.
size_t ParticleSystemRenderer::CountCombinedParticles(ParticleSystem& system) {
    size_t total = 0;
    ForEachDrawnSystem(system, [&total](ParticleSystem& s, bool) { total += s.GetParticles().GetParticleCount(); });
    return total;
}

// Must run before the axis arrays are copied or read, for the children as well as the root.
void ParticleSystemRenderer::PrepareCombinedForMesh(ParticleSystem& system) {
    ForEachDrawnSystem(system, [](ParticleSystem& s, bool) { s.UseAxisOfRotation(); });
}

namespace { namespace ORVEX_FILE_ID {

// False when the matrix cannot be inverted, as when the frame is scaled to zero on an axis.
bool FrameInverse(Transform& frame, Matrix4x4f& frameFromWorld) {
    return InvertMatrix4x4_Full(frame.GetLocalToWorldMatrix(), frameFromWorld);
}

}}  // namespace ::ORVEX_FILE_ID

void ParticleSystemRenderer::UpdateCombinedBounds() {
    StoreCombinedBounds();
    SetInRendererList(true);
}

// A frame scaled to nothing has no box that its matrix places round what is drawn in the world:
// while it stays so, the renderer's world box is kept apart, the box in the frame still serving
// once the frame grows again.
void ParticleSystemRenderer::StoreCombinedBounds() {
    ParticleSystem* system = ORVEX_FILE_ID::DrawnSystem(*this);
    if (system == nullptr) return;
    // The box in the frame is stored in either case; the second pass, in world space, is made just
    // when the frame has no inverse.
    m_Bounds = ComputeCombinedBounds(*system);
    Matrix4x4f frameFromWorld;
    m_BoundsInWorld = !ORVEX_FILE_ID::FrameInverse(GetTransformForBounds(), frameFromWorld);
    if (m_BoundsInWorld) m_WorldBounds = ComputeCombinedBounds(*system, true);
}

void ParticleSystemRenderer::UpdateTransformInfo() {
    // Particles in the world, or in a child's own space, stay where they are as the transform
    // moves: the box in the frame is found again, also while no system drawn is stepped to hand
    // one over (paused, or a frame too short to step).
    if (m_TransformDirty) {
        // The bounds read the systems' state and particle counts, so jobs are synced first. The
        // box is renewed ahead of the base call so that the base works from the current one.
        ParticleSystem::SyncJobs();
        StoreCombinedBounds();
        m_BoundsDirty = true;
    }
    Renderer::UpdateTransformInfo();
    Matrix4x4f frameFromWorld;
    // Comes after the base call so that the world box kept apart has the last word. The frame is
    // tested again because it may have regained its size since the box was stored.
    if (m_BoundsInWorld && !ORVEX_FILE_ID::FrameInverse(GetTransformForBounds(), frameFromWorld)) m_WorldAABB = m_WorldBounds;
}

// Returns one box round all drawn systems, in the renderer's frame or, with inWorld, in world
// space. Each system's box is widened for large meshes, moved into the target space, widened again
// for margin lost to a small scale, and then merged.
AABB ParticleSystemRenderer::ComputeCombinedBounds(ParticleSystem& system, bool inWorld) {
    MinMaxAABB combined;
    Transform& frame = GetTransformForBounds();
    Matrix4x4f frameFromWorld;
    bool inverted = false;
    const float meshScale = GetMeshReachScale();
    // Size in the world of one unit of the box being built; world lengths are divided by it below.
    const Vector3f frameScale = inWorld ? Vector3f(1, 1, 1) : frame.GetLossyScale();
    ForEachDrawnSystem(system, [&](ParticleSystem& s, bool isRoot) {
        const ParticleSystemRunState& state = s.GetState();
        AABB box((state.minAABB + state.maxAABB) * 0.5f, (state.maxAABB - state.minAABB) * 0.5f);
        // The system's margin holds quads; meshes that reach further widen it by as much.
        if (meshScale > 1.0f && s.GetParticles().GetParticleCount() > 0) {
            // With a margin of 0.5 and a mesh reaching three times as far as a quad, the extra is
            // 0.5 * (3 - 1) = 1 on each side.
            const float extra = s.GetSizeMargin() * (meshScale - 1.0f);
            box.m_Extent += Vector3f(extra, extra, extra);
        }
        // A box in the world, or in a child's own space, is not in the renderer's: it goes through
        // the world, where its particles are drawn, into the frame whose whole matrix, scale
        // included, places the renderer's box in the world again.
        const bool worldSpace = !s.GetSettings().moveWithTransform;
        Transform* space = worldSpace ? nullptr : isRoot ? &frame : s.GetGameObject().GetTransformPtr();
        if (space != &frame || inWorld) {
            // The inverse is found when the first system needs it and then reused; a renderer
            // whose systems all live in the frame never pays for it.
            if (!inWorld && !inverted) inverted = ORVEX_FILE_ID::FrameInverse(frame, frameFromWorld);
            Matrix4x4f toBox = inWorld ? Matrix4x4f() : frameFromWorld;
            // The matrix on the right applies first: from the system's space to the world, then
            // from the world into the frame.
            if (space != nullptr) toBox = toBox * ORVEX_FILE_ID::WorldMatrix(*space);
            AABB placed;
            TransformAABB(box, toBox, placed);
            box = placed;
        }
        // Quads are drawn at their size in the world whatever the scale of the space the particles
        // move in: where that space shrinks the margin, it grows back to their size.
        const Vector3f scale = space != nullptr ? space->GetLossyScale() : Vector3f(1, 1, 1);
        // The most shrunken axis decides for all three, because a quad may turn its full size
        // along any of them.
        const float shrink = std::min({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        if (shrink < 1.0f && s.GetParticles().GetParticleCount() > 0) {
            // With a margin of 0.5 and a scale of 0.2, the scaled margin covers 0.1 and 0.4 is
            // lost. In a frame also scaled by 0.2 the extent grows by 0.4 / 0.2 = 2 units, which
            // is 0.4 again in the world.
            const float lost = s.GetSizeMargin() * (1.0f - shrink);
            const auto grown = [lost](float extent, float scale) {
                // A frame axis of zero scale keeps its extent, as no length along it could make up
                // the loss and the division would give infinity.
                return scale != 0.0f ? extent + lost / std::fabs(scale) : extent;
            };
            box.m_Extent = Vector3f(grown(box.m_Extent.x, frameScale.x), grown(box.m_Extent.y, frameScale.y),
                                    grown(box.m_Extent.z, frameScale.z));
        }
        const MinMaxAABB corners(box.m_Center - box.m_Extent, box.m_Center + box.m_Extent);
        // The root's box is assigned, not merged, so the starting value of the combined box plays
        // no part.
        if (isRoot) {
            combined = corners;
        } else {
            combined.Encapsulate(corners.m_Min);
            combined.Encapsulate(corners.m_Max);
        }
    });
    return combined.ToAABB();
}

// How many times farther than a quad the largest mesh reaches. The search starts at the quad's own
// reach, so the result is never below 1 and small or null meshes do not shrink the bounds.
float ParticleSystemRenderer::GetMeshReachScale() const {
    if (m_Settings.renderMode != kParticleRenderMesh) return 1.0f;
    float reach = kParticleQuadReach;
    for (const Mesh* mesh : m_CachedMeshes) {
        if (mesh == nullptr) continue;
        // The farthest corner of the mesh's box from its pivot, whichever way the particle turns it.
        const AABB& bounds = mesh->GetBounds();
        const Vector3f c = bounds.m_Center;
        // Taking absolute values of the centre picks the farthest corner: centre (1, 0, 0) with
        // extents (2, 4, 0) gives (3, 4, 0), a reach of 5.
        const float r = Magnitude(Vector3f(std::fabs(c.x), std::fabs(c.y), std::fabs(c.z)) + bounds.m_Extent);
        if (r > reach) reach = r;
    }
    return reach / kParticleQuadReach;
}

void ParticleSystemRenderer::Render(int, const ChannelBindingSet& channels) {
    ParticleSystem::SyncJobs();
    ParticleSystem* system = ORVEX_FILE_ID::DrawnSystem(*this);
    ParticleCameraView camera;
    if (system == nullptr || ORVEX_FILE_ID::s_CameraSource == nullptr || !ORVEX_FILE_ID::s_CameraSource(camera)) return;
    const size_t total = CountCombinedParticles(*system);
    if (total > 0) RenderParticles(*system, camera, channels, total);
}

// Splits the renderers, in the order given, into runs whose particles fit one chunk. If a chunk
// held 1000, totals of 600, 300 and 500 would make a run of 900 and then one of 500. Order is
// kept, so a later small renderer never fills a gap in an earlier run.
void ParticleSystemRenderer::RenderMultiple(const BatchInstance* instances, size_t count,
                                            const ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    ParticleSystem::SyncJobs();
    ParticleCameraView camera;
    if (count == 0 || s_CameraSource == nullptr || !s_CameraSource(camera)) return;
    dynamic_array<size_t> totals(kMemTempAlloc);
    totals.resize(count);
    for (size_t i = 0; i < count; ++i) {
        ParticleSystem* system = DrawnSystem(*instances[i].renderer);
        totals[i] = system != nullptr
                        ? static_cast<ParticleSystemRenderer*>(instances[i].renderer)->CountCombinedParticles(*system)
                        : 0;
    }
    size_t first = 0;
    size_t sum = 0;
    for (size_t i = 0; i < count; ++i) {
        if (sum + totals[i] < kBatchParticleLimit) {
            sum += totals[i];
        } else if (i > first) {
            // Closes the run before this renderer and starts a new one with it. The new sum may
            // itself be over the limit; the next renderer then no longer fits, so the large one is
            // still drawn alone.
            RenderBatch(instances + first, totals.data() + first, i - first, sum, camera, channels);
            first = i;
            sum = totals[i];
        } else {
            // An oversized renderer at the start of a run is drawn at once by itself.
            RenderBatch(instances + i, totals.data() + i, 1, totals[i], camera, channels);
            first = i + 1;
            sum = 0;
        }
    }
    // Draws the run still open at the end; there is none when the last renderer was drawn alone
    // above.
    if (first < count) RenderBatch(instances + first, totals.data() + first, count - first, sum, camera, channels);
}

void ParticleSystemRenderer::RenderBatch(const BatchInstance* instances, const size_t* totals, size_t count,
                                         size_t total, const ParticleCameraView& camera,
                                         const ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    // The first renderer's properties stand for the whole group, so the instances batched together
    // must share them.
    if (count > 0) ApplyRendererProperties(*instances[0].renderer);
    GfxDevice& device = GetGfxDevice();
    // A copy, because the device's view matrix is replaced during the draw and restored from here.
    const Matrix4x4f view(device.GetViewMatrix());
    DynamicVBO& vbo = device.GetDynamicVBO();
    void* vertices = nullptr;
    // A group above one chunk is a single renderer, which draws through chunks of its own.
    const bool shared = total <= kMaxParticlesPerChunk;
    // Four vertices are borrowed per particle for the whole group. If that fails, nothing of the
    // group is drawn.
    if (shared && !vbo.BorrowChunk(kParticleQuadChannels, uint32_t(total * 4), 0, kQuadTopology, &vertices, nullptr))
        return;
    size_t written = 0;
    int drawn = 0;
    for (size_t i = 0; i < count; ++i) {
        auto& renderer = static_cast<ParticleSystemRenderer&>(*instances[i].renderer);
        ParticleSystem* system = DrawnSystem(renderer);
        // Mesh particles write no quads: the chunk must not draw their share unwritten.
        if (system == nullptr || totals[i] == 0 || (shared && renderer.GetRenderMode() == kParticleRenderMesh)) continue;
        // A null target tells RenderParticles to borrow chunks and draw by itself; otherwise it
        // writes behind the quads of the renderers before it.
        ParticleQuadVertex* target = shared ? static_cast<ParticleQuadVertex*>(vertices) + written * 4 : nullptr;
        renderer.RenderParticles(*system, camera, channels, totals[i], target);
        written += totals[i];
        ++drawn;
    }
    if (!shared) return;
    // Hands back the vertices actually written, which are fewer than borrowed when a renderer was
    // skipped.
    vbo.ReturnChunk(uint32_t(written * 4), 0);
    const Matrix4x4f identity;
    // The quads are already in view space, so the view must be identity while they are drawn or it
    // would be applied twice.
    device.SetViewMatrix(&identity[0]);
    vbo.DrawReturnedChunk(channels);
    // A quad is two triangles and four vertices, so 100 particles count as 200 and 400. A lone
    // renderer is not recorded as a batch.
    if (drawn > 1) device.RecordBatchStats(int(written * 2), int(written * 4), drawn);
    device.SetViewMatrix(&view[0]);
}

// Draws one renderer's particles, or just writes their quads when a target is given; the target
// needs room for four vertices per particle, and the caller then draws. If the root holds all
// particles its own buffer is used in place, otherwise all systems are copied into a temporary
// buffer in world space.
void ParticleSystemRenderer::RenderParticles(ParticleSystem& system, const ParticleCameraView& camera,
                                             const ChannelBindingSet& channels, size_t total,
                                             ParticleQuadVertex* target) {
    using namespace ORVEX_FILE_ID;
    GfxDevice& device = GetGfxDevice();
    const Matrix4x4f view(device.GetViewMatrix());
    DrawArrays arrays;
    const bool single = system.GetParticles().GetParticleCount() >= total;
    ParticleBuffer combined;
    ParticleBuffer& particles = single ? system.GetParticles() : combined;
    const size_t count = single ? particles.GetParticleCount() : total;
    if (count == 0) return;
    const bool meshes = m_Settings.renderMode == kParticleRenderMesh;
    // Mesh particles write no quads into a shared chunk.
    if (meshes && target != nullptr) return;
    // Each mesh turns about its particle's own axis, also for a system switched to meshes since its update.
    if (meshes) PrepareCombinedForMesh(system);
    Matrix4x4f particleSpace;
    // Stays identity for the combined buffer, whose positions are turned into world space as they
    // are copied.
    if (single && system.GetSettings().moveWithTransform)
        if (Transform* transform = system.GetGameObject().GetTransformPtr()) particleSpace = WorldMatrix(*transform);
    arrays.colors.resize(count);
    arrays.sizes.resize(count);
    ParticleRenderData data{arrays.colors.data(), arrays.sizes.data(), nullptr, count};
    if (single) {
        // Sorting reorders the system's own buffer. It comes before the colours and sizes are
        // filled, so there is no render data to move along.
        if (m_Settings.sortMode != kSortNone) SortParticles(particles, m_Settings.sortMode, view * particleSpace, nullptr);
        system.UpdateModulesNonIncremental(particles, data, 0, count);
    } else {
        // The buffer's layout is settled before its bytes per particle are asked for; changing it
        // after the block is mapped would no longer match the memory.
        combined.SetNumEmitAccumulators(0);
        if (meshes) combined.SetUsesAxisOfRotation();
        arrays.block.resize(count * combined.GetBytesPerParticle());
        combined.MapOntoBlock(arrays.block.data(), count);
        size_t offset = 0;
        ForEachDrawnSystem(system, [&](ParticleSystem& s, bool) {
            const ParticleBuffer& own = s.GetParticles();
            // Keeps the copy within the space allocated from the total.
            const size_t n = std::min(own.GetParticleCount(), count - offset);
            if (n == 0) return;
            std::copy(own.position.begin(), own.position.begin() + n, combined.position.begin() + offset);
            std::copy(own.velocity.begin(), own.velocity.begin() + n, combined.velocity.begin() + offset);
            std::copy(own.animatedVelocity.begin(), own.animatedVelocity.begin() + n, combined.animatedVelocity.begin() + offset);
            std::copy(own.rotation.begin(), own.rotation.begin() + n, combined.rotation.begin() + offset);
            std::copy(own.size.begin(), own.size.begin() + n, combined.size.begin() + offset);
            std::copy(own.color.begin(), own.color.begin() + n, combined.color.begin() + offset);
            std::copy(own.randomSeed.begin(), own.randomSeed.begin() + n, combined.randomSeed.begin() + offset);
            std::copy(own.lifetime.begin(), own.lifetime.begin() + n, combined.lifetime.begin() + offset);
            std::copy(own.startLifetime.begin(), own.startLifetime.begin() + n, combined.startLifetime.begin() + offset);
            if (meshes) std::copy(own.axisOfRotation.begin(), own.axisOfRotation.begin() + n, combined.axisOfRotation.begin() + offset);
            if (s.GetSettings().moveWithTransform)
                if (Transform* transform = s.GetGameObject().GetTransformPtr()) {
                    const Matrix4x4f world = WorldMatrix(*transform);
                    for (size_t i = offset; i < offset + n; ++i) {
                        // Positions take the translation as well; velocities and axes are
                        // directions and must not.
                        combined.position[i] = world.MultiplyPoint3(combined.position[i]);
                        combined.velocity[i] = world.MultiplyVector3(combined.velocity[i]);
                        combined.animatedVelocity[i] = world.MultiplyVector3(combined.animatedVelocity[i]);
                        if (meshes) combined.axisOfRotation[i] = world.MultiplyVector3(combined.axisOfRotation[i]);
                    }
                }
            // Each system runs its own modules over its own range, after that range has been moved
            // into world space.
            s.UpdateModulesNonIncremental(combined, data, offset, offset + n);
            offset += n;
        });
        // Here the colours and sizes already exist, so they are swapped along with the particles.
        // The view alone is enough, the positions being in the world.
        if (m_Settings.sortMode != kSortNone) SortParticles(combined, m_Settings.sortMode, view, &data);
    }
    if (meshes) {
        RenderMeshParticles(particles, data, particleSpace, channels);
        return;
    }
    int tilesX = 1, tilesY = 1;
    // The root's tile counts serve all particles of the draw, including those of the children.
    system.GetNumTiles(tilesX, tilesY);
    BillboardParams params;
    Matrix4x4f invView;
    SetupBillboardParams(params, invView, view, camera, m_Settings, tilesX, tilesY, data.sheetIndices != nullptr);
    const Matrix4x4f particleToView = view * particleSpace;
    if (target != nullptr) {
        GenerateParticleQuads(params, m_Settings, invView, particleToView, particles, data, target, 0, count);
        return;
    }
    DynamicVBO& vbo = device.GetDynamicVBO();
    const Matrix4x4f identity;
    // Too many particles for one chunk are drawn in several: with 1000 to a chunk, 2500 particles
    // go as 1000, 1000 and 500. If a chunk cannot be borrowed, those already drawn remain and the
    // rest are left out.
    for (size_t first = 0; first < count; first += kMaxParticlesPerChunk) {
        const size_t n = std::min(kMaxParticlesPerChunk, count - first);
        void* vertices = nullptr;
        if (!vbo.BorrowChunk(kParticleQuadChannels, uint32_t(n * 4), 0, kQuadTopology, &vertices, nullptr)) return;
        GenerateParticleQuads(params, m_Settings, invView, particleToView, particles, data,
                              static_cast<ParticleQuadVertex*>(vertices), first, n);
        vbo.ReturnChunk(uint32_t(n * 4), 0);
        device.SetViewMatrix(&identity[0]);
        vbo.DrawReturnedChunk(channels);
        device.SetViewMatrix(&view[0]);
    }
}

// Sorts the particles in place by ascending key, carrying the render data along when it is given.
// Equal keys may end in any order, since std::sort is not stable.
void SortParticles(ParticleBuffer& particles, int sortMode, const Matrix4x4f& matrix, ParticleRenderData* renderData) {
    using namespace ORVEX_FILE_ID;
    const size_t n = particles.GetParticleCount();
    dynamic_array<SortItem> items(kMemTempAlloc);
    items.resize(n);
    for (size_t i = 0; i < n; ++i) {
        float key = 0.0f;
        const float age = particles.startLifetime[i] - particles.lifetime[i];
        if (sortMode == kSortByDistance) {
            const Vector3f& p = particles.position[i];
            // The third row of a column-major matrix gives the depth along the view's z axis. The
            // translation is left out, as it adds the same amount to every particle.
            key = (matrix[2] * p.x + matrix[6] * p.y + matrix[10] * p.z) * kSortKeyScale;
        } else {
            // For ages 1 and 2, youngest first gives 40000 and 80000. Otherwise the keys are
            // -40000 and -80000, which puts the older particle in front.
            key = age * (sortMode == kSortYoungestFirst ? kSortKeyScale : -kSortKeyScale);
        }
        items[i] = SortItem{int32_t(i), SortKey(key)};
    }
    std::sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) { return a.key < b.key; });
    // Turns the sorted list round, from which particle belongs at a place to which place a
    // particle goes to. Keys 30, 10, 20 sort as indices 1, 2, 0 and give the destinations 2, 0, 1.
    // Only keys are written here, so the indices still to be read stay intact.
    for (size_t i = 0; i < n; ++i) items[size_t(items[i].index)].key = int32_t(i);
    for (size_t i = 0; i < n; ++i) {
        // Each swap puts one particle in its final place, so the loop ends. Destinations 2, 0, 1
        // become 1, 0, 2 and then 0, 1, 2. The items, particles and render data must be swapped
        // together or they stop describing the same particle.
        while (items[i].key != int32_t(i)) {
            const size_t a = size_t(items[i].key);
            std::swap(items[i], items[a]);
            particles.SwapParticles(i, a);
            if (renderData != nullptr) {
                std::swap(renderData->colors[i], renderData->colors[a]);
                std::swap(renderData->sizes[i], renderData->sizes[a]);
                if (renderData->sheetIndices != nullptr) std::swap(renderData->sheetIndices[i], renderData->sheetIndices[a]);
            }
        }
    }
}

void ParticleSystemRenderer::RegisterClass() {
    // The base class must be registered first, as it is named as the parent below; the test avoids
    // registering it twice.
    if (Object::ClassIDToRTTI(kClassRenderer) == nullptr) Renderer::RegisterClass();
    Object::RegisterClass(kClassParticleSystemRenderer, kClassRenderer, "ParticleSystemRenderer",
                          sizeof(ParticleSystemRenderer), &ProduceObject<ParticleSystemRenderer>, false);
}

void ParticleSystemRenderer::InitializeClass() {
    RegisterMessageHandler(kClassParticleSystemRenderer, kMsgOnDidModifyMeshDelete, &ORVEX_FILE_ID::HandleMeshDeleted,
                           kMsgOnDidModifyMeshDelete.parameterKind);
    // These hooks let the batch renderer and the render mode query reach this class; CleanupClass
    // sets both back to null.
    SetBatchRenderMultiple(kRendererKindParticleSystem, &ParticleSystemRenderer::RenderMultiple);
    SetParticleRenderModeQuery(&ORVEX_FILE_ID::RenderModeOf);
}

void ParticleSystemRenderer::CleanupClass() {
    SetBatchRenderMultiple(kRendererKindParticleSystem, nullptr);
    SetParticleRenderModeQuery(nullptr);
}

ORVEX_REGISTER_CLASS_CALLBACKS(ParticleSystemRenderer, kClassParticleSystemRenderer, &ParticleSystemRenderer::RegisterClass,
                               &ParticleSystemRenderer::InitializeClass, nullptr, &ParticleSystemRenderer::CleanupClass)

template <class TransferFunction>
void ParticleSystemRenderer::Transfer(TransferFunction& transfer) {
    Renderer::Transfer(transfer);
    transfer.Transfer(m_Settings.renderMode, "m_RenderMode");
    transfer.Transfer(m_Settings.maxParticleSize, "m_MaxParticleSize");
    transfer.Transfer(m_Settings.cameraVelocityScale, "m_CameraVelocityScale");
    transfer.Transfer(m_Settings.velocityScale, "m_VelocityScale");
    transfer.Transfer(m_Settings.lengthScale, "m_LengthScale");
    transfer.Transfer(m_Settings.sortingFudge, "m_SortingFudge");
    transfer.Transfer(m_Settings.normalDirection, "m_NormalDirection");
    transfer.Transfer(m_Settings.sortMode, "m_SortMode");
    // The first name has no digit, so the names are listed and not built from the index. Raising
    // kMeshCount without adding names would leave null entries.
    static const char* const kMeshNames[kMeshCount] = {"m_Mesh", "m_Mesh1", "m_Mesh2", "m_Mesh3"};
    for (int i = 0; i < kMeshCount; ++i) transfer.Transfer(m_Meshes[i], kMeshNames[i]);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ParticleSystemRenderer)
