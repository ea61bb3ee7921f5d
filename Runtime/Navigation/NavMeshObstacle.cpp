/*
 * Keeps an obstacle in one of two roles: a cylinder in the crowd or a record with the carving
 * service. AddToManager registers the obstacle, enters it in the crowd and lets UpdateCarvingRole
 * trade that entry for a carve record when m_Carve is set. Transform messages go straight to the
 * crowd entry and also gather in m_ChangeFlags. NeedsCarveUpdate weighs those flags against the
 * state of the last cut, and RefreshCarveState stores the new state and clears them. The crowd and
 * the carving service are looked up afresh for each use, since either may be absent.
 */
#include "Runtime/Navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Navigation/AuthoredSize.h"
#include "Runtime/Navigation/NavMeshCarving.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

// Floor for radius and height, so that a zero or negative size still gives a cylinder with some
// volume.
constexpr float kMinimumSize = 1e-5f;

// The cast holds because InitializeClass registers this handler for kClassNavMeshObstacle alone.
void HandleTransformChanged(void* receiver, int, MessageData& data) {
    static_cast<NavMeshObstacle*>(receiver)->OnTransformChanged(data.GetInt());
}

void HandleVelocityChanged(void* receiver, int, MessageData& data) {
    // The message carries the address of the velocity; OnVelocityChanged copies the vector, so the
    // obstacle keeps no pointer into the message.
    static_cast<NavMeshObstacle*>(receiver)->OnVelocityChanged(*reinterpret_cast<const Vector3f*>(data.data));
}

NavMeshCrowd* Crowd() {
    NavMeshManager* manager = GetNavMeshManager();
    return manager != nullptr ? manager->GetCrowd() : nullptr;
}

// Null until the first SetNavMesh has created the service; UpdateCarvingRole then leaves the
// obstacle in the crowd, whatever m_Carve says.
NavMeshCarving* Carving() {
    NavMeshManager* manager = GetNavMeshManager();
    return manager != nullptr ? manager->GetCarving() : nullptr;
}

Vector3f WorldScale(Transform& transform) {
    const Matrix3x3f m = transform.GetWorldRotationAndScale();
    return Vector3f(m.Get(0, 0), m.Get(1, 1), m.Get(2, 2));
}

}}  // namespace ::ORVEX_FILE_ID

NavMeshObstacle::NavMeshObstacle(MemoryLabel label) : Behaviour(label), m_LastRotation(0.0f, 0.0f, 0.0f, 1.0f) { Reset(); }

// Shutdown destroys components without deactivating them first: the registry must not keep them.
NavMeshObstacle::~NavMeshObstacle() {
    if (m_RegistryIndex != -1 || m_CarvingHandle != -1) RemoveFromManager();
}

// Touches the authored values alone. Registry index, handles and change flags stay, so resetting a
// live obstacle does not lose its registrations.
void NavMeshObstacle::Reset() {
    Behaviour::Reset();
    m_MoveThreshold = 0.0f;
    m_Radius = 0.5f;
    m_Height = 2.0f;
    m_Carve = false;
}

// Brings loaded or edited values into range. A threshold of 0 is valid: NeedsCarveUpdate compares
// with a strict greater-than, so any measurable change then counts.
void NavMeshObstacle::CheckConsistency() {
    m_Radius = AtLeast(m_Radius, ORVEX_FILE_ID::kMinimumSize);
    m_Height = AtLeast(m_Height, ORVEX_FILE_ID::kMinimumSize);
    m_MoveThreshold = AtLeast(m_MoveThreshold, 0.0f);
}

// Goes through the setters, so the measured size is clamped and an obstacle already in the crowd
// passes it on at once.
void NavMeshObstacle::ResetWithAuthoredDefaults() {
    const AuthoredSize size = AuthoredSizeFromBounds(*this);
    SetRadius(size.radius);
    SetHeight(size.height);
}

// The physics step sends velocity changes only to objects that ask for them.
uint32_t NavMeshObstacle::GetSupportedMessages() { return kHasNavMeshObstacle; }

// The larger horizontal scale keeps the cylinder round, and absolute values keep a mirrored
// object's size positive. With radius 0.5, height 2 and a scale of (2, 1.5, -3) the result is
// (1.5, 3, 1.5).
Vector3f NavMeshObstacle::ScaledExtents() {
    const Vector3f s = ORVEX_FILE_ID::WorldScale(*GetGameObject().GetTransformPtr());
    const float radius = m_Radius * std::max(std::fabs(s.x), std::fabs(s.z));
    return Vector3f(radius, m_Height * std::fabs(s.y), radius);
}

// The box is centred on the transform's origin whatever the centre of the bounds.
CarveShape NavMeshObstacle::GetCarveShape() {
    // The half extents stay in local space because the matrix already carries the object's scale;
    // scaling them here would apply it twice. The authored size stands in when the object has no
    // bounds to offer.
    AABB bounds;
    const Vector3f halfExtents = GetLocalAABBFromRendererOrMesh(GetGameObject(), bounds) ? bounds.m_Extent : Vector3f(m_Radius, m_Height, m_Radius);
    return {GetGameObject().GetTransformPtr()->GetLocalToWorldMatrix(), halfExtents};
}

// Does nothing outside the crowd. No size is lost by that, since AddToCrowd calls this again on
// joining.
void NavMeshObstacle::WriteCrowdShape() {
    NavMeshCrowd* crowd = ORVEX_FILE_ID::Crowd();
    if (crowd == nullptr || m_CrowdHandle == -1) return;
    const Vector3f extents = ScaledExtents();
    crowd->setObstacleShape(m_CrowdHandle, extents.x, extents.y);
}

void NavMeshObstacle::SetRadius(float radius) {
    m_Radius = AtLeast(radius, ORVEX_FILE_ID::kMinimumSize);
    WriteCrowdShape();
}

void NavMeshObstacle::SetHeight(float height) {
    m_Height = AtLeast(height, ORVEX_FILE_ID::kMinimumSize);
    WriteCrowdShape();
}

// Expects m_CrowdHandle to be -1, as a second entry would overwrite the handle of the first and
// leave it without an owner.
void NavMeshObstacle::AddToCrowd() {
    NavMeshManager* manager = GetNavMeshManager();
    if (manager == nullptr || manager->GetCrowdQuery() == nullptr || manager->GetCrowd() == nullptr) return;
    if (!manager->GetCrowd()->addObstacle(m_CrowdHandle)) {
        // The other methods read -1 as "not in the crowd", so a refused entry must not leave
        // another value behind.
        m_CrowdHandle = -1;
        return;
    }
    manager->GetCrowd()->setObstaclePosition(m_CrowdHandle, GetGameObject().GetTransformPtr()->GetPosition());
    WriteCrowdShape();
}

// The handle is cleared even when the crowd is gone, since it would mean nothing to the next one.
// A second call returns at once.
void NavMeshObstacle::RemoveFromCrowd() {
    if (m_CrowdHandle == -1) return;
    if (NavMeshCrowd* crowd = ORVEX_FILE_ID::Crowd()) crowd->removeObstacle(m_CrowdHandle);
    m_CrowdHandle = -1;
}

// A carving obstacle stays out of the crowd: the mesh already keeps agents out of its box.
void NavMeshObstacle::ReaddToCrowd() {
    // A handle from an earlier crowd must have been dropped through RemoveFromCrowd, or this test
    // skips the new entry. The flag below is set in both roles, so a carving obstacle is cut
    // again.
    if (m_CrowdHandle == -1 && m_CarvingHandle == -1) AddToCrowd();
    m_ChangeFlags |= kForceRefresh;
}

// Acts on a difference between m_Carve and the handle, so repeated calls add no second record. The
// refresh is forced even without a change of role, because an edited size raises no transform
// message.
void NavMeshObstacle::UpdateCarvingRole() {
    NavMeshCarving* carving = ORVEX_FILE_ID::Carving();
    if (carving == nullptr) return;
    if (m_Carve && m_CarvingHandle == -1) {
        carving->AddCarveRecord(*this);
        RemoveFromCrowd();
    } else if (!m_Carve && m_CarvingHandle != -1) {
        carving->RemoveCarveRecord(m_CarvingHandle);
        AddToCrowd();
    }
    m_ChangeFlags |= kForceRefresh;
}

void NavMeshObstacle::AddToManager() {
    NavMeshManager* manager = GetNavMeshManager();
    if (manager == nullptr) return;
    manager->RegisterObstacle(*this);
    // The crowd comes first because UpdateCarvingRole enters the crowd only when it drops a carve
    // record; a plain obstacle would otherwise never join.
    AddToCrowd();
    UpdateCarvingRole();
}

void NavMeshObstacle::RemoveFromManager() {
    RemoveFromCrowd();
    if (NavMeshManager* manager = GetNavMeshManager()) manager->UnregisterObstacle(*this);
    // Dropped directly and not through UpdateCarvingRole, which would put the departing obstacle
    // back into the crowd.
    if (m_CarvingHandle != -1)
        if (NavMeshCarving* carving = ORVEX_FILE_ID::Carving()) carving->RemoveCarveRecord(m_CarvingHandle);
}

void NavMeshObstacle::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    // An obstacle not yet registered gets its role later, from AddToManager.
    if (m_RegistryIndex != -1) UpdateCarvingRole();
    // The handle is tested after the role update, which may just have entered or left the crowd.
    if (NavMeshCrowd* crowd = ORVEX_FILE_ID::Crowd(); crowd != nullptr && m_CrowdHandle != -1) {
        crowd->setObstaclePosition(m_CrowdHandle, GetGameObject().GetTransformPtr()->GetPosition());
        WriteCrowdShape();
    }
}

bool NavMeshObstacle::NeedsCarveUpdate() {
    if (m_ChangeFlags == 0) return false;
    if ((m_ChangeFlags & kForceRefresh) != 0) return true;
    // Against a last state of no number no change measures as large: the box refreshes at once.
    const Quaternionf& r = m_LastRotation;
    // One sum tests all four components, as a NaN or an infinity in any of them carries through
    // the addition.
    if (!IsFinite(m_LastPosition) || !IsFinite(m_LastScale) || !std::isfinite(r.x + r.y + r.z + r.w)) return true;
    Transform& transform = *GetGameObject().GetTransformPtr();
    // Squares are compared to spare the roots. A threshold of 0.5 gives 0.25: a move of 0.6 (0.36)
    // refreshes the box, one of 0.4 (0.16) waits.
    const float t2 = m_MoveThreshold * m_MoveThreshold;
    if ((m_ChangeFlags & kMoved) != 0 && SqrMagnitude(transform.GetPosition() - m_LastPosition) > t2) return true;
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos out of its domain, where it would return NaN.
    if ((m_ChangeFlags & kRotated) != 0) {
        // The arc the box's corner sweeps against the threshold.
        const float angle = 2.0f * std::acos(std::min(std::fabs(Dot(m_LastRotation, transform.GetRotation())), 1.0f));
        // The product of the two squared lengths is never below the squared length of the scaled
        // corner, so the estimate leans towards refreshing. A quarter turn (1.571) with extents
        // and scale of (1, 1, 1) gives 2.467 * 3 * 3, about 22.2, which passes any threshold up to
        // about 4.7.
        if (angle * angle * m_ExtentsLengthSquared * SqrMagnitude(m_LastScale) > t2) return true;
    }
    if ((m_ChangeFlags & kRescaled) != 0 &&
        m_ExtentsLengthSquared * SqrMagnitude(ORVEX_FILE_ID::WorldScale(transform) - m_LastScale) > t2)
        return true;
    return false;  // the flags stay: small changes add up
}

// Stores the state this cut is made from, so later changes are measured from the last cut and not
// from the last frame. Flags and state must change together, or small changes would be lost or
// counted twice.
void NavMeshObstacle::RefreshCarveState() {
    Transform& transform = *GetGameObject().GetTransformPtr();
    const CarveShape shape = GetCarveShape();
    m_LastPosition = transform.GetPosition();
    m_LastRotation = transform.GetRotation();
    m_LastScale = ORVEX_FILE_ID::WorldScale(transform);
    m_ExtentsLengthSquared = SqrMagnitude(shape.halfExtents);
    m_ChangeFlags = 0;
    if (NavMeshCarving* carving = ORVEX_FILE_ID::Carving()) carving->SetCarveShape(m_CarvingHandle, shape.localToWorld, shape.halfExtents);
}

// Translates the message's bits into the obstacle's own: 9 (1 and 8) sets kMoved and kRescaled,
// stored as 5, and updates both position and shape in the crowd. A rotation alone is not passed to
// the crowd; it matters to the carved box.
void NavMeshObstacle::OnTransformChanged(int flags) {
    if ((flags & 1) != 0) m_ChangeFlags |= kMoved;
    if ((flags & 2) != 0) m_ChangeFlags |= kRotated;
    if ((flags & 8) != 0) m_ChangeFlags |= kRescaled;
    NavMeshCrowd* crowd = ORVEX_FILE_ID::Crowd();
    if (crowd == nullptr || m_CrowdHandle == -1) return;
    if ((flags & 1) != 0) crowd->setObstaclePosition(m_CrowdHandle, GetGameObject().GetTransformPtr()->GetPosition());
    if ((flags & 8) != 0) WriteCrowdShape();
}

void NavMeshObstacle::OnVelocityChanged(const Vector3f& velocity) {
    // Kept outside the crowd too, so GetVelocity answers in either role.
    m_Velocity = velocity;
    if (NavMeshCrowd* crowd = ORVEX_FILE_ID::Crowd(); crowd != nullptr && m_CrowdHandle != -1) crowd->setObstacleVelocity(m_CrowdHandle, velocity);
}

void NavMeshObstacle::RegisterClass() {
    // Registers the base first if no other class has done so, which frees the module from
    // depending on the order of its classes.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassNavMeshObstacle, kClassBehaviour, "NavMeshObstacle", sizeof(NavMeshObstacle),
                          &ProduceObject<NavMeshObstacle>, false);
}

void NavMeshObstacle::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    RegisterMessageHandler(kClassNavMeshObstacle, kMsgOnTransformChanged, &HandleTransformChanged, kMsgOnTransformChanged.parameterKind);
    RegisterMessageHandler(kClassNavMeshObstacle, kMsgOnDidVelocityChange, &HandleVelocityChanged, kMsgOnDidVelocityChange.parameterKind);
}

// Handles, flags, velocity and the last cut's state are left out: they belong to the running crowd
// and carving service.
template <class TransferFunction>
void NavMeshObstacle::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
    TRANSFER(m_Radius);
    TRANSFER(m_Height);
    TRANSFER(m_MoveThreshold);
    TRANSFER(m_Carve);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(NavMeshObstacle)
