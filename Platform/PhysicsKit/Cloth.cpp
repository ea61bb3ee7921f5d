#include "Platform/PhysicsKit/Cloth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <BulletSoftBody/btSoftBodyHelpers.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/KitErrors.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Shape.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kMaxParticles = 0xFFFF;

// The library finds a particle's distance to a shape in a grid of cells (three voxels of 0.25
// each) that it counts in 32-bit integers, and reads outside its memory for a particle past that
// count: particles stay within half of it, so that one and a shape within the same bound never
// leave it.
constexpr float kReach = 0.5f * 2147483648.0f * 3.0f * 0.25f;

// The library's margin for a cloth of the thickness: a particle meets the shapes within it, which
// must lie within the reach.
float Margin(float thickness) { return std::clamp(thickness, 1e-3f, 0.5f * kReach); }

// False for a point that is no number.
bool WithinReach(const btVector3& v) { return std::fabs(v.x()) <= kReach && std::fabs(v.y()) <= kReach && std::fabs(v.z()) <= kReach; }

bool Unit(float value) { return std::isfinite(value) && value >= 0.0f && value <= 1.0f; }

float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c) { return 0.5f * Magnitude(Cross(b - a, c - a)); }

btMatrix3x3 CrossMatrix(const btVector3& v) { return btMatrix3x3(0, -v.z(), v.y(), v.z(), 0, -v.x(), -v.y(), v.x(), 0); }

float Reciprocal(float value) { return value > 0.0f ? 1.0f / value : 0.0f; }

// The impulse over dt that removes a relative displacement between a node of inverse mass
// nodeInverse and the point at arm of the body; none when neither can move (a pinned node against
// a body that takes no share).
btMatrix3x3 ContactImpulseMatrix(float dt, float nodeInverse, const btRigidBody& body, const btVector3& arm) {
    if (!(nodeInverse > 0.0f) && !(body.getInvMass() > 0.0f)) return btMatrix3x3(0, 0, 0, 0, 0, 0, 0, 0, 0);
    btMatrix3x3 cross = CrossMatrix(arm);
    btMatrix3x3 inverseMass = cross * body.getInvInertiaTensorWorld() * cross;
    for (int row = 0; row < 3; ++row) {
        inverseMass[row] = -inverseMass[row];
        inverseMass[row][row] += nodeInverse + body.getInvMass();
    }
    btMatrix3x3 impulse = inverseMass.inverse();
    for (int row = 0; row < 3; ++row) impulse[row] /= dt;
    return impulse;
}

// A body standing in for a touched one during the cloth's solve: in its place, moving with it, with
// its inverse mass and inertia scaled by the share of the impulse the real body is to take.
std::unique_ptr<btRigidBody> MakeStandIn(const btRigidBody& body, float share) {
    btVector3 inverseInertia = body.getInvInertiaDiagLocal() * share;
    btVector3 inertia(Reciprocal(inverseInertia.x()), Reciprocal(inverseInertia.y()), Reciprocal(inverseInertia.z()));
    auto standIn = std::make_unique<btRigidBody>(Reciprocal(body.getInvMass() * share), nullptr, nullptr, inertia);
    standIn->setCenterOfMassTransform(body.getCenterOfMassTransform());
    standIn->updateInertiaTensor();
    standIn->setLinearFactor(body.getLinearFactor());
    standIn->setAngularFactor(body.getAngularFactor());
    standIn->setLinearVelocity(body.getLinearVelocity());
    standIn->setAngularVelocity(body.getAngularVelocity());
    return standIn;
}

// Whether every edge is shared by exactly two triangles: only then has the cloth a volume for
// pressure to act on (an open sheet has none, and the library would divide by it).
bool IsClosed(const std::vector<uint32_t>& triangles) {
    if (triangles.empty()) return false;
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            uint32_t a = triangles[t + e], b = triangles[t + (e + 1) % 3];
            edges.emplace_back(std::min(a, b), std::max(a, b));
        }
    std::sort(edges.begin(), edges.end());
    for (size_t i = 0; i < edges.size();) {
        size_t j = i;
        while (j < edges.size() && edges[j] == edges[i]) ++j;
        if (j - i != 2) return false;
        i = j;
    }
    return true;
}

template <class T>
void ReadStrided(std::vector<T>& out, const void* source, uint32_t count, uint32_t stride) {
    out.resize(source ? count : 0);
    const uint8_t* bytes = static_cast<const uint8_t*>(source);
    for (uint32_t i = 0; i < out.size(); ++i) std::memcpy(&out[i], bytes + (size_t)i * stride, sizeof(T));
}

}}  // namespace ::ORVEX_FILE_ID

bool ClothDesc::IsValid() const {
    using namespace ORVEX_FILE_ID;
    if (!clothMesh || !(density > 0.0f) || !std::isfinite(density) || !(thickness >= 0.0f) || collisionGroup >= 32) return false;
    if (!Unit(bendingStiffness) || !Unit(stretchingStiffness) || !Unit(dampingCoefficient) || !Unit(friction)) return false;
    if (!(pressure >= 0.0f) || solverIterations < 1 || !Unit(attachmentResponseCoefficient)) return false;
    if (!(collisionResponseCoefficient >= 0.0f) || !std::isfinite(collisionResponseCoefficient)) return false;
    if ((flags & kClothTearable) && !(tearFactor > 1.0f)) return false;
    return clothMesh->GetVertices().size() <= kMaxParticles;
}

Cloth::Cloth(Scene& scene, const ClothDesc& desc) : userData(desc.userData), m_Scene(scene), m_Desc(desc) {
    ++m_Desc.clothMesh->referenceCount;
    btTransform pose = ToBt(desc.globalPose);
    for (const Vector3f& v : desc.clothMesh->GetVertices()) m_Positions.push_back(FromBt(pose * ToBt(v)));
    m_Velocities.assign(m_Positions.size(), Vector3f());
    m_RestPositions = m_Positions;
    m_Triangles = desc.clothMesh->GetIndices();
    for (size_t i = 0; i < m_Positions.size(); ++i) m_Parents.push_back((uint16_t)i);
    m_Sleeping = desc.wakeUpCounter <= 0.0f;
    Build();
    WriteBuffers();
}

Cloth::~Cloth() {
    Remove();
    --m_Desc.clothMesh->referenceCount;
}

void Cloth::Remove() {
    if (m_Body && m_InWorld) m_Scene.GetWorld().world.removeSoftBody(m_Body.get());
    m_InWorld = false;
}

void Cloth::Build() {
    using namespace ORVEX_FILE_ID;
    Remove();
    m_Body.reset();
    SceneWorld& world = m_Scene.GetWorld();
    // Made at rest, so that its links and bends keep the cooked lengths however stretched the cloth
    // is now (the library takes each one's rest length from where its particles lie).
    std::vector<btScalar> xyz;
    for (const Vector3f& p : m_RestPositions) xyz.insert(xyz.end(), {p.x, p.y, p.z});
    std::vector<int> triangles(m_Triangles.begin(), m_Triangles.end());
    m_Body.reset(btSoftBodyHelpers::CreateFromTriMesh(world.world.getWorldInfo(), xyz.data(), triangles.data(),
                                                     (int)(triangles.size() / 3), false));
    btSoftBody& body = *m_Body;
    body.setUserPointer(this);
    body.setUserIndex(kObjectCloth);
    // The scene's test of which shapes the cloth may touch finds its collision group here.
    body.getCollisionShape()->setUserIndex(kObjectCloth);
    body.getCollisionShape()->setUserIndex2(m_Desc.collisionGroup);
    body.m_materials[0]->m_kLST = m_Desc.stretchingStiffness;
    if ((m_Desc.flags & kClothBending) && m_Desc.bendingStiffness > 0.0f) {
        btSoftBody::Material* bend = body.appendMaterial();
        bend->m_kLST = m_Desc.bendingStiffness;
        body.generateBendingConstraints(2, bend);
    }
    body.m_cfg.kDP = (m_Desc.flags & kClothDamping) ? m_Desc.dampingCoefficient : 0.0f;
    body.m_cfg.kDF = m_Desc.friction;
    body.m_cfg.kPR = PressureInUse() ? m_Desc.pressure : 0.0f;
    body.m_cfg.piterations = (int)m_Desc.solverIterations;
    body.m_cfg.collisions = (m_Desc.flags & kClothDisableCollision)
                                ? 0
                                : (btSoftBody::fCollision::SDF_RS | ((m_Desc.flags & kClothSelfCollision) ? btSoftBody::fCollision::VF_SS : 0));
    body.getCollisionShape()->setMargin(ORVEX_FILE_ID::Margin(m_Desc.thickness));
    float area = 0.0f;
    for (size_t t = 0; t < m_Triangles.size(); t += 3)
        area += TriangleArea(m_RestPositions[m_Triangles[t]], m_RestPositions[m_Triangles[t + 1]], m_RestPositions[m_Triangles[t + 2]]);
    body.setTotalMass(std::max(area * m_Desc.density, 1e-6f), true);
    // A particle no triangle holds takes no share of the area: its inverse mass came out infinite and
    // its place no number after one step. It stays where it is.
    for (int i = 0; i < body.m_nodes.size(); ++i)
        if (!std::isfinite(body.m_nodes[i].m_im)) body.setMass(i, 0.0f);
    AttachParticles(body, false);
    // The library would take the lengths afresh at its first step, from wherever the particles are then.
    body.updateConstants();
    body.m_bUpdateRtCst = false;
    // The faces that other cloths collide with, put in one by one: the library's own tree merges
    // neighbouring faces until one root is left, and never ended for a cloth in pieces.
    if (body.m_cfg.collisions & btSoftBody::fCollision::VF_SS) {
        for (int i = 0; i < body.m_faces.size(); ++i) {
            btSoftBody::Face& face = body.m_faces[i];
            btVector3 lo = face.m_n[0]->m_x, hi = lo;
            for (const btSoftBody::Node* node : {face.m_n[1], face.m_n[2]}) {
                lo.setMin(node->m_x);
                hi.setMax(node->m_x);
            }
            face.m_leaf = body.m_fdbvt.insert(btDbvtVolume::FromMM(lo, hi), &face);
        }
    }
    for (int i = 0; i < body.m_nodes.size() && (size_t)i < m_Positions.size(); ++i) {
        btSoftBody::Node& node = body.m_nodes[i];
        node.m_x = node.m_q = ToBt(m_Positions[i]);
        // The library moves a particle without mass on at the speed it had, for good: one pinned
        // while moving (held by a shape whose body went) would drift off what holds it.
        node.m_v = node.m_im > 0.0f ? ToBt(m_Velocities[i]) : btVector3(0, 0, 0);
    }
    body.updateNormals();
    body.updateBounds();
    AttachParticles(body, true);
    if (!m_Sleeping && !(m_Desc.flags & kClothStatic)) {
        world.world.addSoftBody(m_Body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        m_InWorld = true;
    }
}

void Cloth::AttachParticles(btSoftBody& body, bool toBodies) {
    if (!toBodies) m_Carried.clear();
    for (const Attachment& attachment : m_Attachments) {
        const Actor& actor = attachment.shape->GetActor();
        btRigidBody* rigid = actor.GetBody();
        if ((rigid != nullptr) != toBodies) continue;
        // The library's anchor scales its hold on the particle by the share the body takes: with none
        // (one way, a kinematic body, or no response) it held nothing, and the cloth fell off the body.
        // A static shape has no body to anchor to.
        const bool twoWay = rigid != nullptr && (attachment.flags & kAttachmentTwoWay) && !actor.IsKinematic() &&
                            m_Desc.attachmentResponseCoefficient > 0.0f;
        const btTransform toActor = rigid != nullptr ? ToBt(actor.GetGlobalPose()).inverse() : btTransform::getIdentity();
        for (uint32_t particle : attachment.particles) {
            if ((int)particle >= body.m_nodes.size()) continue;
            if (twoWay) {
                body.appendAnchor((int)particle, rigid, false, m_Desc.attachmentResponseCoefficient);
                continue;
            }
            body.setMass((int)particle, 0.0f);
            if (rigid) m_Carried.push_back({(int)particle, &actor, FromBt(toActor * body.m_nodes[(int)particle].m_x)});
        }
    }
}

float Cloth::RestLength(uint32_t a, uint32_t b) const { return Magnitude(m_RestPositions[b] - m_RestPositions[a]); }

bool Cloth::PressureInUse() const { return (m_Desc.flags & kClothPressure) && ORVEX_FILE_ID::IsClosed(m_Triangles); }

void Cloth::SetFlags(uint32_t flags) {
    if (flags == m_Desc.flags) return;
    m_Desc.flags = flags;
    ReadBack();
    Build();
}

void Cloth::SetThickness(float value) {
    if (!(value >= 0.0f)) return;
    m_Desc.thickness = value;
    m_Body->getCollisionShape()->setMargin(ORVEX_FILE_ID::Margin(value));
}

void Cloth::SetBendingStiffness(float value) {
    if (!ORVEX_FILE_ID::Unit(value)) return;
    m_Desc.bendingStiffness = value;
    ReadBack();
    Build();
}

void Cloth::SetStretchingStiffness(float value) {
    if (!ORVEX_FILE_ID::Unit(value)) return;
    m_Desc.stretchingStiffness = value;
    m_Body->m_materials[0]->m_kLST = value;
}

void Cloth::SetDampingCoefficient(float value) {
    if (!ORVEX_FILE_ID::Unit(value)) return;
    m_Desc.dampingCoefficient = value;
    m_Body->m_cfg.kDP = (m_Desc.flags & kClothDamping) ? value : 0.0f;
}

void Cloth::SetFriction(float value) {
    if (!ORVEX_FILE_ID::Unit(value)) return;
    m_Desc.friction = value;
    m_Body->m_cfg.kDF = value;
}

void Cloth::SetPressure(float value) {
    if (!(value >= 0.0f)) return;
    m_Desc.pressure = value;
    m_Body->m_cfg.kPR = PressureInUse() ? value : 0.0f;
}

void Cloth::SetTearFactor(float value) {
    if (value > 1.0f) m_Desc.tearFactor = value;
}

void Cloth::SetAttachmentTearFactor(float value) {
    if (value > 1.0f) m_Desc.attachmentTearFactor = value;
}

void Cloth::SetCollisionResponseCoefficient(float value) {
    if (value >= 0.0f && std::isfinite(value)) m_Desc.collisionResponseCoefficient = value;
}

void Cloth::SetAttachmentResponseCoefficient(float value) {
    if (!ORVEX_FILE_ID::Unit(value) || value == m_Desc.attachmentResponseCoefficient) return;
    m_Desc.attachmentResponseCoefficient = value;
    ReadBack();
    Build();
}

void Cloth::AttachToShape(const Shape& shape, uint32_t attachmentFlags) {
    ReadBack();
    Attachment attachment{&shape, attachmentFlags, {}};
    btSphereShape probe(ORVEX_FILE_ID::Margin(m_Desc.thickness));
    btTransform shapePose = ShapeWorldTransform(shape);
    for (uint32_t i = 0; i < m_Positions.size(); ++i) {
        btTransform at(btQuaternion::getIdentity(), ToBt(m_Positions[i]));
        if (GeometriesOverlap(m_Scene.GetWorld(), &probe, at, shape.GetGeometry(), shapePose)) attachment.particles.push_back(i);
    }
    if (attachment.particles.empty()) return;
    m_Attachments.push_back(std::move(attachment));
    Build();
}

bool Cloth::IsAttachedTo(const Shape& shape) const {
    return std::any_of(m_Attachments.begin(), m_Attachments.end(), [&](const Attachment& a) { return a.shape == &shape; });
}

void Cloth::ForgetShape(const Shape& shape) {
    auto it = std::remove_if(m_Attachments.begin(), m_Attachments.end(), [&](const Attachment& a) { return a.shape == &shape; });
    if (it == m_Attachments.end()) return;
    m_Attachments.erase(it, m_Attachments.end());
    ReadBack();
    Build();
}

void Cloth::WakeUp(float) {
    if (!m_Sleeping) return;
    m_Sleeping = false;
    Build();
}

void Cloth::PutToSleep() {
    if (m_Sleeping) return;
    ReadBack();
    for (Vector3f& v : m_Velocities) v = Vector3f();
    m_Sleeping = true;
    Remove();
}

void Cloth::SetPositions(const Vector3f* positions, uint32_t count, uint32_t stride) {
    std::vector<Vector3f> given;
    ORVEX_FILE_ID::ReadStrided(given, positions, std::min<uint32_t>(count, (uint32_t)m_Positions.size()), stride);
    for (size_t i = 0; i < given.size(); ++i) {
        m_Positions[i] = m_RestPositions[i] = given[i];
        m_Velocities[i] = Vector3f();
        if (m_Body && (int)i < m_Body->m_nodes.size()) {
            btSoftBody::Node& node = m_Body->m_nodes[(int)i];
            node.m_x = node.m_q = ToBt(given[i]);
            node.m_v = btVector3(0, 0, 0);
        }
    }
    if (m_Body) m_Body->updateConstants();
    WriteBuffers();
}

void Cloth::SetConstrainPositions(const Vector3f* positions, uint32_t count, uint32_t stride) {
    ORVEX_FILE_ID::ReadStrided(m_ConstrainPositions, positions, count, stride);
}

void Cloth::SetConstrainNormals(const Vector3f* normals, uint32_t count, uint32_t stride) {
    ORVEX_FILE_ID::ReadStrided(m_ConstrainNormals, normals, count, stride);
}

void Cloth::SetConstrainCoefficients(const ClothConstrainCoefficients* coefficients, uint32_t count, uint32_t stride) {
    ORVEX_FILE_ID::ReadStrided(m_Coefficients, coefficients, count, stride);
}

void Cloth::ApplyConstraints() {
    size_t count = std::min({m_ConstrainPositions.size(), m_Coefficients.size(), m_Positions.size()});
    for (size_t i = 0; i < count; ++i) {
        const Vector3f& anchor = m_ConstrainPositions[i];
        Vector3f offset = m_Positions[i] - anchor;
        float limit = std::max(m_Coefficients[i].maxDistance, 0.0f);
        float distance = Magnitude(offset);
        if (!(distance > limit)) continue;
        m_Positions[i] = anchor + (limit > 0.0f ? offset * (limit / distance) : Vector3f());
        // Motion further out is taken away; a pinned particle stops.
        Vector3f outward = limit > 0.0f ? offset / distance : Vector3f();
        float along = Dot(m_Velocities[i], outward);
        m_Velocities[i] = limit > 0.0f ? m_Velocities[i] - outward * std::max(along, 0.0f) : Vector3f();
        if (m_Body && (int)i < m_Body->m_nodes.size()) {
            btSoftBody::Node& node = m_Body->m_nodes[(int)i];
            node.m_x = ToBt(m_Positions[i]);
            node.m_v = ToBt(m_Velocities[i]);
        }
    }
}

Vector3f Cloth::GetPosition(uint32_t particle) const { return particle < m_Positions.size() ? m_Positions[particle] : Vector3f(); }

void Cloth::ReadBack() {
    if (!m_Body || !m_InWorld) return;
    for (int i = 0; i < m_Body->m_nodes.size() && (size_t)i < m_Positions.size(); ++i) {
        m_Positions[i] = FromBt(m_Body->m_nodes[i].m_x);
        m_Velocities[i] = FromBt(m_Body->m_nodes[i].m_v);
    }
}

// A particle that leaves the number range or the library's reach (an enormous thickness pushes it
// out of every shape by that much) would carry the whole cloth off: the cloth stops where the step
// began. One that began beyond the reach is left to itself.
void Cloth::KeepWithinReach(float dt) {
    using namespace ORVEX_FILE_ID;
    bool left = false;
    for (int i = 0; i < m_Body->m_nodes.size() && (size_t)i < m_Positions.size() && !left; ++i) {
        if (!WithinReach(ToBt(m_Positions[(size_t)i]))) continue;
        const btSoftBody::Node& node = m_Body->m_nodes[i];
        left = !IsFinite(FromBt(node.m_v)) || !WithinReach(node.m_x + node.m_v * dt);
    }
    if (!left) return;
    for (int i = 0; i < m_Body->m_nodes.size() && (size_t)i < m_Positions.size(); ++i) {
        btSoftBody::Node& node = m_Body->m_nodes[i];
        node.m_x = node.m_q = ToBt(m_Positions[(size_t)i]);
        node.m_v = node.m_f = btVector3(0, 0, 0);
        m_Velocities[(size_t)i] = Vector3f();
    }
    m_Body->updateNormals();
    m_Body->updateBounds();
    PHYSICS_KIT_ERROR("Physics kit: cloth particles moved past the number range; the cloth was stopped where the step began");
}

void Cloth::PrepareStep(float dt) {
    if (!m_InWorld) return;
    KeepWithinReach(dt);
    for (const CarriedParticle& carried : m_Carried) {
        btSoftBody::Node& node = m_Body->m_nodes[carried.node];
        node.m_x = node.m_q = ToBt(carried.actor->GetGlobalPose()) * ToBt(carried.local);
        node.m_v.setZero();
    }
    // Gravity comes from the scene for every soft body, so a cloth without it cancels it.
    btVector3 acceleration = ToBt(m_Desc.externalAcceleration);
    if (!(m_Desc.flags & kClothGravity)) acceleration -= ToBt(m_Scene.GetGravity());
    if (acceleration.isZero()) return;
    for (int i = 0; i < m_Body->m_nodes.size(); ++i) {
        float inverseMass = m_Body->m_nodes[i].m_im;
        if (inverseMass > 0.0f) m_Body->addForce(acceleration / inverseMass, i);
    }
}

void Cloth::PrepareRigidContacts() {
    using namespace ORVEX_FILE_ID;
    m_StandIns.clear();
    if (!m_InWorld) return;
    btSoftBody& body = *m_Body;
    // The library's solve hands every touched body the full impulse: each dynamic body meets the
    // cloth through a stand-in that takes only the coefficient's share, none without two-way
    // collision, and the cloth meets it as that much heavier.
    const float share = (m_Desc.flags & kClothTwoWayCollision) ? m_Desc.collisionResponseCoefficient : 0.0f;
    for (int i = 0; i < body.m_rcontacts.size(); ++i) {
        btSoftBody::RContact& contact = body.m_rcontacts[i];
        btRigidBody* rigid = btRigidBody::upcast(const_cast<btCollisionObject*>(contact.m_cti.m_colObj));
        if (!rigid || rigid->getInvMass() == 0.0f) continue;
        auto it = std::find_if(m_StandIns.begin(), m_StandIns.end(), [&](const ContactStandIn& s) { return s.body == rigid; });
        if (it == m_StandIns.end()) {
            m_StandIns.push_back({rigid, MakeStandIn(*rigid, share), FromBt(rigid->getLinearVelocity()), FromBt(rigid->getAngularVelocity())});
            it = m_StandIns.end() - 1;
        }
        contact.m_cti.m_colObj = it->standIn.get();
        contact.m_c0 = ContactImpulseMatrix(body.m_sst.sdt, contact.m_node->m_im, *it->standIn, contact.m_c1);
    }
}

void Cloth::FinishRigidContacts() {
    if (m_StandIns.empty()) return;
    for (int i = 0; i < m_Body->m_rcontacts.size(); ++i) {
        btSoftBody::sCti& cti = m_Body->m_rcontacts[i].m_cti;
        auto it = std::find_if(m_StandIns.begin(), m_StandIns.end(), [&](const ContactStandIn& s) { return s.standIn.get() == cti.m_colObj; });
        if (it != m_StandIns.end()) cti.m_colObj = it->body;
    }
    // Each body takes the change its stand-in took.
    for (const ContactStandIn& s : m_StandIns) {
        s.body->setLinearVelocity(s.body->getLinearVelocity() + s.standIn->getLinearVelocity() - ToBt(s.linear));
        s.body->setAngularVelocity(s.body->getAngularVelocity() + s.standIn->getAngularVelocity() - ToBt(s.angular));
    }
    m_StandIns.clear();
}

// Splits the first particle whose edge stretched past the tear factor: the triangles on one side of
// the edge get a copy of it, which opens a cut along the edge.
bool Cloth::TearOnce() {
    uint32_t capacity = std::min<uint32_t>(ORVEX_FILE_ID::kMaxParticles, m_Desc.meshData.positions ? m_Desc.meshData.maxVertices : ORVEX_FILE_ID::kMaxParticles);
    if (m_Positions.size() >= capacity) return false;
    for (size_t t = 0; t < m_Triangles.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            uint32_t a = m_Triangles[t + e], b = m_Triangles[t + (e + 1) % 3];
            Vector3f edge = m_Positions[b] - m_Positions[a];
            if (!(Magnitude(edge) > RestLength(a, b) * m_Desc.tearFactor)) continue;
            Vector3f normal = Cross(m_Positions[m_Triangles[t + 1]] - m_Positions[m_Triangles[t]],
                                    m_Positions[m_Triangles[t + 2]] - m_Positions[m_Triangles[t]]);
            Vector3f across = Cross(edge, normal);
            std::vector<size_t> moved;
            size_t kept = 0;
            for (size_t u = 0; u < m_Triangles.size(); u += 3) {
                int corner = m_Triangles[u] == a ? 0 : m_Triangles[u + 1] == a ? 1 : m_Triangles[u + 2] == a ? 2 : -1;
                if (corner < 0) continue;
                Vector3f centre = (m_Positions[m_Triangles[u]] + m_Positions[m_Triangles[u + 1]] + m_Positions[m_Triangles[u + 2]]) / 3.0f;
                if (Dot(centre - m_Positions[a], across) > 0.0f)
                    moved.push_back(u + (size_t)corner);
                else
                    ++kept;
            }
            if (moved.empty() || kept == 0) continue;
            uint32_t copy = (uint32_t)m_Positions.size();
            m_Positions.push_back(m_Positions[a]);
            m_RestPositions.push_back(m_RestPositions[a]);
            m_Velocities.push_back(m_Velocities[a]);
            m_Parents.push_back((uint16_t)a);
            for (size_t index : moved) m_Triangles[index] = copy;
            return true;
        }
    }
    return false;
}

// Tearable attachments let go of each particle whose edges stretched past the attachment tear factor.
bool Cloth::TearAttachments() {
    if (std::none_of(m_Attachments.begin(), m_Attachments.end(), [](const Attachment& a) { return (a.flags & kAttachmentTearable) != 0; }))
        return false;
    std::vector<bool> overstretched(m_Positions.size(), false);
    bool any = false;
    for (size_t t = 0; t < m_Triangles.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            uint32_t a = m_Triangles[t + e], b = m_Triangles[t + (e + 1) % 3];
            if (!(Magnitude(m_Positions[b] - m_Positions[a]) > RestLength(a, b) * m_Desc.attachmentTearFactor)) continue;
            overstretched[a] = true;
            overstretched[b] = true;
            any = true;
        }
    }
    if (!any) return false;
    bool released = false;
    for (Attachment& attachment : m_Attachments) {
        if (!(attachment.flags & kAttachmentTearable)) continue;
        size_t before = attachment.particles.size();
        attachment.particles.erase(std::remove_if(attachment.particles.begin(), attachment.particles.end(),
                                                  [&](uint32_t p) { return p < overstretched.size() && overstretched[p]; }),
                                   attachment.particles.end());
        released |= attachment.particles.size() != before;
    }
    return released;
}

void Cloth::FinishStep() {
    if (!m_InWorld) return;
    KeepWithinReach(0.0f);
    ReadBack();
    ApplyConstraints();
    bool rebuild = TearAttachments();
    if ((m_Desc.flags & kClothTearable) && TearOnce()) rebuild = true;
    if (rebuild) Build();
    WriteBuffers();
}

void Cloth::WriteBuffers() const {
    const ClothReceiveBuffers& out = m_Desc.meshData;
    uint32_t vertices = (uint32_t)std::min<size_t>(m_Positions.size(), out.maxVertices);
    if (out.positions)
        for (uint32_t i = 0; i < vertices; ++i) out.positions[i] = m_Positions[i];
    if (out.normals && m_Body) {
        for (uint32_t i = 0; i < vertices; ++i)
            out.normals[i] = (int)i < m_Body->m_nodes.size() ? FromBt(m_Body->m_nodes[i].m_n) : Vector3f(0, 1, 0);
    }
    if (out.vertexCount) *out.vertexCount = vertices;
    uint32_t indices = (uint32_t)std::min<size_t>(m_Triangles.size(), out.maxIndices / 3 * 3);
    if (out.indices)
        for (uint32_t i = 0; i < indices; ++i) out.indices[i] = (uint16_t)m_Triangles[i];
    if (out.indexCount) *out.indexCount = indices;
    uint32_t parents = (uint32_t)std::min<size_t>(m_Parents.size(), out.maxParentIndices);
    if (out.parentIndices)
        for (uint32_t i = 0; i < parents; ++i) out.parentIndices[i] = m_Parents[i];
    if (out.parentIndexCount) *out.parentIndexCount = parents;
}

}  // namespace PhysicsKit
