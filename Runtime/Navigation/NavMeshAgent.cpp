/*
 * Ties a game object to an agent in the navigation crowd, in both directions. AddToManager
 * registers the component and Place adds it to the crowd; from then on m_CrowdHandle is its key
 * there, and -1 means not placed. Settings reach the crowd through UpdateCrowdParams, targets
 * through SetDestination. PostStep decides on braking and new paths, WriteBackTransform copies the
 * agent's movement to the transform, and OnTransformChanged carries outside moves back into the
 * crowd. m_TargetPolygon holds the polygon last aimed at, with -1 making the next SetDestination
 * request a new path.
 */
#include "Runtime/Navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Navigation/AuthoredSize.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Runtime/Navigation/NavMeshManager.h"

namespace { namespace ORVEX_FILE_ID {

// Lower bound for radius and height, which keeps both above zero.
constexpr float kMinimumSize = 1e-5f;
constexpr float kTwoPi = 6.28318530717958647692f;
// Bits of one mask: a move together with a turn is sent as 1 | 2 = 3.
constexpr int kTransformPositionChanged = 1;
constexpr int kTransformRotationChanged = 2;
constexpr int kTransformScaleChanged = 8;

void HandleTransformChanged(void* receiver, int, MessageData& data) {
    static_cast<NavMeshAgent*>(receiver)->OnTransformChanged(data.GetInt());
}

NavMeshCrowd* Crowd() {
    NavMeshManager* manager = GetNavMeshManager();
    return manager != nullptr ? manager->GetCrowd() : nullptr;
}

// The feet point less the origin, from the transform's rotation and scale alone: an origin moved
// to no number must not keep the write-back from placing it on the crowd position again. A scale
// of no number or infinity gives no usable offset (even a zero one would come out as no number),
// and the feet are then taken at the origin.
Vector3f FeetOffset(Transform& transform, float baseOffset) {
    const Vector3f offset = transform.GetLocalToWorldMatrix().MultiplyVector3(Vector3f(0.0f, -baseOffset, 0.0f));
    return IsFinite(offset) ? offset : Vector3f();
}

}}  // namespace ::ORVEX_FILE_ID

// An infinite heading means "not read yet": Turn takes it from the transform when it next runs.
NavMeshAgent::NavMeshAgent(MemoryLabel label)
    : Behaviour(label), m_MoveTarget(INFINITY, INFINITY, INFINITY), m_Destination(INFINITY, INFINITY, INFINITY), m_Heading(INFINITY) {
    Reset();
}

// Shutdown destroys components without deactivating them first: the registry must not keep them.
NavMeshAgent::~NavMeshAgent() {
    if (m_RegistryIndex != -1) RemoveFromManager();
}

// Writes the fields alone; an agent already in the crowd keeps its old parameters until
// UpdateCrowdParams runs.
void NavMeshAgent::Reset() {
    Behaviour::Reset();
    m_Radius = 0.5f;
    m_Height = 2.0f;
    m_BaseOffset = 0.0f;
    m_Speed = 3.5f;
    m_AngularSpeed = 120.0f;
    m_Acceleration = 8.0f;
    m_StoppingDistance = 0.0f;
    m_ObstacleAvoidanceType = 4;
    m_WalkableMask = 0xFFFFFFFFu;
    m_AvoidancePriority = 50;
    m_AutoTraverseOffMeshLink = true;
    m_AutoBraking = true;
    m_AutoRepath = true;
    m_UpdatePosition = true;
    m_UpdateRotation = true;
}

// Loaded values may be out of range; UpdateCrowdParams clamps them before use, whether or not the
// agent is placed.
void NavMeshAgent::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    UpdateCrowdParams();
}

// Brings the fields into range in place, so a priority of 120 becomes 99 and a negative speed 0.
void NavMeshAgent::CheckConsistency() {
    m_AvoidancePriority = std::clamp(m_AvoidancePriority, 0, 99);
    m_Speed = m_Speed >= 0.0f ? std::min(m_Speed, 1e15f) : 0.0f;  // NaN fails the test
    m_StoppingDistance = AtLeast(m_StoppingDistance, 0.0f);
    m_Acceleration = AtLeast(m_Acceleration, 0.0f);
    m_AngularSpeed = AtLeast(m_AngularSpeed, 0.0f);
    m_Height = AtLeast(m_Height, ORVEX_FILE_ID::kMinimumSize);
    m_Radius = AtLeast(m_Radius, ORVEX_FILE_ID::kMinimumSize);
    // The write-back moves the transform by the offset: one that is no number would put it there.
    if (!std::isfinite(m_BaseOffset)) m_BaseOffset = 0.0f;
}

void NavMeshAgent::ResetWithAuthoredDefaults() {
    const AuthoredSize size = AuthoredSizeFromBounds(*this);
    SetRadius(size.radius);
    SetHeight(size.height);
    SetBaseOffset(size.baseOffset);
}

// The agent is registered before it is placed and stays registered if Place fails, so
// PlaceOrReplace can still try again later.
void NavMeshAgent::AddToManager() {
    if (NavMeshManager* manager = GetNavMeshManager()) {
        manager->RegisterAgent(*this);
        Place();
    }
}

void NavMeshAgent::RemoveFromManager() {
    LeaveCrowd();
    if (NavMeshManager* manager = GetNavMeshManager()) manager->UnregisterAgent(*this);
}

// Null while the agent is not placed or there is no crowd; the state queries below rest on this
// and then answer false.
const CrowdAgent* NavMeshAgent::GetCrowdAgent() const {
    NavMeshCrowd* crowd = ORVEX_FILE_ID::Crowd();
    return crowd != nullptr && m_CrowdHandle != -1 ? crowd->agent(m_CrowdHandle) : nullptr;
}

// The inverse of the write-back, which subtracts the same offset. With a base offset of 1, a
// vertical scale of 2 and no tilt, an origin at height 5 has its feet at 3, and an agent at 3 puts
// the origin back at 5.
Vector3f NavMeshAgent::GetFeetPoint() {
    Transform& transform = *GetGameObject().GetTransformPtr();
    return transform.GetPosition() + ORVEX_FILE_ID::FeetOffset(transform, m_BaseOffset);
}

CrowdAgentParams NavMeshAgent::BuildCrowdParams() {
    const Matrix3x3f m = GetGameObject().GetTransformPtr()->GetWorldRotationAndScale();
    const Vector3f scale(std::fabs(m.Get(0, 0)), std::fabs(m.Get(1, 1)), std::fabs(m.Get(2, 2)));
    CrowdAgentParams params{};
    // A scale of no number must not pass the lower bound as std::max would let it.
    params.radius = AtLeast(m_Radius * std::fmax(scale.x, scale.z), ORVEX_FILE_ID::kMinimumSize);
    // Bounded again after scaling, since a scale of 0 would flatten a valid height to nothing.
    params.height = AtLeast(m_Height * scale.y, ORVEX_FILE_ID::kMinimumSize);
    params.maxAcceleration = m_Acceleration;
    params.maxSpeed = m_Speed;
    // The crowd's scale runs the other way: 0 becomes 99 and 50 becomes 49.
    params.priority = 99 - m_AvoidancePriority;
    // An avoidance type of 0 switches avoidance off by leaving out its flag.
    params.flags = uint8_t((m_ObstacleAvoidanceType != 0 ? kCrowdAvoidOthers : 0) | (m_AutoTraverseOffMeshLink ? kCrowdTraverseOffMesh : 0) |
                           (m_AutoBraking ? kCrowdBrake : 0));
    params.avoidanceType = uint8_t(m_ObstacleAvoidanceType);
    params.walkableMask = m_WalkableMask;
    return params;
}

void NavMeshAgent::UpdateCrowdParams() {
    CheckConsistency();
    if (NavMeshCrowd* crowd = ORVEX_FILE_ID::Crowd(); crowd != nullptr && InCrowd()) crowd->updateAgentParams(m_CrowdHandle, BuildCrowdParams());
}

void NavMeshAgent::SetRadius(float radius) {
    m_Radius = radius;
    UpdateCrowdParams();
}

void NavMeshAgent::SetHeight(float height) {
    m_Height = height;
    UpdateCrowdParams();
}

// The agent keeps its place in the crowd and the transform moves instead, so that the feet stay on
// the agent's position under the new offset.
void NavMeshAgent::SetBaseOffset(float offset) {
    m_BaseOffset = offset;
    CheckConsistency();
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent == nullptr || !m_UpdatePosition) return;
    GetGameObject().GetTransformPtr()->SetPosition(agent->position - ORVEX_FILE_ID::FeetOffset(*GetGameObject().GetTransformPtr(), m_BaseOffset));
}

// While updates were off, object and agent may have drifted apart. Switching them on warps the
// agent to the object; otherwise the next write-back would pull the object to the agent.
void NavMeshAgent::SetUpdatePosition(bool update) {
    if (update == m_UpdatePosition) return;
    m_UpdatePosition = update;
    if (update && InCrowd()) ORVEX_FILE_ID::Crowd()->warpAgent(m_CrowdHandle, GetFeetPoint());
}

void NavMeshAgent::Place() {
    NavMeshManager* manager = GetNavMeshManager();
    if (manager == nullptr || manager->GetCrowdQuery() == nullptr) {
        WarningString("Failed to create agent because there is no valid NavMesh");
        return;
    }
    NavMeshCrowd& crowd = *manager->GetCrowd();
    if (!crowd.addAgent(m_CrowdHandle, GetFeetPoint(), BuildCrowdParams())) {
        // Other methods take any handle but -1 for a placed agent, so a failed add must not leave
        // another value behind.
        m_CrowdHandle = -1;
        WarningStringObject("Failed to create agent because it is not close enough to the NavMesh", GetInstanceID());
        return;
    }
    const CrowdAgent& agent = *crowd.agent(m_CrowdHandle);
    // A fresh agent aims at the spot it stands on. A destination in that same polygon then only
    // adjusts the target, as long as the path is not stale.
    m_TargetPolygon = int(agent.corridor.firstPoly());
    m_MoveTarget = m_Destination = agent.corridor.position();
    m_Heading = INFINITY;
    // Costs are copied here only: a later change of the table reaches the agent when it joins again.
    float costs[NavMeshLayers::kLayerCount];
    const NavMeshLayers* layers = GetNavMeshLayers();
    for (int i = 0; i < NavMeshLayers::kLayerCount; ++i) costs[i] = layers != nullptr ? layers->GetLayerCost(unsigned(i)) : 1.0f;
    crowd.setAreaCosts(m_CrowdHandle, costs, NavMeshLayers::kLayerCount);
}

// Keeps the crowd handle and has the crowd place the agent anew. The target polygon is forgotten
// first, so that SetDestination requests a path and does not just adjust the old one; if the crowd
// refuses, the agent leaves it.
void NavMeshAgent::Replace() {
    if (m_CrowdHandle == -1) return;
    m_TargetPolygon = -1;
    if (!ORVEX_FILE_ID::Crowd()->replaceAgent(m_CrowdHandle)) {
        LeaveCrowd();
        return;
    }
    if (m_AutoRepath && m_HasDestination) SetDestination(m_Destination);
}

void NavMeshAgent::PlaceOrReplace() {
    if (m_CrowdHandle == -1)
        Place();
    else
        Replace();
}

// Harmless to call twice. The handle is dropped even when the crowd is already gone.
void NavMeshAgent::LeaveCrowd() {
    if (m_CrowdHandle == -1) return;
    if (NavMeshCrowd* crowd = ORVEX_FILE_ID::Crowd()) crowd->removeAgent(m_CrowdHandle);
    m_CrowdHandle = -1;
    m_TargetPolygon = -1;
}

// Finds the polygon nearest to the point, within the crowd's query extents and under the agent's
// own filter, and aims there. False means that no polygon was found or the crowd refused the
// target.
bool NavMeshAgent::SetDestination(const Vector3f& point) {
    if (m_CrowdHandle == -1) {
        ErrorString("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    // Kept as given and before the search, so that Replace and PostStep can try the same point
    // again after a failure.
    m_Destination = point;
    m_HasDestination = true;
    NavMeshCrowd& crowd = *ORVEX_FILE_ID::Crowd();
    NavPolyRef found = 0;
    Vector3f nearest;
    if (NavStatusFailed(crowd.mainQuery()->findNearestPoly(point, crowd.queryExtents(), *crowd.agentFilter(m_CrowdHandle), &found, &nearest)) ||
        found == 0)
        return false;
    // A new path is needed when there is no target yet, the target lies in another polygon or the
    // path is stale. A point that moves within the same polygon only shifts the end of the
    // existing path.
    if (m_TargetPolygon == -1 || NavPolyRef(m_TargetPolygon) != found || PathStale()) {
        if (!crowd.requestMoveTarget(m_CrowdHandle, found, nearest)) return false;
        // Set only once the request is accepted: after a refusal the next call must not mistake
        // this polygon for the current target.
        m_TargetPolygon = int(found);
    } else if (!crowd.adjustMoveTarget(m_CrowdHandle, NavPolyRef(m_TargetPolygon), nearest)) {
        return false;
    }
    m_MoveTarget = nearest;
    return true;
}

float NavMeshAgent::GetRemainingDistance() {
    if (m_CrowdHandle == -1) {
        ErrorString("\"GetRemainingDistance\" can only be called on an active agent that has been placed on a NavMesh.");
        return INFINITY;
    }
    return ORVEX_FILE_ID::Crowd()->remainingDistance(m_CrowdHandle);
}

// A walking agent counts as having a path only while it has corners ahead; one on a link, or
// waiting for one, counts without them.
bool NavMeshAgent::HasPath() {
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent == nullptr || m_TargetPolygon == -1) return false;
    return agent->state == kAgentOnOffMeshLink || agent->state == kAgentWaitingForOffMeshLink ||
           (agent->state == kAgentWalking && agent->cornerCount > 0);
}

bool NavMeshAgent::PathValid() {
    const CrowdAgent* agent = GetCrowdAgent();
    return agent != nullptr && agent->corridor.isPathUsable();
}

bool NavMeshAgent::PathPartial() {
    const CrowdAgent* agent = GetCrowdAgent();
    return agent != nullptr && agent->corridor.isPathPartial();
}

bool NavMeshAgent::PathStale() {
    const CrowdAgent* agent = GetCrowdAgent();
    return agent != nullptr && agent->corridor.isStale();
}

bool NavMeshAgent::OnOffMeshLink() {
    const CrowdAgent* agent = GetCrowdAgent();
    return agent != nullptr && agent->state == kAgentOnOffMeshLink;
}

NavPolyRef NavMeshAgent::GetTraversedLink() {
    NavMeshCrowd* crowd = ORVEX_FILE_ID::Crowd();
    const OffMeshTraversal* record = crowd != nullptr && m_CrowdHandle != -1 ? crowd->offMeshRecord(m_CrowdHandle) : nullptr;
    return record != nullptr ? record->link : 0;
}

void NavMeshAgent::SetTraversedLink(NavPolyRef ref) {
    if (NavMeshCrowd* crowd = ORVEX_FILE_ID::Crowd(); crowd != nullptr && m_CrowdHandle != -1) crowd->setOffMeshLinkRecordRef(m_CrowdHandle, ref);
}

// The early return also keeps GetRemainingDistance from logging an error at each step for an agent
// that is not placed.
void NavMeshAgent::PostStep() {
    if (m_CrowdHandle == -1) return;
    const float remaining = GetRemainingDistance();
    // Strict: a stopping distance of 0 never brakes.
    m_BrakingStop = remaining < m_StoppingDistance && HasPath();
    // Passed on at every step, so an agent that was stopped moves again once the distance is no
    // longer below the limit.
    ORVEX_FILE_ID::Crowd()->setStopped(m_CrowdHandle, m_BrakingStop);
    if (!m_AutoRepath || !m_HasDestination) return;
    // An unusable path is replaced at once. A partial one is walked to within a radius of its end
    // first, and is searched again only if it has gone stale and the agent is not on a link.
    const bool repath =
        !PathValid() || (!OnOffMeshLink() && PathPartial() && PathStale() && remaining <= GetCrowdAgent()->params.radius);
    if (repath) {
        // Without this, an unchanged target polygon could lead SetDestination to adjust the path
        // that has just been given up.
        m_TargetPolygon = -1;
        SetDestination(m_Destination);
    }
}

// Turns the heading, in radians about the vertical axis, toward the direction of movement. The
// rotation is rebuilt from the heading alone, so any tilt of the transform is lost.
void NavMeshAgent::Turn(Transform& transform, const Vector3f& v, float dt) {
    using namespace ORVEX_FILE_ID;
    if (!std::isfinite(m_Heading)) {
        Vector3f euler;
        QuaternionToEuler(transform.GetRotation(), euler);
        m_Heading = euler.y;
    }
    const float speedSquared = v.x * v.x + v.z * v.z;
    // Below a speed of about 0.03 the direction means little, and the heading is held.
    if (speedSquared > 0.001f) {
        float delta = std::atan2(v.x, v.z) - m_Heading;
        // Picks the shorter way round. From heading 3.0 to direction -3.0 the difference is -6.0;
        // adding a full turn makes it about 0.28. A difference of 4.0 passes half a turn and
        // becomes about -2.28.
        delta -= std::floor(delta / kTwoPi) * kTwoPi;
        if (delta > kTwoPi * 0.5f) delta -= kTwoPi;
        const float maxRate = m_AngularSpeed / 360.0f * kTwoPi;
        // Eases out as the difference shrinks. At 120 degrees per second the cap is about 2.09
        // radians; with 0.1 left at speed 3.5 the rate is 0.1 * 4.5 = 0.45, and the cap no longer
        // matters.
        const float speedLimit = std::fabs(delta) * (std::sqrt(speedSquared) + 1.0f);
        const float step = std::min(maxRate, speedLimit) * dt;
        // Limited to the remaining difference, so a long time step cannot swing past the target.
        m_Heading += std::copysign(std::min(step, std::fabs(delta)), delta);
    }
    transform.SetRotationSilently(AxisAngleToQuaternion(Vector3f(0.0f, 1.0f, 0.0f), m_Heading));
}

// Uses the silent setters and then sends one message for both changes, so listeners see position
// and rotation already updated.
void NavMeshAgent::WriteBackTransform(float dt) {
    using namespace ORVEX_FILE_ID;
    const CrowdAgent* agent = GetCrowdAgent();
    if (agent == nullptr) return;
    Transform& transform = *GetGameObject().GetTransformPtr();
    int changed = 0;
    if (m_UpdatePosition) {
        transform.SetPositionSilently(agent->position - FeetOffset(transform, m_BaseOffset));
        changed |= kTransformPositionChanged;
    }
    if (m_UpdateRotation) {
        Turn(transform, agent->velocity, dt);
        changed |= kTransformRotationChanged;
    }
    if (changed == 0) return;
    // The others on the object hear the move; the agent does not echo it back into the crowd.
    MessageHandler& handlers = GetMessageHandlerTable();
    // The switch is per class, so no agent hears this message until it is set back below. A return
    // added in between would leave them all deaf to later moves.
    handlers.SetMessageEnabled(kClassNavMeshAgent, kMsgOnTransformChanged.messageID, false);
    transform.SendTransformChanged(changed);
    handlers.SetMessageEnabled(kClassNavMeshAgent, kMsgOnTransformChanged.messageID, true);
}

// Bits are handled independently: 9, a move with a scale change, both warps the agent and rebuilds
// its parameters. A rotation only voids the heading, which Turn then reads afresh.
void NavMeshAgent::OnTransformChanged(int flags) {
    using namespace ORVEX_FILE_ID;
    NavMeshCrowd* crowd = Crowd();
    if (crowd == nullptr || m_CrowdHandle == -1) return;
    if ((flags & kTransformPositionChanged) != 0) crowd->warpAgent(m_CrowdHandle, GetFeetPoint());
    if ((flags & kTransformRotationChanged) != 0) m_Heading = INFINITY;
    if ((flags & kTransformScaleChanged) != 0) UpdateCrowdParams();
}

void NavMeshAgent::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassNavMeshAgent, kClassBehaviour, "NavMeshAgent", sizeof(NavMeshAgent), &ProduceObject<NavMeshAgent>, false);
}

// Routes the transform message to OnTransformChanged; without it, outside moves would not reach
// the crowd.
void NavMeshAgent::InitializeClass() {
    RegisterMessageHandler(kClassNavMeshAgent, kMsgOnTransformChanged, &ORVEX_FILE_ID::HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
}

// Field order is the stored layout. m_UpdatePosition and m_UpdateRotation are not stored here, so
// loading does not change them.
template <class TransferFunction>
void NavMeshAgent::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
    TRANSFER(m_Radius);
    TRANSFER(m_Speed);
    TRANSFER(m_Acceleration);
    transfer.Transfer(m_AvoidancePriority, "avoidancePriority");
    TRANSFER(m_AngularSpeed);
    TRANSFER(m_StoppingDistance);
    TRANSFER(m_AutoTraverseOffMeshLink);
    TRANSFER(m_AutoBraking);
    TRANSFER(m_AutoRepath);
    transfer.Align();
    TRANSFER(m_Height);
    TRANSFER(m_BaseOffset);
    TRANSFER(m_WalkableMask);
    TRANSFER(m_ObstacleAvoidanceType);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(NavMeshAgent)
