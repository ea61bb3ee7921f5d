/*
 * Builds a kit cloth from a mesh in the main scene and keeps it in step with the component's
 * settings. CreateCloth fills a descriptor, makes the cloth and attaches it to the listed
 * colliders. The setters clamp and store a value, then pass it to the cloth or, for density and
 * for switching tearing on or off, build the cloth again. Each fixed step looks for vertices added
 * by a tear, which ends the pressure until the next build.
 */
#include "Runtime/Physics/InteractiveCloth.h"

#include <cmath>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Cloth.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Physics/ClothRenderer.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/PhysicsManager.h"

// An index past the end gives null as well, so callers need only one test.
Collider* InteractiveCloth::GetAttachedCollider(size_t index) const {
    return index < m_AttachedColliders.size() ? m_AttachedColliders[index].collider.Get()
                                              : nullptr;
}

void InteractiveCloth::Reset() {
    Cloth::Reset();
    m_Friction = 0.5f;
    m_Density = 1.0f;
    m_Pressure = 0.0f;
    m_CollisionResponse = 0.0f;
    m_TearFactor = 0.0f;
    m_AttachmentTearFactor = 0.5f;
    m_AttachmentResponse = 0.2f;
    m_AttachedColliders.clear();
}

void InteractiveCloth::SetFriction(float value) {
    // The cloth is used without a null test here and in the setters below, so SetChanged has to
    // give false when there is no cloth.
    if (SetChanged(m_Friction, ClampParameter(value, 0.0f, true, 1.0f))) m_Cloth->SetFriction(m_Friction);
}

void InteractiveCloth::SetDensity(float value) {
    // A new density needs a new cloth. Comparing with the cloth's own density avoids a rebuild
    // when FinishLoad passes in a value the cloth already has.
    if (SetChanged(m_Density, ClampParameter(value, 0.0f, false, INFINITY)) && m_Cloth->GetDensity() != m_Density)
        CreateCloth();
}

void InteractiveCloth::ApplyPressure() {
    // A pressure set on a torn cloth is stored but stays off; CreateCloth clears m_Torn, so it
    // takes effect with the next build.
    const bool on = m_Pressure > 0.0f && !m_Torn;
    if (on) m_Cloth->SetPressure(m_Pressure);
    SetKitFlag(PhysicsKit::kClothPressure, on);
}

void InteractiveCloth::SetPressure(float value) {
    if (SetChanged(m_Pressure, ClampParameter(value, 0.0f, true, INFINITY))) ApplyPressure();
}

void InteractiveCloth::SetCollisionResponse(float value) {
    if (!SetChanged(m_CollisionResponse, ClampParameter(value, 0.0f, true, INFINITY))) return;
    // Zero is not sent as a coefficient: it switches two-way collision off through the flag below.
    if (m_CollisionResponse > 0.0f) m_Cloth->SetCollisionResponseCoefficient(m_CollisionResponse);
    SetKitFlag(PhysicsKit::kClothTwoWayCollision, m_CollisionResponse > 0.0f);
}

void InteractiveCloth::SetTearFactor(float value) {
    if (!SetChanged(m_TearFactor, ClampParameter(value, 0.0f, true, INFINITY))) return;
    const bool tearable = (m_Cloth->GetFlags() & PhysicsKit::kClothTearable) != 0;
    // Whether a cloth can tear is settled when it is built, so crossing zero builds it again:
    // going from 0 to 0.5 rebuilds, while going from 0.5 to 0.8 only sends 1.8 to the kit.
    if (tearable != (m_TearFactor > 0.0f))
        CreateCloth();
    else if (m_TearFactor > 0.0f)
        m_Cloth->SetTearFactor(m_TearFactor + 1.0f);
}

void InteractiveCloth::SetAttachmentTearFactor(float value) {
    // The kit's factor is the stored one plus one, so 0.5 is sent as 1.5. Zero is stored without
    // being sent.
    if (SetChanged(m_AttachmentTearFactor, ClampParameter(value, 0.0f, true, INFINITY)) && m_AttachmentTearFactor > 0.0f)
        m_Cloth->SetAttachmentTearFactor(m_AttachmentTearFactor + 1.0f);
}

void InteractiveCloth::SetAttachmentResponse(float value) {
    if (SetChanged(m_AttachmentResponse, ClampParameter(value, 0.0f, true, 1.0f)))
        m_Cloth->SetAttachmentResponseCoefficient(m_AttachmentResponse);
}

void InteractiveCloth::CreateCloth() {
    ReleaseCloth();
    // Noted before the checks, so that FinishLoad does not try the same mesh again after a failed
    // build; only another mesh makes it call CreateCloth directly.
    m_BuiltFromMesh = m_Mesh.GetInstanceID();
    Mesh* mesh = m_Mesh.Get();
    PhysicsKit::Scene* scene = GetMainScene();
    // The cloth lives in its object's world space: a damaged file can leave the component without one.
    if (mesh == nullptr || scene == nullptr || GetGameObjectPtr() == nullptr) return;
    m_Torn = false;
    const bool tearable = m_TearFactor > 0.0f;
    // Building the mesh may warn, and a script told of the line may destroy this cloth.
    const ObjectDestroyWatch self(*this);
    if (!PrepareClothMesh(*mesh, true, false, tearable ? 2 : 1) || self.Gone()) return;
    PhysicsKit::ClothDesc desc;
    if (!FillClothDesc(desc, tearable)) return;
    desc.density = m_Density;
    desc.pressure = m_Pressure;
    desc.friction = m_Friction;
    if (tearable) desc.tearFactor = m_TearFactor + 1.0f;
    desc.collisionResponseCoefficient = m_CollisionResponse;
    desc.attachmentTearFactor = m_AttachmentTearFactor + 1.0f;
    desc.attachmentResponseCoefficient = m_AttachmentResponse;
    if (m_Pressure > 0.0f) desc.flags |= PhysicsKit::kClothPressure;
    if (m_CollisionResponse > 0.0f) desc.flags |= PhysicsKit::kClothTwoWayCollision;
    if (tearable) desc.flags |= PhysicsKit::kClothTearable;
    // Kept once made: a refusal logs, and a script told of the line may destroy this cloth.
    PhysicsKit::Cloth* cloth = scene->CreateCloth(desc);
    // This object may already be gone here, so only locals are used. No cloth took over the mesh
    // prepared for the descriptor, so it is released.
    if (cloth == nullptr) {
        if (PhysicsKit::Sdk* sdk = GetPhysicsSDK()) sdk->ReleaseClothMesh(*desc.clothMesh);
        return;
    }
    m_Cloth = cloth;
    // The size is read again on each pass because a script run while a shape is made may change
    // the list.
    for (size_t i = 0; i < m_AttachedColliders.size(); ++i) {
        Collider* collider = GetAttachedCollider(i);
        if (collider == nullptr) continue;
        // A shape that fails logs, and a script told of the line may destroy the collider.
        const ObjectDestroyWatch watched(*collider);
        collider->CreateShapeIfActive();
        // Tested before the collider, since going on would use this object's members.
        if (self.Gone()) return;
        if (watched.Gone() || collider->GetShape() == nullptr) continue;
        AttachTo(*collider);
        m_Changed = true;
    }
    PauseWhileCounted();
}

void InteractiveCloth::AttachTo(Collider& collider) {
    PhysicsKit::Shape* shape = collider.GetShape();
    if (m_Cloth == nullptr || shape == nullptr) return;
    // Ends once the cloth holds the shape. If entries 0 and 2 name the same collider and entry 0
    // attaches, its flags count and entry 2 is never reached.
    for (size_t i = 0; i < m_AttachedColliders.size() && !m_Cloth->IsAttachedTo(*shape); ++i) {
        if (GetAttachedCollider(i) != &collider) continue;
        const ClothAttachment& attachment = m_AttachedColliders[i];
        m_Cloth->AttachToShape(*shape, (attachment.twoWayInteraction ? PhysicsKit::kAttachmentTwoWay : 0u) |
                                           (attachment.tearable ? PhysicsKit::kAttachmentTearable : 0u));
    }
}

void InteractiveCloth::AttachClothsTo(Collider& collider) {
    PhysicsKit::Scene* scene = GetMainScene();
    PhysicsKit::Shape* shape = collider.GetShape();
    // A shape whose actor belongs to another scene is left alone, since these cloths live in the
    // main one.
    if (scene == nullptr || shape == nullptr || &shape->GetActor().GetScene() != scene) return;
    for (const std::unique_ptr<PhysicsKit::Cloth>& kitCloth : scene->GetCloths()) {
        // The user data is read back as a Cloth pointer, so it has to be stored as exactly that
        // type. The class test then skips cloths of other kinds.
        auto* component = static_cast<Cloth*>(kitCloth->userData);
        if (component != nullptr && component->IsDerivedFrom(kClassInteractiveCloth))
            static_cast<InteractiveCloth*>(component)->AttachTo(collider);
    }
}

void InteractiveCloth::DetectTear() {
    // Tearing adds vertices: with 100 known and 103 in the kit, the cloth has torn. Equal counts
    // leave m_Torn as it was, so an earlier tear is not forgotten.
    if (m_Cloth == nullptr || m_KitVertexCount <= m_KnownVertexCount) return;
    m_Torn = true;
    SetKitFlag(PhysicsKit::kClothPressure, false);
}

void InteractiveCloth::FixedUpdate() {
    Cloth::FixedUpdate();
    DetectTear();
    if (m_Cloth == nullptr) return;
    if (auto* renderer = static_cast<ClothRenderer*>(GetGameObject().QueryComponentDerived(kClassClothRenderer)))
        renderer->ClothStepped();
}

void InteractiveCloth::SyncTornVertices() {
    // Done before the base call because the test needs the old known count; once that is level
    // with the kit's, the tear no longer shows.
    DetectTear();
    Cloth::SyncTornVertices();
}

void InteractiveCloth::PauseCloth() {
    // A sleeping cloth is left as it is, without the static and no-collision flags.
    if (m_Cloth == nullptr || m_Cloth->IsSleeping()) return;
    Cloth::PauseCloth();
    SetKitFlag(PhysicsKit::kClothStatic | PhysicsKit::kClothDisableCollision, true);
}

void InteractiveCloth::ResumeCloth() {
    if (!m_Paused) return;
    Cloth::ResumeCloth();
    SetKitFlag(PhysicsKit::kClothStatic | PhysicsKit::kClothDisableCollision, false);
}

void InteractiveCloth::FinishLoad(int awakeMode) {
    // Building may log, and a script told of the line may destroy this cloth.
    const ObjectDestroyWatch self(*this);
    // Only a change of mesh forces a build here. Other loaded settings go through the setters
    // below, which also clamp them.
    if (m_Mesh.GetInstanceID() != m_BuiltFromMesh) CreateCloth();
    if (self.Gone()) return;
    if (m_Cloth != nullptr) {
        SetFriction(m_Friction);
        SetPressure(m_Pressure);
        SetCollisionResponse(m_CollisionResponse);
        SetAttachmentTearFactor(m_AttachmentTearFactor);
        SetAttachmentResponse(m_AttachmentResponse);
        // Tear factor and density come last because they may build the cloth again, and a new
        // cloth takes its settings from the descriptor.
        SetTearFactor(m_TearFactor);
        SetDensity(m_Density);
    }
    Cloth::FinishLoad(awakeMode);
}

void InteractiveCloth::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassCloth) == nullptr) Cloth::RegisterClass();
    Object::RegisterClass(kClassInteractiveCloth, kClassCloth, "InteractiveCloth", sizeof(InteractiveCloth),
                          &ProduceObject<InteractiveCloth>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(InteractiveCloth, kClassInteractiveCloth, &InteractiveCloth::RegisterClass, nullptr,
                               nullptr, nullptr)

template <class TransferFunction>
void InteractiveCloth::Transfer(TransferFunction& transfer) {
    Cloth::Transfer(transfer);
    transfer.Transfer(m_Mesh, "m_Mesh");
    transfer.Transfer(m_Friction, "m_Friction");
    transfer.Transfer(m_Density, "m_Density");
    transfer.Transfer(m_Pressure, "m_Pressure");
    transfer.Transfer(m_CollisionResponse, "m_CollisionResponse");
    transfer.Transfer(m_AttachmentTearFactor, "m_AttachmentTearFactor");
    transfer.Transfer(m_AttachmentResponse, "m_AttachmentResponse");
    transfer.Transfer(m_TearFactor, "m_TearFactor");
    transfer.Transfer(m_AttachedColliders, "m_AttachedColliders");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(InteractiveCloth)
