#include "Platform/PhysicsKit/Controller.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Platform/PhysicsKit/KitErrors.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

constexpr int kSlideIterations = 5;
constexpr float kMinMotion = 1e-6f;
// How far past a touched point the edge probe looks down, and how alike two normals of one surface are.
constexpr float kEdgeProbeInset = 0.02f;
constexpr float kSameSurfaceCosine = 0.99f;

bool FiniteSize(float value) { return std::isfinite(value) && value > 0.0f && value < 1e6f; }

}}  // namespace ::ORVEX_FILE_ID

bool CapsuleControllerDesc::IsValid() const {
    using namespace ORVEX_FILE_ID;
    return upDirection == 1 && (climbingMode == kClimbEasy || climbingMode == kClimbConstrained) && FiniteSize(radius) && std::isfinite(height) && height >= 0.0f && std::isfinite(skinWidth) &&
           skinWidth >= 0.0f && std::isfinite(stepOffset) && stepOffset >= 0.0f && std::isfinite(slopeLimit) &&
           std::isfinite(position[0]) && std::isfinite(position[1]) && std::isfinite(position[2]);
}

Controller::Controller(Scene& scene, const CapsuleControllerDesc& desc, Actor& actor)
    : userData(desc.userData), m_Scene(scene), m_Desc(desc), m_Actor(actor),
      m_Position((float)desc.position[0], (float)desc.position[1], (float)desc.position[2]) {}

Controller::~Controller() { m_Scene.ReleaseActor(m_Actor); }

void Controller::GetPosition(double position[3]) const {
    position[0] = m_Position.x;
    position[1] = m_Position.y;
    position[2] = m_Position.z;
}

bool Controller::SetPosition(const double position[3]) {
    if (!std::isfinite(position[0]) || !std::isfinite(position[1]) || !std::isfinite(position[2])) return false;
    m_Position = Vector3f((float)position[0], (float)position[1], (float)position[2]);
    m_Actor.SetGlobalPosition(m_Position);
    return true;
}

void Controller::SetCollision(bool enabled) {
    m_Collision = enabled;
}

bool Controller::SetRadius(float radius) {
    if (!m_Actor.GetShape(0)->SetRadius(radius)) return false;
    m_Desc.radius = radius;
    return true;
}

bool Controller::SetHeight(float height) {
    if (!m_Actor.GetShape(0)->SetHeight(height)) return false;
    m_Desc.height = height;
    return true;
}

bool Controller::EdgeTop(const SweepHit& hit, const Vector3f& normal, uint32_t groups, RaycastHit& top) const {
    using namespace ORVEX_FILE_ID;
    // Look down onto the touched point from above: a surface there that is not the one the sweep
    // touched (whose normal it reported) means the capsule met an edge, whose top is the height.
    Vector3f inwards(-normal.x, 0.0f, -normal.z);
    float horizontal = Magnitude(inwards);
    if (horizontal < 1e-4f) return false;
    float above = m_StepReach + m_Desc.radius + m_Desc.skinWidth;
    Vector3f origin = hit.point + inwards * (kEdgeProbeInset / horizontal) + Vector3f(0.0f, above, 0.0f);
    std::vector<RaycastHit> hits;
    m_Scene.RaycastAll(origin, Vector3f(0.0f, -1.0f, 0.0f), above + kEdgeProbeInset, groups, hits);
    const RaycastHit* found = nullptr;
    for (const RaycastHit& h : hits)
        if (h.shape && !h.shape->IsTrigger() && &h.shape->GetActor() != &m_Actor && (!found || h.distance < found->distance)) found = &h;
    if (!found || Dot(found->normal, normal) > kSameSurfaceCosine) return false;
    top = *found;
    return true;
}

bool Controller::IsHighEdge(const SweepHit& hit, const Vector3f& normal, uint32_t groups, float footY) const {
    RaycastHit top;
    return EdgeTop(hit, normal, groups, top) && top.point.y - footY > m_StepReach + m_Desc.skinWidth;
}

float Controller::LandingUp(const SweepHit& hit, const Vector3f& normal, uint32_t groups, float footY) const {
    // The round bottom meets an edge at a slant however flat the edge's top is: a step no higher
    // than the offset lands on that top.
    RaycastHit top;
    if (normal.y >= m_Desc.slopeLimit || !EdgeTop(hit, normal, groups, top) || top.point.y - footY > m_StepReach + m_Desc.skinWidth)
        return normal.y;
    return top.normal.y;
}

bool Controller::SlideMove(Vector3f& position, const Vector3f& motion, uint32_t groups, Pass pass, float footY, float& lowestUp) {
    using namespace ORVEX_FILE_ID;
    Vector3f remaining = motion;
    Vector3f half(0.0f, m_Desc.height * 0.5f, 0.0f);
    bool hitAny = false;
    for (int iteration = 0; iteration < kSlideIterations; ++iteration) {
        float length = Magnitude(remaining);
        if (length < kMinMotion) break;
        Vector3f dir = remaining / length;
        SweepHit hit;
        if (!m_Scene.SweepCapsule(position - half, position + half, m_Desc.radius, remaining, groups, hit, &m_Actor)) {
            position = position + remaining;
            break;
        }
        hitAny = true;
        // Other controllers are reported as such, each once a move.
        Controller* other = hit.shape ? hit.shape->GetActor().controller : nullptr;
        if (other && std::find(m_ControllerHits.begin(), m_ControllerHits.end(), other) == m_ControllerHits.end())
            m_ControllerHits.push_back(other);
        ControllerShapeHit report;
        report.controller = this;
        report.shape = hit.shape;
        report.worldPosition[0] = hit.point.x;
        report.worldPosition[1] = hit.point.y;
        report.worldPosition[2] = hit.point.z;
        Vector3f normal = Dot(hit.normal, dir) > 0.0f ? -hit.normal : hit.normal;
        report.worldNormal = normal;
        report.direction = dir;
        report.length = length;
        if (!other) m_Hits.push_back(report);
        // Stop short of the surface by the skin width.
        float travel = std::max(0.0f, hit.t * length - m_Desc.skinWidth);
        position = position + dir * travel;
        lowestUp = std::min(lowestUp, pass == Pass::kDown ? LandingUp(hit, normal, groups, footY) : normal.y);
        // With constrained climbing, landing on an edge higher than the step offset counts as a landing
        // on an unwalkable slope, so that the step is not taken.
        bool constrained = m_Desc.climbingMode == kClimbConstrained;
        if (constrained && pass == Pass::kDown && normal.y < 0.999f && IsHighEdge(hit, normal, groups, footY)) lowestUp = -1.0f;
        if (pass != Pass::kSide) break;
        // A surface too steep to walk is a wall: sliding along it never gains height. So is, when
        // climbing is constrained, an edge higher than the step offset that the round bottom met.
        if (constrained && normal.y >= m_Desc.slopeLimit && IsHighEdge(hit, normal, groups, footY))
            normal.y = 0.0f;
        if (normal.y < m_Desc.slopeLimit) {
            normal.y = 0.0f;
            float horizontal = Magnitude(normal);
            if (horizontal < 1e-4f) break;
            normal = normal / horizontal;
        }
        remaining = dir * (length - travel);
        remaining = remaining - normal * Dot(remaining, normal);
        if (normal.y < m_Desc.slopeLimit) remaining.y = 0.0f;
    }
    return hitAny;
}

float Controller::HighestStep(const Vector3f& side, uint32_t groups, float footY) const {
    // Only a pile rising from the foot, within reach of the move, with no gap the capsule fits under:
    // the top of the whole scene was as high as anything flung far away, and a rise that far lost
    // the capsule's place.
    const float tall = m_Desc.height + 2.0f * m_Desc.radius + m_Desc.skinWidth;
    const float reach = Magnitude(side) + m_Desc.radius + m_Desc.skinWidth;
    const Vector3f lo(m_Position.x - reach, footY, m_Position.z - reach);
    const Vector3f hi(m_Position.x + reach, FLT_MAX, m_Position.z + reach);
    std::vector<Shape*> shapes;
    m_Scene.OverlapBoxBounds(lo, hi, groups, false, shapes);
    float top = footY;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Shape* shape : shapes) {
            if (&shape->GetActor() == &m_Actor || shape->IsTrigger()) continue;
            Vector3f shapeLo, shapeHi;
            shape->GetWorldBounds(shapeLo, shapeHi);
            if (shapeLo.y <= top + tall && shapeHi.y > top) {
                top = shapeHi.y;
                grew = true;
            }
        }
    }
    return (top - footY) + tall;
}

uint32_t Controller::MoveOnce(const Vector3f& displacement, uint32_t groups, float stepOffset, bool& steepLanding) {
    m_Hits.clear();
    m_ControllerHits.clear();
    steepLanding = false;
    float footY = m_Position.y - m_Desc.height * 0.5f - m_Desc.radius;
    uint32_t flags = 0;
    Vector3f position = m_Position;
    Vector3f side(displacement.x, 0.0f, displacement.z);
    m_StepReach = std::min(m_Desc.stepOffset, HighestStep(side, groups, footY));
    bool walking = SqrMagnitude(side) > 0.0f;
    // Bounded, as rising by a huge offset and falling back left the position no trace of where it was.
    float stepUp = walking ? std::min(stepOffset, m_StepReach) : 0.0f;
    float lowestUp = 1.0f;
    // Up: the rising part of the move plus the step offset, so that the side pass clears small steps.
    float rise = stepUp + std::max(0.0f, displacement.y);
    float stepped = 0.0f;
    if (rise > 0.0f) {
        float before = position.y;
        if (SlideMove(position, Vector3f(0.0f, rise, 0.0f), groups, Pass::kUp, footY, lowestUp)) flags |= kCollisionUp;
        stepped = std::min(stepUp, position.y - before);
    }
    if (walking && SlideMove(position, side, groups, Pass::kSide, footY, lowestUp)) flags |= kCollisionSides;
    // Down: undo the step and apply the falling part of the move.
    float fall = stepped + std::max(0.0f, -displacement.y);
    if (fall > 0.0f) {
        float landingUp = 1.0f;
        if (SlideMove(position, Vector3f(0.0f, -fall, 0.0f), groups, Pass::kDown, footY, landingUp)) {
            flags |= kCollisionDown;
            steepLanding = stepped > 0.0f && landingUp < m_Desc.slopeLimit;
        }
    }
    m_Position = position;
    return flags;
}

uint32_t Controller::Move(const Vector3f& displacement, uint32_t activeGroups, float minDistance, float) {
    // One whose length overflows is refused too: sliding it along a wall made the position no number.
    if (!IsFinite(displacement) || !std::isfinite(Magnitude(displacement))) {
        PHYSICS_KIT_ERROR("Physics kit: refused a non-finite controller move");
        return 0;
    }
    if (Magnitude(displacement) < minDistance) return 0;
    uint32_t flags = 0;
    if (!m_Collision) {
        m_Position = m_Position + displacement;
    } else {
        Vector3f start = m_Position;
        bool steep = false;
        flags = MoveOnce(displacement, activeGroups, m_Desc.stepOffset, steep);
        // A step that lands on a slope too steep to walk is not taken.
        if (steep) {
            m_Position = start;
            flags = MoveOnce(displacement, activeGroups, 0.0f, steep);
        }
    }
    m_Actor.SetGlobalPosition(m_Position);
    std::vector<ControllerShapeHit> hits;
    hits.swap(m_Hits);
    std::vector<Controller*> others;
    others.swap(m_ControllerHits);
    if (m_Desc.callback) {
        for (const ControllerShapeHit& hit : hits) m_Desc.callback->OnShapeHit(hit);
        for (Controller* other : others) m_Desc.callback->OnControllerHit(*this, *other);
    }
    return flags;
}

ControllerManager::ControllerManager() = default;
ControllerManager::~ControllerManager() { PurgeControllers(); }

Controller* ControllerManager::CreateController(Scene& scene, const CapsuleControllerDesc& desc) {
    if (!desc.IsValid()) {
        PHYSICS_KIT_ERROR("Physics kit: invalid character controller descriptor");
        return nullptr;
    }
    BodyDesc body;
    body.flags |= kBodyKinematic;
    ShapeDesc shape;
    shape.type = kShapeCapsule;
    shape.radius = desc.radius;
    shape.height = desc.height;
    shape.userData = desc.userData;
    ActorDesc actorDesc;
    actorDesc.body = &body;
    actorDesc.globalPose.position = Vector3f((float)desc.position[0], (float)desc.position[1], (float)desc.position[2]);
    actorDesc.shapes = &shape;
    actorDesc.shapeCount = 1;
    Actor* actor = scene.CreateActor(actorDesc);
    if (!actor) return nullptr;
    m_Controllers.push_back(std::make_unique<Controller>(scene, desc, *actor));
    actor->controller = m_Controllers.back().get();
    return m_Controllers.back().get();
}

void ControllerManager::ReleaseController(Controller& controller) {
    auto it = std::find_if(m_Controllers.begin(), m_Controllers.end(),
                           [&](const std::unique_ptr<Controller>& c) { return c.get() == &controller; });
    if (it != m_Controllers.end()) m_Controllers.erase(it);
}

void ControllerManager::PurgeControllers() { m_Controllers.clear(); }

}  // namespace PhysicsKit
