/*
 * Couples a kit cloth to a skinned mesh. SetSkinnedVertices reads the skinned vertices through the
 * weld map into the particle arrays, hands these to the kit as constraint targets and keeps the
 * buffer pointers; WriteBackSkinnedVertices later turns the particle arrays back into the same
 * buffers and drops the pointers. The hand-over also rebuilds the cloth through CreateCloth when
 * the renderer's mesh or its vertex count differs from the last build. LateUpdate turns the root
 * bone's motion into an external acceleration and advances the fade that ApplyCoefficients
 * multiplies into the maximum distances.
 */
#include "Runtime/Physics/SkinnedCloth.h"

#include <algorithm>
#include <cstring>

#include "Platform/PhysicsKit/Cloth.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Physics/PhysicsManager.h"

// ApplyCoefficients hands its array to the kit through a reinterpret_cast, so both structs need
// the same layout. This compares sizes only; the order of the fields has to be kept in step by
// hand.
static_assert(sizeof(ClothConstrainCoefficients) == sizeof(PhysicsKit::ClothConstrainCoefficients));

namespace { namespace ORVEX_FILE_ID {

// Copied byte by byte because the buffers are untyped memory with a caller-given stride, so no
// Vector3f object or alignment may be assumed there.
Vector3f ReadVector(const uint8_t* at) {
    Vector3f v;
    std::memcpy(&v, at, sizeof(v));
    return v;
}

void WriteVector(uint8_t* at, const Vector3f& v) { std::memcpy(at, &v, sizeof(v)); }

}}  // namespace ::ORVEX_FILE_ID

// The renderer keeps a raw pointer to this cloth, which would dangle if it were not cleared here.
SkinnedCloth::~SkinnedCloth() { ConnectRenderer(false); }

void SkinnedCloth::Reset() {
    Cloth::Reset();
    m_WorldVelocityScale = 0.5f;
    m_WorldAccelerationScale = 1.0f;
    // An empty list is valid: ApplyCoefficients fills it up with default entries.
    m_Coefficients.clear();
}

SkinnedMeshRenderer* SkinnedCloth::GetRenderer() {
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr
               ? static_cast<SkinnedMeshRenderer*>(gameObject->QueryComponentDerived(kClassSkinnedMeshRenderer))
               : nullptr;
}

// Connecting finds the renderer through the game object and remembers its ID; disconnecting uses
// that ID alone. Disconnecting twice is harmless, since the ID is zeroed the first time.
void SkinnedCloth::ConnectRenderer(bool connected) {
    if (connected) {
        SkinnedMeshRenderer* renderer = GetRenderer();
        if (renderer == nullptr) return;
        renderer->SetCloth(this);
        m_ConnectedRenderer = renderer->GetInstanceID();
        return;
    }
    // By instance: while the game object is being destroyed, the renderer may already be gone.
    auto* renderer = static_cast<SkinnedMeshRenderer*>(Object::IDToPointer(m_ConnectedRenderer));
    // Another cloth may have been set on the renderer meanwhile; its link must stay.
    if (renderer != nullptr && renderer->GetCloth() == this) renderer->SetCloth(nullptr);
    m_ConnectedRenderer = 0;
}

void SkinnedCloth::CreateCloth() {
    // Also disconnects the renderer and drops the output buffers, so it has to run before
    // ConnectRenderer(true) below.
    ReleaseCloth();
    SkinnedMeshRenderer* renderer = GetRenderer();
    Mesh* mesh = renderer != nullptr ? renderer->GetCachedMesh() : nullptr;
    m_SourceMesh = mesh != nullptr ? mesh->GetInstanceID() : 0;
    // Held without a mesh too: the hand-over of a mesh given later builds the cloth.
    ConnectRenderer(true);
    PhysicsManager* manager = GetPhysicsManagerPtr();
    if (mesh == nullptr || manager == nullptr || GetPhysicsSDK() == nullptr) return;
    // The root's history starts at its present place, otherwise the first LateUpdate would see a
    // jump from a stale position as a huge velocity.
    m_PreviousRootPosition = renderer->GetRootBoneTransform().GetPosition();
    m_PreviousRootVelocity = Vector3f();
    m_FirstPositions = true;
    // Recorded before the steps that can fail, so that after a failed build SetSkinnedVertices
    // finds the count matching and does not start another.
    m_PreparedVertexCount = mesh->GetVertexCount();
    // Building the mesh may warn, and a script told of the line may destroy this cloth.
    const ObjectDestroyWatch self(*this);
    if (!PrepareClothMesh(*mesh, false, true, 1) || self.Gone()) return;
    PhysicsKit::ClothDesc desc;
    if (!FillClothDesc(desc, false)) return;
    desc.flags |= PhysicsKit::kClothDisableCollision;
    PhysicsKit::Scene* scene = manager->PickClothScene();
    // Kept once made: a refusal logs, and a script told of the line may destroy this cloth.
    PhysicsKit::Cloth* cloth = scene != nullptr ? scene->CreateCloth(desc) : nullptr;
    if (cloth == nullptr) {
        // The prepared mesh is given back through the local descriptor before the watch is asked,
        // because the members may no longer exist at this point.
        GetPhysicsSDK()->ReleaseClothMesh(*desc.clothMesh);
        if (self.Gone()) return;
    }
    // May be null here: ApplyCoefficients then only sizes its list, and SetSkinnedVertices returns
    // before it touches the particles.
    m_Cloth = cloth;
    ApplyCoefficients();
    m_OutPositions = m_OutNormals = m_OutTangents = nullptr;
    PauseWhileCounted();
}

void SkinnedCloth::ReleaseCloth() {
    Cloth::ReleaseCloth();
    // Without these pointers a write-back that comes after the release does nothing.
    m_OutPositions = m_OutNormals = m_OutTangents = nullptr;
    ConnectRenderer(false);
}

// Sends the constraint coefficients to the kit, with the maximum distances scaled by the current
// fade. At a blend of 0.25 a maxDistance of 0.05 goes out as 0.0125.
void SkinnedCloth::ApplyCoefficients() {
    // One entry per welded particle: missing ones get the defaults, surplus ones are cut off. This
    // happens without a kit cloth too.
    m_Coefficients.resize(m_KnownVertexCount, ClothConstrainCoefficients());
    if (m_Cloth == nullptr) return;
    const uint32_t count = uint32_t(m_Coefficients.size());
    // The exact comparison works because LateUpdate ends the fade with std::min, which returns the
    // target itself and not a rounded sum.
    if (m_Blend == 1.0f) {
        m_Cloth->SetConstrainCoefficients(reinterpret_cast<const PhysicsKit::ClothConstrainCoefficients*>(m_Coefficients.data()),
                                          count, sizeof(ClothConstrainCoefficients));
        return;
    }
    // Scaled in a copy, since m_Coefficients is the serialized data and would shrink further with
    // each step of the fade.
    dynamic_array<ClothConstrainCoefficients> blended(m_Coefficients);
    for (ClothConstrainCoefficients& c : blended) c.maxDistance *= m_Blend;
    m_Cloth->SetConstrainCoefficients(reinterpret_cast<const PhysicsKit::ClothConstrainCoefficients*>(blended.data()),
                                      count, sizeof(ClothConstrainCoefficients));
}

void SkinnedCloth::SetSkinnedVertices(void* positions, void* normals, void* tangents, int stride) {
    using namespace ORVEX_FILE_ID;
    SkinnedMeshRenderer* renderer = GetRenderer();
    // The size is cast to int so that a negative stride fails the test; compared as unsigned it
    // would pass as a huge number.
    if (renderer == nullptr || positions == nullptr || stride < int(sizeof(Vector3f))) return;
    Mesh* mesh = renderer->GetCachedMesh();
    // A mesh the cloth could not be made from is not tried again on every frame it is skinned.
    const int meshID = mesh != nullptr ? mesh->GetInstanceID() : 0;
    const ObjectDestroyWatch self(*this);
    if (meshID != m_SourceMesh || (mesh != nullptr && mesh->GetVertexCount() != m_PreparedVertexCount)) CreateCloth();
    // Building may log, and a script told of the line may destroy this cloth.
    if (self.Gone()) return;
    // Without a kit cloth the weld map may be empty or stale: nothing to write through.
    if (m_Cloth == nullptr || mesh == nullptr || mesh->GetVertexCount() != m_WeldMap.size()) return;
    Matrix3x3f rotation;
    QuaternionToMatrix(renderer->GetRootBoneTransform().GetRotation(), rotation);
    // The transpose of a rotation matrix is its inverse. It is kept until the write-back, so that
    // the vertices are turned back by the pose they were handed over with.
    m_InverseRootRotation = rotation.Transpose();
    const uint8_t* in = static_cast<const uint8_t*>(positions);
    const uint8_t* inNormals = static_cast<const uint8_t*>(normals);
    // Several mesh vertices may share one particle; the last of them in mesh order sets its
    // position and normal.
    for (size_t i = 0; i < m_WeldMap.size(); ++i) {
        const uint32_t welded = m_WeldMap[i];
        // Skipped here and in the write-back alike, so such a vertex keeps its skinned values.
        if (welded >= m_Positions.size()) continue;
        m_Positions[welded] = ReadVector(in + i * size_t(stride));
        if (inNormals != nullptr) m_Normals[welded] = ReadVector(inNormals + i * size_t(stride));
    }
    // On the first hand-over after a build or an enable the particles themselves are moved to the
    // skinned pose, so the cloth does not start from an old one.
    if (m_FirstPositions) {
        m_FirstPositions = false;
        m_Cloth->SetPositions(m_Positions.data(), m_KnownVertexCount, sizeof(Vector3f));
    }
    m_Cloth->SetConstrainPositions(m_Positions.data(), m_KnownVertexCount, sizeof(Vector3f));
    if (inNormals != nullptr) m_Cloth->SetConstrainNormals(m_Normals.data(), m_KnownVertexCount, sizeof(Vector3f));
    // Set after all the early returns, so a write-back only finds buffers whose vertices were read
    // in. The caller's memory has to stay valid until then.
    m_OutPositions = static_cast<uint8_t*>(positions);
    m_OutNormals = static_cast<uint8_t*>(normals);
    m_OutTangents = static_cast<uint8_t*>(tangents);
    m_OutStride = stride;
}

void SkinnedCloth::WriteBackSkinnedVertices() {
    using namespace ORVEX_FILE_ID;
    if (m_OutPositions == nullptr) return;
    const Matrix3x3f& turn = m_InverseRootRotation;
    const size_t stride = size_t(m_OutStride);
    for (size_t i = 0; i < m_WeldMap.size(); ++i) {
        const uint32_t welded = m_WeldMap[i];
        if (welded >= m_Positions.size()) continue;
        WriteVector(m_OutPositions + i * stride, turn.MultiplyVector3(m_Positions[welded]));
        if (m_OutNormals != nullptr) WriteVector(m_OutNormals + i * stride, turn.MultiplyVector3(m_Normals[welded]));
        if (m_OutTangents != nullptr) {
            uint8_t* tangent = m_OutTangents + i * stride;
            // Tangents are not simulated: the skinned one is turned like the rest. Only three
            // floats are rewritten, so anything behind them in the stride stays.
            WriteVector(tangent, turn.MultiplyVector3(ReadVector(tangent)));
        }
    }
    m_OutPositions = m_OutNormals = m_OutTangents = nullptr;
}

void SkinnedCloth::LateUpdate() {
    SkinnedMeshRenderer* renderer = GetRenderer();
    if (m_Cloth != nullptr && renderer != nullptr) {
        // Separate declarators fix the order of the three draws; as arguments of one call their
        // order would be unspecified.
        const float u1 = ClothRandomValue(), u2 = ClothRandomValue(), u3 = ClothRandomValue();
        const Vector3f position = renderer->GetRootBoneTransform().GetPosition();
        const float k = GetTimeManager().GetInvDeltaTime();
        // Differences over one frame: a root that moved 0.1 along x at an inverse delta time of 50
        // has velocity 5, and if it was 4 before, acceleration 50.
        const Vector3f velocity = (position - m_PreviousRootPosition) * k;
        const Vector3f acceleration = (velocity - m_PreviousRootVelocity) * k;
        m_PreviousRootPosition = position;
        m_PreviousRootVelocity = velocity;
        const Vector3f& r = m_RandomAcceleration;
        // Maps a random value of 0 to +r, 0.5 to 0 and 1 to -r on each axis.
        const Vector3f random(r.x * (1.0f - 2.0f * u1), r.y * (1.0f - 2.0f * u2), r.z * (1.0f - 2.0f * u3));
        // The drag grows with the square of the speed, the inertia linearly. With the default
        // scales, velocity 5 and acceleration 50 along x give -(0.5 * 5 * 5) - 50 = -62.5.
        m_Cloth->SetExternalAcceleration(m_ExternalAcceleration + random -
                                         m_WorldVelocityScale * Magnitude(velocity) * velocity -
                                         m_WorldAccelerationScale * acceleration);
    }
    if (m_Blend < m_TargetBlend) {
        // With a fade time of 0.1 and frames of 0.02 the blend rises by about 0.2 per frame.
        m_Blend = std::min(m_Blend + GetTimeManager().GetDeltaTime() / m_FadeTime, m_TargetBlend);
        ApplyCoefficients();
    }
}

void SkinnedCloth::SetEnabled(bool enabled) {
    // Without this return, enabling an enabled cloth would restart its fade and snap its particles
    // back.
    if (enabled == GetEnabled()) return;
    Cloth::SetEnabled(enabled);
    if (!enabled) {
        ConnectRenderer(false);
        return;
    }
    m_Blend = 0.0f;
    m_TargetBlend = 1.0f;
    m_FadeTime = 0.1f;
    m_FirstPositions = true;
    ConnectRenderer(true);
    // Taken afresh, or the way covered while disabled would count as one frame's motion.
    if (SkinnedMeshRenderer* renderer = GetRenderer()) m_PreviousRootPosition = renderer->GetRootBoneTransform().GetPosition();
    m_PreviousRootVelocity = Vector3f();
}

void SkinnedCloth::AddToManager() { GetLateBehaviourManager().AddBehaviour(m_LateUpdateNode, 0); }

void SkinnedCloth::RemoveFromManager() { GetLateBehaviourManager().RemoveBehaviour(m_LateUpdateNode); }

void SkinnedCloth::RegisterClass() {
    // The parent class has to be registered before a class that names it, and only once.
    if (Object::ClassIDToRTTI(kClassCloth) == nullptr) Cloth::RegisterClass();
    Object::RegisterClass(kClassSkinnedCloth, kClassCloth, "SkinnedCloth", sizeof(SkinnedCloth),
                          &ProduceObject<SkinnedCloth>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(SkinnedCloth, kClassSkinnedCloth, &SkinnedCloth::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void SkinnedCloth::Transfer(TransferFunction& transfer) {
    // The blend, the root history and the buffers are runtime state and are not stored.
    Cloth::Transfer(transfer);
    transfer.Transfer(m_WorldVelocityScale, "m_WorldVelocityScale");
    transfer.Transfer(m_WorldAccelerationScale, "m_WorldAccelerationScale");
    transfer.Transfer(m_Coefficients, "m_Coefficients", 1);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(SkinnedCloth)
