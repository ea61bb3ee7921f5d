/*
 * Builds and drives the kit cloth behind the cloth components. PrepareClothMesh welds a render
 * mesh into simulated buffers, FillClothDesc hands the kit raw pointers to them, and ReleaseCloth
 * gives the kit objects back; FinishLoad calls CreateCloth, left to derived classes, when an
 * active object has no kit cloth yet. The parameter setters store the field and forward it if a
 * kit cloth exists, so the fields remain the source for the next build. SyncTornVertices carries
 * what the kit wrote over to the render buffers and takes in torn vertices. Pauses are counted,
 * and the count outlives the kit cloth.
 */
#include "Runtime/Physics/Cloth.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Cloth.h"
#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/XorShift128.h"
#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Physics/MemoryStream.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/PhysicsModule.h"

namespace { namespace ORVEX_FILE_ID {

// The generator shared by every cloth, from its start state.
XorShift128 StartedClothRandom() {
    XorShift128 random;
    // The fixed seed makes the sequence repeat after each reset, and the static initialiser and
    // ResetClothRandom share this one start.
    random.Seed(1);
    return random;
}
XorShift128 s_Random = StartedClothRandom();

// One vertex channel of the mesh, empty when the mesh lacks it.
template <class T, class Get>
void CopyChannel(dynamic_array<T>& out, bool present, uint32_t count, Get get) {
    // The array ends up either empty or with exactly count elements, so callers can test empty()
    // alone before indexing. The resize must come before the getter, which writes through the raw
    // pointer.
    out.clear();
    if (!present) return;
    out.resize(count);
    get(out.data());
}

// CreateCloth is pure virtual, so a plain Cloth cannot be instantiated and its class registration
// gets a producer that yields null.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

}}  // namespace ::ORVEX_FILE_ID

// Each call advances the one shared state, so the order in which cloths draw decides which values
// each of them gets.
float ClothRandomValue() { return ORVEX_FILE_ID::s_Random.GetFloat(); }

void ResetClothRandom() { ORVEX_FILE_ID::s_Random = ORVEX_FILE_ID::StartedClothRandom(); }

// The arrays take their memory from the physics label. No kit cloth exists after construction;
// FinishLoad starts the build.
Cloth::Cloth(MemoryLabel label)
    : Behaviour(label),
      m_Positions(kMemPhysics),
      m_Normals(kMemPhysics),
      m_Indices(kMemPhysics),
      m_RenderPositions(kMemPhysics),
      m_RenderNormals(kMemPhysics),
      m_RenderIndices(kMemPhysics),
      m_Uv0(kMemPhysics),
      m_Uv1(kMemPhysics),
      m_Colors(kMemPhysics),
      m_Tangents(kMemPhysics),
      m_TearParents(kMemPhysics),
      m_WeldMap(kMemPhysics) {}

// The qualified call spells out that only this class's release runs: overrides in derived classes
// are out of reach during base destruction.
Cloth::~Cloth() { Cloth::ReleaseCloth(); }

void Cloth::Reset() {
    Behaviour::Reset();
    // The fields are written directly, not through the setters, so an existing kit cloth keeps its
    // old values until FinishLoad pushes these.
    m_BendingStiffness = 0.0f;
    m_StretchingStiffness = 1.0f;
    m_Damping = 0.0f;
    m_Thickness = 0.2f;
    m_UseGravity = true;
    m_SelfCollision = false;
    m_ExternalAcceleration = m_RandomAcceleration = Vector3f();
}

// Parameters

float Cloth::ClampParameter(float value, float minimum, bool minimumAllowed, float maximum) {
    // A value that is no number passes no comparison: it counts as one below the minimum.
    if (std::isnan(value) || (minimumAllowed ? value < minimum : value <= minimum)) {
        ErrorString(minimumAllowed ? "value must be greater than or equal to 0" : "value must be greater than 0");
        return minimum;
    }
    // An INFINITY maximum never passes this test, which leaves SetThickness without an upper
    // limit. With limits 0 and 1, a value of 1.5 logs and gives 1, -0.2 logs and gives 0, and 0.3
    // passes unchanged.
    if (value > maximum) {
        ErrorString("value must be smaller than or equal to 1");
        return maximum;
    }
    return value;
}

// Stores the value with or without a kit cloth and returns true only when there is one to forward
// it to. Setting an equal value leaves m_Changed alone, so it does not make FixedUpdate wake a
// sleeping cloth.
bool Cloth::SetChanged(float& field, float value) {
    if (field != value) m_Changed = true;
    field = value;
    return m_Cloth != nullptr;
}

void Cloth::SetKitFlag(uint32_t flag, bool on) {
    if (m_Cloth == nullptr) return;
    // The kit's current flags are read back first so that changing one bit preserves the others.
    const uint32_t flags = m_Cloth->GetFlags();
    m_Cloth->SetFlags(on ? flags | flag : flags & ~flag);
}

void Cloth::SetBendingStiffness(float value) {
    if (!SetChanged(m_BendingStiffness, ClampParameter(value, 0.0f, true, 1.0f))) return;
    // Zero is expressed by clearing the flag, not by sending a stiffness of 0. FillClothDesc
    // derives the flag from the same test, so a rebuilt cloth agrees with an adjusted one.
    if (m_BendingStiffness > 0.0f) m_Cloth->SetBendingStiffness(m_BendingStiffness);
    SetKitFlag(PhysicsKit::kClothBending, m_BendingStiffness > 0.0f);
}

void Cloth::SetStretchingStiffness(float value) {
    if (SetChanged(m_StretchingStiffness, ClampParameter(value, 0.0f, false, 1.0f)))
        m_Cloth->SetStretchingStiffness(m_StretchingStiffness);
}

void Cloth::SetDamping(float value) {
    if (!SetChanged(m_Damping, ClampParameter(value, 0.0f, true, 1.0f))) return;
    // As with bending, a damping of 0 only clears the flag, and the kit keeps the last coefficient
    // it was sent.
    if (m_Damping > 0.0f) m_Cloth->SetDampingCoefficient(m_Damping);
    SetKitFlag(PhysicsKit::kClothDamping, m_Damping > 0.0f);
}

void Cloth::SetThickness(float value) {
    if (SetChanged(m_Thickness, ClampParameter(value, 0.0f, false, INFINITY)))
        m_Cloth->SetThickness(m_Thickness);
}

void Cloth::SetUseGravity(bool value) {
    if (m_UseGravity != value) m_Changed = true;
    m_UseGravity = value;
    // SetKitFlag does its own null test, so the setters for the two switches need no guard.
    SetKitFlag(PhysicsKit::kClothGravity, value);
}

void Cloth::SetSelfCollision(bool value) {
    if (m_SelfCollision != value) m_Changed = true;
    m_SelfCollision = value;
    SetKitFlag(PhysicsKit::kClothSelfCollision, value);
}

// Building the kit cloth

bool Cloth::PrepareClothMesh(Mesh& mesh, bool interactive, bool skinned, int multiplier) {
    CollisionMeshData data;
    // Simulated indices are stored as uint16_t, hence the limit of 65535 welded vertices. A
    // refusal here comes before the first member is touched.
    if (!ExtractCollisionMeshData(mesh, data) || data.vertices.size() > 0xFFFF) return false;
    const uint32_t meshCount = mesh.GetVertexCount();
    const uint32_t welded = uint32_t(data.vertices.size());
    const uint32_t indexCount = uint32_t(data.triangles.size());
    // Indexed by mesh vertex, the map yields the simulated vertex it was welded into.
    m_WeldMap.assign(data.weldMap.begin(), data.weldMap.end());
    m_WeldedCount = welded;
    m_MeshVertexCount = meshCount;
    m_KnownVertexCount = welded;
    m_KnownIndexCount = indexCount;

    dynamic_array<Vector2f> uv0(kMemTempAlloc), uv1(kMemTempAlloc);
    dynamic_array<ColorRGBA32> colors(kMemTempAlloc);
    using ORVEX_FILE_ID::CopyChannel;
    CopyChannel(uv0, mesh.IsAvailable(kShaderChannelTexCoord0), meshCount, [&](Vector2f* out) { mesh.GetUv(0, out); });
    CopyChannel(uv1, mesh.IsAvailable(kShaderChannelTexCoord1), meshCount, [&](Vector2f* out) { mesh.GetUv(1, out); });
    CopyChannel(colors, mesh.IsAvailable(kShaderChannelColor), meshCount, [&](ColorRGBA32* out) { mesh.GetColors32(out); });
    if (!skinned) {
        // Render straight from the simulated buffers when the welded-away duplicates carry nothing
        // of their own: every kept vertex is its own first copy and every later one matches it.
        bool drop = true;
        // With four welded vertices, a map of 0, 1, 2, 3, 1, 2 passes, and vertices 4 and 5 then
        // have to match 1 and 2. A map of 0, 0, 1 fails at index 1, because attributes could no
        // longer be read by simulated index.
        for (uint32_t i = 0; i < welded && drop; ++i) drop = m_WeldMap[i] == i;
        auto same = [&](uint32_t a, uint32_t b) {
            return (uv0.empty() || (uv0[a].x == uv0[b].x && uv0[a].y == uv0[b].y)) &&
                   (uv1.empty() || (uv1[a].x == uv1[b].x && uv1[a].y == uv1[b].y)) &&
                   (colors.empty() || colors[a] == colors[b]);
        };
        for (uint32_t i = welded; i < meshCount && drop; ++i) drop = same(i, m_WeldMap[i]);
        // An empty map is what the class reads elsewhere as "draw the simulated arrays", so
        // clearing it switches the accessors, tearing and the render counts below.
        if (drop) m_WeldMap.clear();
    }

    const uint32_t mult = uint32_t(std::max(multiplier, 1));
    // The extra room is for vertices added by tearing: 100 welded vertices with a multiplier of 2
    // give 200 slots. A multiplier below 1 counts as 1.
    const uint32_t capacity = std::max({m_KitVertexCount, welded, welded * mult});
    m_Positions.resize(capacity);
    m_Normals.resize(capacity);
    std::copy(data.vertices.begin(), data.vertices.end(), m_Positions.begin());
    m_Indices.resize(std::max(indexCount, indexCount * mult));
    for (uint32_t i = 0; i < indexCount; ++i) m_Indices[i] = uint16_t(data.triangles[i]);
    m_TearParents.clear();
    // Parent indices matter only where there is room to tear; FillClothDesc offers the kit a
    // parent buffer only if this array has elements.
    if (mult >= 2) m_TearParents.resize(capacity);

    dynamic_array<Vector3f> meshPositions(kMemTempAlloc), meshNormals(kMemTempAlloc);
    meshPositions.resize(meshCount);
    mesh.GetVertices(meshPositions.data());
    const bool hasNormals = mesh.IsAvailable(kShaderChannelNormal);
    meshNormals.resize(meshCount);
    if (hasNormals) mesh.GetNormals(meshNormals.data());
    // This goes through data.weldMap because m_WeldMap may just have been cleared. Where several
    // mesh vertices share a simulated one, the last normal written stays.
    for (uint32_t i = 0; i < meshCount; ++i) m_Normals[data.weldMap[i]] = meshNormals[i];

    const bool mapped = !m_WeldMap.empty();
    const uint32_t renderCount = mapped ? meshCount : welded;
    m_RenderPositions.clear();
    m_RenderNormals.clear();
    m_RenderIndices.clear();
    if (mapped) {
        // Each simulated vertex added by a tear needs one render vertex of its own. With 120 mesh
        // vertices, 100 welded and a multiplier of 2, that makes 120 + 100 = 220.
        const uint32_t renderCapacity = meshCount + (mult - 1) * welded;
        m_RenderPositions.resize(renderCapacity);
        m_RenderNormals.resize(renderCapacity);
        std::copy(meshPositions.begin(), meshPositions.end(), m_RenderPositions.begin());
        std::copy(meshNormals.begin(), meshNormals.end(), m_RenderNormals.begin());
        m_RenderIndices.reserve(indexCount * mult);
        // These corners use mesh numbering. SyncTornVertices relies on corner k here and corner k
        // of m_Indices being the same corner of the same triangle.
        for (uint32_t index : data.sourceTriangles) m_RenderIndices.push_back(uint16_t(index));
        m_RenderIndices.resize(indexCount * mult);
        m_RenderIndexCount = uint32_t(data.sourceTriangles.size());
    } else {
        m_RenderIndexCount = indexCount;
    }
    m_RenderVertexCount = renderCount;

    if (!skinned) {
        auto firstOf = [&](dynamic_array<Vector2f>& from, dynamic_array<Vector2f>& to) {
            // An empty source must add 0 to its begin, since stepping renderCount past it would
            // leave the array.
            to.assign(from.begin(), from.begin() + (from.empty() ? 0 : renderCount));
        };
        firstOf(uv0, m_Uv0);
        firstOf(uv1, m_Uv1);
        m_Colors.assign(colors.begin(), colors.begin() + (colors.empty() ? 0 : renderCount));
        CopyChannel(m_Tangents, mesh.IsAvailable(kShaderChannelTangent), meshCount, [&](Vector4f* out) { mesh.GetTangents(out); });
        // The getter fills all mesh vertices, so the array is cut to the drawn ones only
        // afterwards.
        if (!m_Tangents.empty()) m_Tangents.resize(renderCount);
    } else {
        m_Uv0.clear();
        m_Uv1.clear();
        m_Colors.clear();
        m_Tangents.clear();
    }

    if (interactive) {
        // The cloth lives in world space.
        Transform& transform = *GetGameObject().GetTransformPtr();
        const Matrix4x4f toWorld = transform.GetLocalToWorldMatrix();
        const Matrix3x3f rotationScale = transform.GetWorldRotationAndScale();
        auto place = [&](dynamic_array<Vector3f>& positions, dynamic_array<Vector3f>& normals, uint32_t count) {
            for (uint32_t i = 0; i < count; ++i) {
                positions[i] = toWorld.MultiplyPoint3(positions[i]);
                // Normals are directions and take rotation and scale without the translation that
                // the positions get.
                normals[i] = rotationScale.MultiplyVector3(normals[i]);
            }
        };
        place(m_Positions, m_Normals, welded);
        if (mapped) place(m_RenderPositions, m_RenderNormals, meshCount);
        for (Vector4f& tangent : m_Tangents) {
            Vector3f turned = rotationScale.MultiplyVector3(Vector3f(tangent.x, tangent.y, tangent.z));
            const float length = Magnitude(turned);
            // A tangent shorter than 1e-5 becomes the zero vector, which avoids dividing by a
            // length near zero. The w component is carried over unchanged.
            turned = length < 1e-5f ? Vector3f() : turned / length;
            tangent = Vector4f(turned.x, turned.y, turned.z, tangent.w);
        }
    }
    // With both counts equal, AppendTornVertices finds nothing to add until the kit reports a
    // larger count.
    m_KitVertexCount = m_KnownVertexCount;
    // Last: a script told of the line may destroy this cloth, and the caller looks.
    if (!hasNormals) WarningString("Cloth simulation requires normals!");
    return true;
}

PhysicsKit::ClothMesh* Cloth::CookClothMesh(bool /*tearable*/) {
    PhysicsKit::Sdk* sdk = GetPhysicsSDK();
    if (sdk == nullptr) return nullptr;
    // Only the known indices are cooked, since m_Indices may also hold spare room for tearing.
    // They are widened from 16 to 32 bits for the cooker, and PrepareClothMesh must have filled
    // them beforehand.
    std::vector<uint32_t> triangles(m_Indices.begin(), m_Indices.begin() + m_KnownIndexCount);
    PhysicsKit::MeshSource source;
    source.points = m_Positions.data();
    source.pointCount = m_KnownVertexCount;
    source.triangles = triangles.data();
    source.triangleCount = m_KnownIndexCount / 3;
    MemoryStream stream;
    if (!PhysicsKit::IsCookingStarted() || !PhysicsKit::CookClothMesh(source, stream)) {
        ErrorString("Failed cooking cloth");
        return nullptr;
    }
    return sdk->CreateClothMesh(stream);
}

bool Cloth::FillClothDesc(PhysicsKit::ClothDesc& desc, bool tearable) {
    PhysicsKit::ClothReceiveBuffers& out = desc.meshData;
    // The kit keeps these addresses and writes through them, so the arrays must not be reallocated
    // while the kit cloth exists. The maxima are the array sizes including tear room, not the
    // counts in use.
    out.positions = m_Positions.data();
    out.normals = m_Normals.data();
    out.maxVertices = uint32_t(m_Positions.size());
    out.vertexCount = &m_KitVertexCount;
    out.indices = m_Indices.data();
    out.maxIndices = uint32_t(m_Indices.size());
    out.indexCount = &m_KitIndexCount;
    if (!m_TearParents.empty()) {
        out.parentIndices = m_TearParents.data();
        out.maxParentIndices = uint32_t(m_TearParents.size());
        out.parentIndexCount = &m_KitParentCount;
    }
    desc.collisionGroup = uint16_t(GetGameObject().GetLayer());
    desc.bendingStiffness = m_BendingStiffness;
    desc.stretchingStiffness = m_StretchingStiffness;
    desc.dampingCoefficient = m_Damping;
    desc.thickness = m_Thickness;
    desc.userData = this;
    // Each bit is set or cleared on its own, leaving the descriptor's other default flags as they
    // were.
    auto flag = [&](uint32_t bit, bool on) { desc.flags = on ? desc.flags | bit : desc.flags & ~bit; };
    flag(PhysicsKit::kClothBending, m_BendingStiffness > 0.0f);
    flag(PhysicsKit::kClothDamping, m_Damping > 0.0f);
    flag(PhysicsKit::kClothGravity, m_UseGravity);
    flag(PhysicsKit::kClothSelfCollision, m_SelfCollision);
    // Last: a failure logs, and a script told of the line may destroy this cloth.
    desc.clothMesh = CookClothMesh(tearable);
    return desc.clothMesh != nullptr;
}

void Cloth::ReleaseCloth() {
    if (m_Cloth != nullptr) {
        // The mesh pointer has to be fetched while the cloth still exists. The cloth is released
        // first because it uses the mesh.
        PhysicsKit::ClothMesh* mesh = m_Cloth->GetClothMesh();
        m_Cloth->GetScene().ReleaseCloth(*m_Cloth);
        m_Cloth = nullptr;
        if (PhysicsKit::Sdk* sdk = GetPhysicsSDK()) sdk->ReleaseClothMesh(*mesh);
    }
    // The counts drop to 0 so that nothing is drawn from the old buffers, while m_PauseCount stays
    // for the next kit cloth.
    m_Paused = false;
    m_KnownVertexCount = m_KnownIndexCount = 0;
    m_KitVertexCount = m_KitIndexCount = m_KitParentCount = 0;
    m_RenderVertexCount = m_RenderIndexCount = 0;
}

// Each step

void Cloth::FixedUpdate() {
    if (m_Cloth != nullptr) {
        // Separate declarators fix the order of the draws as x, y, z; calls placed in the argument
        // list would have no set order. A u in [0, 1) gives a factor in (-1, 1]: for r.x = 2, a u
        // of 0.25 adds 1 and 0.75 adds -1.
        const float u1 = ClothRandomValue(), u2 = ClothRandomValue(), u3 = ClothRandomValue();
        const Vector3f& r = m_RandomAcceleration;
        m_Cloth->SetExternalAcceleration(m_ExternalAcceleration +
                                         Vector3f(r.x * (1.0f - 2.0f * u1), r.y * (1.0f - 2.0f * u2), r.z * (1.0f - 2.0f * u3)));
        // A paused cloth stays asleep despite changed parameters; ResumeCloth does its own waking.
        if (m_Changed && !m_Paused) m_Cloth->WakeUp(0.4f);
    }
    m_Changed = false;
}

void Cloth::AppendTornVertices() {
    if (m_KitVertexCount <= m_KnownVertexCount) return;
    const bool mapped = !m_WeldMap.empty();
    // Never past the simulated buffers, nor past the render room the tear may use.
    uint32_t limit = std::min<uint32_t>(m_KitVertexCount, uint32_t(m_Positions.size()));
    // The last two terms are the free render slots. With 100 known, 120 drawn and room for 220,
    // the limit is 200.
    if (mapped) limit = std::min<uint32_t>(limit, m_KnownVertexCount + uint32_t(m_RenderPositions.size()) - m_RenderVertexCount);
    for (uint32_t simulated = m_KnownVertexCount; simulated < limit; ++simulated) {
        uint32_t parent = simulated < m_TearParents.size() ? m_TearParents[simulated] : simulated;
        // A usable parent precedes its child, so its attributes are already in place. Anything
        // else makes the vertex its own parent.
        if (parent >= simulated) parent = simulated;
        // The render vertex the parent draws as: a torn one sits past the mesh's own vertices.
        uint32_t parentRender = parent;
        if (mapped) {
            if (parent >= m_WeldedCount) {
                // Torn vertices are appended to both numberings in the same order, so the offset
                // carries over: with 100 welded and 120 mesh vertices, simulated 103 draws as 123.
                parentRender = m_MeshVertexCount + (parent - m_WeldedCount);
            } else {
                // Several mesh vertices may be welded into the parent; the first one found
                // supplies the attributes.
                parentRender = 0;
                while (parentRender < m_MeshVertexCount && m_WeldMap[parentRender] != parent) ++parentRender;
            }
            m_WeldMap.push_back(uint16_t(simulated));
        }
        auto inherit = [&](auto& channel) {
            if (channel.empty()) return;
            // A parent without an entry in the channel falls back to the last value, so the
            // channel still grows by one per vertex. Channels the mesh lacks stay empty.
            channel.push_back(parentRender < channel.size() ? channel[parentRender] : channel.back());
        };
        inherit(m_Uv0);
        inherit(m_Uv1);
        inherit(m_Colors);
        inherit(m_Tangents);
        ++m_RenderVertexCount;
    }
    m_KnownVertexCount = limit;
}

void Cloth::SyncTornVertices() {
    // This must run first, because it extends the weld map and the render count that the copy
    // below walks over.
    AppendTornVertices();
    if (m_WeldMap.empty()) {
        // Without a map the kit's own index buffer is drawn, so its count is adopted, held to the
        // buffer's size.
        m_KnownIndexCount = m_RenderIndexCount = std::min<uint32_t>(m_KitIndexCount, uint32_t(m_Indices.size()));
        m_RenderVertexCount = m_KnownVertexCount;
        return;
    }
    const uint32_t simulatedCount = uint32_t(m_Positions.size());
    for (uint32_t i = 0; i < m_RenderVertexCount && i < m_WeldMap.size(); ++i) {
        const uint32_t simulated = m_WeldMap[i];
        if (simulated >= simulatedCount) continue;
        // Render vertices that share a simulated one get the same position, so the duplicates
        // along a seam move together.
        m_RenderPositions[i] = m_Positions[simulated];
        m_RenderNormals[i] = m_Normals[simulated];
    }
    const uint32_t kitIndices = std::min<uint32_t>(m_KitIndexCount, uint32_t(m_Indices.size()));
    // The kit tears by pointing corners of existing triangles at the new vertices: a render corner
    // follows its simulated corner to the torn vertex's render copy, so the cut shows.
    const uint32_t corners = std::min({kitIndices, m_KnownIndexCount, m_RenderIndexCount});
    for (uint32_t k = 0; k < corners; ++k) {
        const uint32_t simulated = m_Indices[k];
        if (simulated < m_WeldedCount) continue;
        const uint32_t render = m_MeshVertexCount + (simulated - m_WeldedCount);
        // The bound skips torn vertices that found no render room, and such a corner keeps its old
        // index.
        if (render < m_RenderVertexCount) m_RenderIndices[k] = uint16_t(render);
    }
    while (m_KnownIndexCount < kitIndices && m_RenderIndexCount < m_RenderIndices.size()) {
        const uint32_t index = m_Indices[m_KnownIndexCount++];
        m_RenderIndices[m_RenderIndexCount++] =
            uint16_t(index >= m_WeldedCount ? m_MeshVertexCount + (index - m_WeldedCount) : index);
    }
}

// Pausing and enabling

void Cloth::ChangePauseCount(bool up) {
    // Several holders can pause at once, and the cloth resumes only when the count is back at 0.
    // Without a kit cloth just the count moves, and PauseWhileCounted applies it after a build.
    m_PauseCount += up ? 1 : -1;
    if (m_Cloth == nullptr) return;
    if (m_PauseCount != 0)
        PauseCloth();
    else
        ResumeCloth();
}

void Cloth::PauseCloth() {
    // A cloth already asleep is not marked as paused, so ResumeCloth will not wake it.
    if (m_Cloth == nullptr || m_Cloth->IsSleeping()) return;
    m_Paused = true;
    m_Cloth->PutToSleep();
}

void Cloth::ResumeCloth() {
    if (!m_Paused) return;
    m_Paused = false;
    if (m_Cloth != nullptr) m_Cloth->WakeUp(0.4f);
}

void Cloth::SetEnabled(bool enabled) {
    if (enabled == GetEnabled()) return;
    // The base call comes first because HoldDisabledPause reads the new state through GetEnabled.
    Behaviour::SetEnabled(enabled);
    HoldDisabledPause();
}

void Cloth::HoldDisabledPause() {
    // The disabled state holds one pause, whether it came from a load or from a script.
    const bool hold = !GetEnabled();
    if (hold == m_DisabledPauseHeld) return;
    // Remembering the hold keeps repeated calls from counting twice: loading a disabled cloth two
    // times still adds one pause, and enabling it takes that one away.
    m_DisabledPauseHeld = hold;
    ChangePauseCount(hold);
}

void Cloth::FinishLoad(int awakeMode) {
    if (m_Cloth != nullptr) {
        // Loaded fields go back through the setters, which clamp them and bring the existing kit
        // cloth into line.
        SetThickness(m_Thickness);
        SetBendingStiffness(m_BendingStiffness);
        SetStretchingStiffness(m_StretchingStiffness);
        SetDamping(m_Damping);
        SetUseGravity(m_UseGravity);
        SetSelfCollision(m_SelfCollision);
    }
    Behaviour::FinishLoad(awakeMode);
    GameObject* gameObject = GetGameObjectPtr();
    const ObjectDestroyWatch self(*this);
    // Only an active object keeps a kit cloth. One that already exists is reused, and m_Changed
    // lets the next FixedUpdate wake it.
    if (gameObject == nullptr || !gameObject->IsActive())
        ReleaseCloth();
    else if (m_Cloth != nullptr)
        m_Changed = true;
    else
        CreateCloth();
    // Building may log, and a script told of the line may destroy this cloth.
    if (self.Gone()) return;
    HoldDisabledPause();
    // HoldDisabledPause does nothing when the hold is unchanged, so a freshly built kit cloth
    // still has to be put to sleep here if pauses remain.
    PauseWhileCounted();
}

void Cloth::PauseWhileCounted() {
    if (m_PauseCount != 0) PauseCloth();
}

void Cloth::Deactivate(int operation) {
    Behaviour::Deactivate(operation);
    // Deactivation destroys the kit cloth, whereas disabling merely pauses it; FinishLoad builds a
    // new one once the object is active.
    ReleaseCloth();
}

// The list node is a member of the cloth, so the manager's list refers to this object until
// RemoveFromManager takes it out.
void Cloth::AddToManager() { GetFixedBehaviourManager().AddBehaviour(m_FixedUpdateNode, 0); }

void Cloth::RemoveFromManager() { GetFixedBehaviourManager().RemoveBehaviour(m_FixedUpdateNode); }

// Class

void Cloth::RegisterClass() {
    // The base class has to be known before a class can be registered under it.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassCloth, kClassBehaviour, "Cloth", sizeof(Cloth), &ORVEX_FILE_ID::ProduceNothing, true);
}

// The shared generator starts afresh with the program and whenever the effects' generators are
// reseeded, at each level load.
void Cloth::InitializeClass() {
    ResetClothRandom();
    GetGlobalCallbacks()[kCallbacksDidLoadLevel].Register(&ResetClothRandom);
}

// Unregistering needs the same function pointer that InitializeClass registered.
void Cloth::CleanupClass() { GetGlobalCallbacks()[kCallbacksDidLoadLevel].Unregister(&ResetClothRandom); }

ORVEX_REGISTER_CLASS_CALLBACKS(Cloth, kClassCloth, &Cloth::RegisterClass, &Cloth::InitializeClass, nullptr, &Cloth::CleanupClass)

template <class TransferFunction>
void Cloth::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
    transfer.Transfer(m_BendingStiffness, "m_BendingStiffness");
    transfer.Transfer(m_StretchingStiffness, "m_StretchingStiffness");
    transfer.Transfer(m_Damping, "m_Damping");
    transfer.Transfer(m_Thickness, "m_Thickness");
    transfer.Transfer(m_UseGravity, "m_UseGravity");
    transfer.Transfer(m_SelfCollision, "m_SelfCollision");
    // Pads after the two bools so that the vectors that follow start aligned.
    transfer.Align();
    transfer.Transfer(m_ExternalAcceleration, "m_ExternalAcceleration");
    transfer.Transfer(m_RandomAcceleration, "m_RandomAcceleration");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Cloth)
