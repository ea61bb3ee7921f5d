#include "Platform/PhysicsKit/Scene.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Cloth.h"
#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/ContactTracker.h"
#include "Platform/PhysicsKit/Joint.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Platform/PhysicsKit/KitErrors.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

// Between the rigid bodies' solve and the cloths' solve of each sub-step.
void BeforeClothSolve(btDynamicsWorld* world, btScalar) noexcept {
    try {
        auto* owner = static_cast<SceneWorld*>(world->getWorldUserInfo());
        for (const std::unique_ptr<Cloth>& cloth : owner->scene.GetCloths()) cloth->PrepareRigidContacts();
    } catch (...) {
    }
}

// A new contact names each side's shape by its child index in the actor and the face it touches by
// the part (Shape::FaceOf), for the solver and the reports: the library gives a concave shape's
// triangle there instead.
void NameContactSide(const Shape* shape, int part, int index, int& pointPart, int& pointIndex) {
    if (!shape) return;
    pointPart = shape->FaceOf(part, index);
    pointIndex = shape->childIndex;
}

bool SmoothForSpheres(const Shape* shape) {
    return shape && shape->GetType() == kShapeHeightField && (shape->GetDesc().meshFlags & kMeshSmoothSphereCollisions);
}

// Smooth sphere collisions: a sphere on a height field that asks for them touches the smooth surface
// through the samples (its normal at the contact), so that it rolls over the edges between triangles
// instead of catching on them.
void SmoothSphereContact(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, const Shape* shape0,
                         const btCollisionObjectWrapper* wrap1, const Shape* shape1) {
    const bool fieldIsB = SmoothForSpheres(shape1) && shape0 && shape0->GetType() == kShapeSphere;
    const bool fieldIsA = SmoothForSpheres(shape0) && shape1 && shape1->GetType() == kShapeSphere;
    if (!fieldIsA && !fieldIsB) return;
    const Shape& field = fieldIsB ? *shape1 : *shape0;
    const Shape& sphere = fieldIsB ? *shape0 : *shape1;
    const ShapeDesc& desc = field.GetDesc();
    const btTransform frame = ToBt(field.GetGlobalPose());
    const btVector3 onField = fieldIsB ? point.m_positionWorldOnB : point.m_positionWorldOnA;
    const btVector3 local = frame.invXform(onField);
    const Vector3f scale(desc.rowScale, desc.heightScale, desc.columnScale);
    const btVector3 up = frame.getBasis() * ToBt(desc.heightField->GetSmoothNormal(local.x() / desc.rowScale, local.z() / desc.columnScale, scale));
    const btVector3 centre = ShapeWorldTransform(sphere).getOrigin();
    const btVector3 onSphere = centre - up * sphere.GetDesc().radius;
    point.m_distance1 = (onSphere - onField).dot(up);
    // The two points straight across along the normal: the manifold drops a point whose sides drift apart.
    const btVector3 onPlane = onSphere - up * point.m_distance1;
    point.m_normalWorldOnB = fieldIsB ? up : -up;
    point.m_positionWorldOnA = fieldIsB ? onSphere : onPlane;
    point.m_positionWorldOnB = fieldIsB ? onPlane : onSphere;
    point.m_localPointA = wrap0->getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnA);
    point.m_localPointB = wrap1->getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnB);
}

// Restitution (and a first friction, refined before each solve) per new contact from the materials
// of the two faces; the stronger combine mode wins.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0, int index0,
                      const btCollisionObjectWrapper* wrap1, int part1, int index1) noexcept {
    try {
        const Shape* shape0 = WrappedShape(wrap0);
        const Shape* shape1 = WrappedShape(wrap1);
        NameContactSide(shape0, part0, index0, point.m_partId0, point.m_index0);
        NameContactSide(shape1, part1, index1, point.m_partId1, point.m_index1);
        SmoothSphereContact(point, wrap0, shape0, wrap1, shape1);
        const MaterialDesc& a = MaterialOf(shape0, point.m_partId0);
        const MaterialDesc& b = MaterialOf(shape1, point.m_partId1);
        bool noFriction = ((a.flags | b.flags) & kMaterialDisableFriction) != 0;
        point.m_combinedFriction =
            noFriction ? 0.0f : CombineMaterialValues(a.dynamicFriction, b.dynamicFriction, std::max(a.frictionCombine, b.frictionCombine));
        point.m_combinedRestitution = CombineMaterialValues(a.restitution, b.restitution, std::max(a.restitutionCombine, b.restitutionCombine));
    } catch (...) {
    }
    return true;
}

// Child shapes collide by the scene's group table.
// Triggers and wheels (which touch the ground through their own suspension) never make contacts.
bool MakesContacts(const Shape& shape) { return !shape.IsTrigger() && shape.GetType() != kShapeWheel; }

bool ChildPairAllowed(const btCollisionShape* geometry0, const btCollisionShape* geometry1) noexcept {
    try {
        const Shape* a = ShapeOf(geometry0);
        const Shape* b = ShapeOf(geometry1);
        if (!a || !b) {
            // A cloth's geometry names no shape; it carries the cloth's collision group.
            const Shape* shape = a ? a : b;
            const btCollisionShape* cloth = a ? geometry1 : geometry0;
            if (!shape || !cloth || cloth->getUserIndex() != kObjectCloth) return true;
            return MakesContacts(*shape) &&
                   shape->GetActor().GetScene().GetGroupCollisionFlag((uint16_t)cloth->getUserIndex2(), shape->GetGroup());
        }
        if (!MakesContacts(*a) || !MakesContacts(*b)) return false;
        return a->GetActor().GetScene().GetGroupCollisionFlag(a->GetGroup(), b->GetGroup());
    } catch (...) {
        return false;
    }
}

bool IsMoving(const Actor& actor) { return actor.IsDynamic() && !actor.IsKinematic(); }

bool FiniteMotion(const btRigidBody& body) {
    const btTransform& pose = body.getWorldTransform();
    const btMatrix3x3& basis = pose.getBasis();
    bool finite = IsFinite(FromBt(pose.getOrigin())) && IsFinite(FromBt(body.getLinearVelocity())) &&
                  IsFinite(FromBt(body.getAngularVelocity()));
    for (int row = 0; row < 3 && finite; ++row) finite = IsFinite(FromBt(basis[row]));
    return finite;
}

}}  // namespace ::ORVEX_FILE_ID

bool ScenePairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const noexcept {
    using namespace ORVEX_FILE_ID;
    const Actor* a = ActorOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
    const Actor* b = ActorOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b) return true;
    // Only pairs with a simulated body make contacts; triggers are found by the kit's own overlap pass.
    return IsMoving(*a) || IsMoving(*b);
}

SceneWorld::SceneWorld(Scene& owner)
    : scene(owner),
      configuration(),
      dispatcher(&configuration),
      broadphase(),
      solver(),
      world(&dispatcher, &broadphase, &solver, &configuration),
      worldAnchor(0.0f, nullptr, nullptr) {
    using namespace ORVEX_FILE_ID;
    filter.scene = &owner;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    gContactAddedCallback = CombineMaterials;
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
    gDeactivationTime = 0.4f;
    // Continuous collision is the kit's own (see Actor::PrepareStep). With the library's, a body's
    // broad-phase box spans its whole step, and one that crosses a million units in it was taken out
    // of the simulation for good.
    world.getDispatchInfo().m_useContinuous = false;
    world.setInternalTickCallback(BeforeClothSolve, this, false);
    btSoftBodyWorldInfo& info = world.getWorldInfo();
    info.m_broadphase = &broadphase;
    info.m_dispatcher = &dispatcher;
    info.m_sparsesdf.Initialize();
}

SceneWorld::~SceneWorld() = default;

void KitWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (m_forceUpdateAllAabbs || object->isActive()) UpdateBounds(*object);
    }
}

// The world runs without continuous collision, so the bounds are those of the pose alone.
void KitWorld::UpdateBounds(btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= margin;
    hi += margin;
    if (!IsFinite(FromBt(lo)) || !IsFinite(FromBt(hi)) || object.getBroadphaseHandle() == nullptr) return;
    getBroadphase()->setAabb(object.getBroadphaseHandle(), lo, hi, getDispatcher());
}

bool MaterialDesc::IsValid() const {
    // The anisotropy reaches every contact's friction directions: one of no number spreads to the bodies.
    const bool anisotropyFinite = !(flags & kMaterialAnisotropic) ||
                                  (IsFinite(anisotropyDirection) && std::isfinite(dynamicFrictionV) && std::isfinite(staticFrictionV));
    return std::isfinite(dynamicFriction) && std::isfinite(staticFriction) && std::isfinite(restitution) &&
           dynamicFriction >= 0.0f && staticFriction >= 0.0f && restitution >= 0.0f && restitution <= 1.0f &&
           frictionCombine >= 0 && frictionCombine <= 3 && restitutionCombine >= 0 && restitutionCombine <= 3 && anisotropyFinite;
}

Scene::Scene(Sdk& sdk) : m_Sdk(sdk) {
    m_World = std::make_unique<SceneWorld>(*this);
    m_Tracker = std::make_unique<ContactTracker>(*this);
    std::fill(std::begin(m_GroupCollision), std::end(m_GroupCollision), 0xFFFFFFFFu);
    MaterialDesc defaults;
    defaults.dynamicFriction = defaults.staticFriction = 0.5f;
    m_Materials.push_back(std::make_unique<MaterialDesc>(defaults));
    SetGravity(m_Gravity);
}

Scene::~Scene() {
    m_Cloths.clear();
    m_Joints.clear();
    m_Actors.clear();
}

void Scene::SetGravity(const Vector3f& gravity) {
    // Gravity that is not finite would make every falling body no number; the one before stays.
    if (!IsFinite(gravity)) {
        PHYSICS_KIT_ERROR("Physics kit: refused a non-finite gravity");
        return;
    }
    m_Gravity = gravity;
    m_World->world.setGravity(ToBt(gravity));
    m_World->world.getWorldInfo().m_gravity = ToBt(gravity);
    for (const std::unique_ptr<Actor>& actor : m_Actors)
        if (actor->GetBody() && !actor->ReadBodyFlag(kBodyDisableGravity)) actor->GetBody()->setGravity(ToBt(gravity));
}

void Scene::SetTiming(float maxTimeStep, uint32_t maxIterations) {
    if (std::isfinite(maxTimeStep) && maxTimeStep > 0.0f) m_MaxTimeStep = maxTimeStep;
    if (maxIterations > 0) m_MaxIterations = maxIterations;
}

void Scene::SetActorGroupPairFlags(uint16_t group0, uint16_t group1, uint32_t flags) {
    if (group0 >= 3 || group1 >= 3) return;
    m_ActorGroupPairFlags[group0][group1] = m_ActorGroupPairFlags[group1][group0] = flags;
}

uint32_t Scene::GetActorGroupPairFlags(uint16_t group0, uint16_t group1) const {
    return group0 < 3 && group1 < 3 ? m_ActorGroupPairFlags[group0][group1] : 0;
}

void Scene::SetGroupCollisionFlag(uint16_t group0, uint16_t group1, bool collide) {
    if (group0 >= 32 || group1 >= 32) return;
    if (collide) {
        m_GroupCollision[group0] |= 1u << group1;
        m_GroupCollision[group1] |= 1u << group0;
    } else {
        m_GroupCollision[group0] &= ~(1u << group1);
        m_GroupCollision[group1] &= ~(1u << group0);
    }
    // Pairs already found are judged again at the next step.
    for (const std::unique_ptr<Actor>& actor : m_Actors)
        if (btBroadphaseProxy* proxy = actor->GetObject()->getBroadphaseHandle())
            m_World->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &m_World->dispatcher);
}

bool Scene::GetGroupCollisionFlag(uint16_t group0, uint16_t group1) const {
    return group0 < 32 && group1 < 32 && (m_GroupCollision[group0] & (1u << group1)) != 0;
}

int Scene::CreateMaterial(const MaterialDesc& desc) {
    if (!desc.IsValid()) {
        PHYSICS_KIT_ERROR("Physics kit: invalid material descriptor");
        return -1;
    }
    for (size_t i = 1; i < m_Materials.size(); ++i) {
        if (!m_Materials[i]) {
            m_Materials[i] = std::make_unique<MaterialDesc>(desc);
            return (int)i;
        }
    }
    if (m_Materials.size() >= 0xFFFF) return -1;
    m_Materials.push_back(std::make_unique<MaterialDesc>(desc));
    return (int)m_Materials.size() - 1;
}

bool Scene::ReleaseMaterial(int index) {
    if (index <= 0 || (size_t)index >= m_Materials.size() || !m_Materials[index]) return false;
    m_Materials[index].reset();
    for (const std::unique_ptr<Actor>& actor : m_Actors)
        for (uint32_t i = 0; i < actor->GetShapeCount(); ++i) actor->GetShape(i)->ForgetMaterial(uint16_t(index));
    return true;
}

bool Scene::LoadMaterial(int index, const MaterialDesc& desc) {
    if (index < 0 || (size_t)index >= m_Materials.size() || !m_Materials[index] || !desc.IsValid()) return false;
    *m_Materials[index] = desc;
    return true;
}

bool Scene::SaveMaterial(int index, MaterialDesc& desc) const {
    const MaterialDesc* material = GetMaterial(index);
    if (!material) return false;
    desc = *material;
    return true;
}

const MaterialDesc* Scene::GetMaterial(int index) const {
    if (index < 0 || (size_t)index >= m_Materials.size()) return nullptr;
    return m_Materials[index].get();
}

Actor* Scene::CreateActor(const ActorDesc& desc) {
    if ((desc.body && !desc.body->IsValid()) || (desc.shapeCount > 0 && !desc.shapes) || desc.group >= 3) {
        PHYSICS_KIT_ERROR("Physics kit: invalid actor descriptor");
        return nullptr;
    }
    for (uint32_t i = 0; i < desc.shapeCount; ++i) {
        if (!desc.shapes[i].IsValid()) {
            Shape::BuildGeometry(desc.shapes[i]);  // reports why
            return nullptr;
        }
    }
    auto actor = std::make_unique<Actor>(*this, desc.body, desc.globalPose, desc.density);
    actor->userData = desc.userData;
    actor->serial = NextSerial();
    actor->SetGroup(desc.group);
    for (uint32_t i = 0; i < desc.shapeCount; ++i) actor->CreateShape(desc.shapes[i]);
    if (desc.body && desc.body->mass <= 0.0f && !actor->UpdateMassFromShapes(desc.density, 0.0f)) {
        PHYSICS_KIT_ERROR("Physics kit: a dynamic actor needs a mass or shapes with volume");
        return nullptr;
    }
    actor->Attach();
    m_Actors.push_back(std::move(actor));
    return m_Actors.back().get();
}

void Scene::ReleaseActor(Actor& actor) {
    auto it = std::find_if(m_Actors.begin(), m_Actors.end(), [&](const std::unique_ptr<Actor>& a) { return a.get() == &actor; });
    if (it == m_Actors.end()) return;
    // Joints on a released actor go with it.
    for (size_t j = m_Joints.size(); j-- > 0;)
        if (m_Joints[j]->UsesActor(actor)) ReleaseJoint(*m_Joints[j]);
    m_Tracker->ForgetActor(actor);
    // Reports not yet fetched forget it too.
    for (uint32_t i = 0; i < actor.GetShapeCount(); ++i) OnShapeReleased(*actor.GetShape(i));
    m_PendingContacts.erase(std::remove_if(m_PendingContacts.begin(), m_PendingContacts.end(),
                                           [&](const PendingContact& c) { return c.pair.actors[0] == &actor || c.pair.actors[1] == &actor; }),
                            m_PendingContacts.end());
    std::unique_ptr<Actor> keep = std::move(*it);
    m_Actors.erase(it);
}

void Scene::OnShapeReleased(Shape& shape) {
    m_Tracker->ForgetShape(shape);
    for (const std::unique_ptr<Cloth>& cloth : m_Cloths) cloth->ForgetShape(shape);
    m_PendingTriggers.erase(std::remove_if(m_PendingTriggers.begin(), m_PendingTriggers.end(),
                                           [&](const PendingTrigger& t) { return t.trigger == &shape || t.other == &shape; }),
                            m_PendingTriggers.end());
    for (PendingContact& contact : m_PendingContacts)
        for (ContactPoint& point : contact.points)
            for (Shape*& end : point.shapes)
                if (end == &shape) end = nullptr;
}

uint32_t Scene::GetStaticShapeCount() const {
    uint32_t count = 0;
    for (const std::unique_ptr<Actor>& actor : m_Actors)
        if (!actor->IsDynamic()) count += actor->GetShapeCount();
    return count;
}

Joint* Scene::AddJoint(std::unique_ptr<Joint> joint) {
    if (joint->GetState() != kJointSimulating) return nullptr;
    m_Joints.push_back(std::move(joint));
    return m_Joints.back().get();
}

Joint* Scene::CreateJoint(const RevoluteJointDesc& desc) {
    if (!desc.IsValid()) {
        PHYSICS_KIT_ERROR("Physics kit: invalid hinge joint descriptor");
        return nullptr;
    }
    return AddJoint(std::make_unique<Joint>(*this, desc));
}

Joint* Scene::CreateJoint(const DistanceJointDesc& desc) {
    if (!desc.IsValid()) {
        PHYSICS_KIT_ERROR("Physics kit: invalid distance joint descriptor");
        return nullptr;
    }
    return AddJoint(std::make_unique<Joint>(*this, desc));
}

Joint* Scene::CreateJoint(const SixDofJointDesc& desc) {
    if (!desc.IsValid()) {
        PHYSICS_KIT_ERROR("Physics kit: invalid six-degree joint descriptor");
        return nullptr;
    }
    return AddJoint(std::make_unique<Joint>(*this, desc));
}

void Scene::ReleaseJoint(Joint& joint) {
    auto it = std::find_if(m_Joints.begin(), m_Joints.end(), [&](const std::unique_ptr<Joint>& j) { return j.get() == &joint; });
    if (it == m_Joints.end()) return;
    // What the joint held falls or swings free: asleep, it hung where the joint had held it.
    for (int i = 0; i < 2; ++i)
        if (Actor* actor = joint.GetActor(i)) actor->WakeUp();
    m_PendingBreaks.erase(std::remove_if(m_PendingBreaks.begin(), m_PendingBreaks.end(),
                                         [&](const std::pair<Joint*, float>& b) { return b.first == &joint; }),
                          m_PendingBreaks.end());
    std::unique_ptr<Joint> keep = std::move(*it);
    m_Joints.erase(it);
}

Cloth* Scene::CreateCloth(const ClothDesc& desc) {
    if (!desc.IsValid()) {
        PHYSICS_KIT_ERROR("Physics kit: invalid cloth descriptor");
        return nullptr;
    }
    m_Cloths.push_back(std::make_unique<Cloth>(*this, desc));
    return m_Cloths.back().get();
}

void Scene::ReleaseCloth(Cloth& cloth) {
    auto it = std::find_if(m_Cloths.begin(), m_Cloths.end(), [&](const std::unique_ptr<Cloth>& c) { return c.get() == &cloth; });
    if (it != m_Cloths.end()) m_Cloths.erase(it);
}

void Scene::StepOnce(float dt, float fraction) {
    int iterations = 1;
    for (const std::unique_ptr<Actor>& actor : m_Actors) {
        actor->PrepareStep(dt, fraction);
        iterations = std::max(iterations, actor->GetSolverIterationCount());
    }
    for (const std::unique_ptr<Cloth>& cloth : m_Cloths) cloth->PrepareStep(dt);
    for (const std::unique_ptr<Actor>& actor : m_Actors) actor->ApplyPushes(dt);
    // After the pushes: the joints' springs take the step's end, which they move towards.
    for (const std::unique_ptr<Joint>& joint : m_Joints) joint->PrepareStep(dt);
    btContactSolverInfo& info = m_World->world.getSolverInfo();
    info.m_numIterations = std::max(iterations, 4) * 2;
    // Anisotropic contacts set their own two friction directions (see ContactSolver).
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
    info.m_restitutionVelocityThreshold = -m_Sdk.GetParameter(kParamBounceThreshold);
    m_StepStart.clear();
    for (const std::unique_ptr<Actor>& actor : m_Actors) m_StepStart.push_back(FromBt(actor->GetObject()->getWorldTransform()));
    m_World->world.stepSimulation(dt, 0, dt);
    for (const std::unique_ptr<Cloth>& cloth : m_Cloths) cloth->FinishRigidContacts();
    for (const std::unique_ptr<Actor>& actor : m_Actors) actor->FinishStep(dt);
    for (const std::unique_ptr<Joint>& joint : m_Joints) {
        if (joint->GetState() != kJointSimulating) continue;
        float force = joint->CheckBreak(dt);
        if (force < 0.0f) continue;
        joint->MarkBroken();
        m_PendingBreaks.emplace_back(joint.get(), force);
    }
    for (const std::unique_ptr<Joint>& joint : m_Joints) joint->Project();
    StopOverflowedBodies();
}

// A body whose motion went past the float range (an enormous push from a script, say) carries its
// neighbours out with it through their contacts, and none of them would ever come back: each such
// body stops where the sub-step began. So does one whose own frame went past it while its centre
// of mass did not (a shape's centre set far out, turned about).
void Scene::StopOverflowedBodies() {
    using namespace ORVEX_FILE_ID;
    bool reported = false;
    for (size_t i = 0; i < m_Actors.size() && i < m_StepStart.size(); ++i) {
        btRigidBody* body = m_Actors[i]->GetBody();
        if (!body || (FiniteMotion(*body) && IsFinite(m_Actors[i]->GetGlobalPose().position))) continue;
        const btTransform start = ToBt(m_StepStart[i]);
        body->setWorldTransform(start);
        body->setInterpolationWorldTransform(start);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
        body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
        body->clearForces();
        if (body->getBroadphaseHandle()) {
            m_World->world.UpdateBounds(*body);
            m_World->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body->getBroadphaseHandle(), &m_World->dispatcher);
        }
        if (!reported) PHYSICS_KIT_ERROR("Physics kit: bodies moved past the number range; they were stopped where the step began");
        reported = true;
    }
}

void Scene::DetectAndTrack() {
    m_Tracker->UpdateContacts(m_LastDt, m_PendingContacts);
    m_Tracker->UpdateTriggers(m_PendingTriggers);
}

void Scene::Simulate(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) {
        PHYSICS_KIT_ERROR("Physics kit: the simulation step must be finite and not negative");
        return;
    }
    // Told once the step is over: whoever hears of a line may release what the step is walking.
    const HeldReports hold;
    // The reports of a step whose results were never fetched are lost.
    if (m_StepPending)
        PHYSICS_KIT_ASSERTION("Physics kit: simulate called before the last step's results were fetched");
    m_PendingContacts.clear();
    m_PendingTriggers.clear();
    m_PendingBreaks.clear();
    if (dt == 0.0f) {
        m_World->world.performDiscreteCollisionDetection();
    } else {
        // Capped while still a float: an enormous step's count does not fit the integer.
        const float wanted = std::ceil(dt / m_MaxTimeStep - 1e-4f);
        const uint32_t steps =
            wanted >= (float)m_MaxIterations ? m_MaxIterations : std::max<uint32_t>((uint32_t)wanted, 1);
        float sub = dt / (float)steps;
        for (uint32_t i = 1; i <= steps; ++i) StepOnce(sub, (float)i / (float)steps);
        m_LastDt = sub;
        for (const std::unique_ptr<Actor>& actor : m_Actors) actor->ClearForces();
        for (const std::unique_ptr<Cloth>& cloth : m_Cloths) cloth->FinishStep();
    }
    DetectAndTrack();
    m_StepPending = true;
}

void Scene::DeliverReports() {
    if (m_TriggerReport)
        for (const PendingTrigger& t : m_PendingTriggers) m_TriggerReport->OnTrigger(*t.trigger, *t.other, t.status);
    if (m_ContactReport) {
        for (PendingContact& c : m_PendingContacts) {
            c.pair.points = c.points.data();
            c.pair.pointCount = (uint32_t)c.points.size();
            m_ContactReport->OnContact(c.pair, c.events);
        }
    }
    std::vector<std::pair<Joint*, float>> breaks;
    breaks.swap(m_PendingBreaks);
    for (const auto& [joint, force] : breaks)
        if (m_JointBreakReport && m_JointBreakReport->OnJointBreak(force, *joint)) ReleaseJoint(*joint);
    m_PendingContacts.clear();
    m_PendingTriggers.clear();
}

bool Scene::FetchResults(bool) {
    if (!m_StepPending) return false;
    m_StepPending = false;
    DeliverReports();
    return true;
}

void Scene::FlushCaches() {}

}  // namespace PhysicsKit
