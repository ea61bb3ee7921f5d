/*
 * Turns the stored friction and bounce settings into a material of the main scene and keeps that
 * material in step. FinishLoad creates it on the first load and updates it on later ones, both
 * from BuildDesc. A positive m_MaterialIndex means this object has a scene material of its own;
 * index 0 is the default material, which is written here but never released.
 */
#include "Runtime/Physics/PhysicMaterial.h"

#include <algorithm>

#include "Platform/PhysicsKit/Scene.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Physics/PhysicsManager.h"

PhysicMaterial::~PhysicMaterial() { ReleaseMainThreadResources(); }

PhysicsKit::MaterialDesc PhysicMaterial::BuildDesc() const {
    PhysicsKit::MaterialDesc desc;
    desc.dynamicFriction = dynamicFriction;
    desc.staticFriction = staticFriction;
    // Only the bounce is clamped, so 1.5 becomes 1; friction values go through as stored, and the
    // scene may refuse them.
    desc.restitution = std::clamp(bounciness, 0.0f, 1.0f);
    desc.dynamicFrictionV = dynamicFriction2;
    desc.staticFrictionV = staticFriction2;
    desc.frictionCombine = frictionCombine;
    desc.restitutionCombine = bounceCombine;
    // A direction shorter than 0.1 means no anisotropy.
    const float length = Magnitude(frictionDirection2);
    // The direction is normalized: (0, 0, 2) gives (0, 0, 1), while (0.05, 0, 0) counts as none.
    // The length test also keeps the division away from zero.
    if (length < 0.1f) {
        desc.anisotropyDirection = Vector3f();
        desc.flags &= ~PhysicsKit::kMaterialAnisotropic;
    } else {
        desc.anisotropyDirection = frictionDirection2 / length;
        desc.flags |= PhysicsKit::kMaterialAnisotropic;
    }
    return desc;
}

void PhysicMaterial::FinishLoad(int awakeMode) {
    NamedObject::FinishLoad(awakeMode);
    PhysicsKit::Scene* scene = GetMainScene();
    if (scene == nullptr) return;
    const PhysicsKit::MaterialDesc desc = BuildDesc();
    bool valid;
    if (m_MaterialIndex > 0) {
        // Refused values leave the kit material as it was, which is said as on creation.
        valid = scene->LoadMaterial(m_MaterialIndex, desc);
    } else {
        m_MaterialIndex = scene->CreateMaterial(desc);
        valid = m_MaterialIndex >= 0;
        // A failed creation is stored as 0, not as the negative result, so the next load tries to
        // create again and release skips it.
        if (!valid) m_MaterialIndex = 0;
    }
    if (!valid) ErrorStringObject(std::string("Invalid physics material ") + GetName(), GetInstanceID());
    PhysicsManager* manager = GetPhysicsManagerPtr();
    // The manager's default material is also copied into index 0, besides its own entry, so edits
    // to it reach both.
    if (manager != nullptr && manager->GetDefaultMaterial() == this) ApplyToDefaultMaterial();
}

void PhysicMaterial::ApplyToDefaultMaterial() {
    if (PhysicsKit::Scene* scene = GetMainScene()) scene->LoadMaterial(0, BuildDesc());
}

bool PhysicMaterial::ReleaseMainThreadResources() {
    PhysicsKit::Scene* scene = GetMainScene();
    if (scene != nullptr && m_MaterialIndex > 0) scene->ReleaseMaterial(m_MaterialIndex);
    // Forgetting the index makes a second call harmless, such as the one from the destructor, and
    // a later FinishLoad would create a new material.
    m_MaterialIndex = -1;
    return true;
}

void PhysicMaterial::Reset() {
    NamedObject::Reset();
    dynamicFriction = staticFriction = 0.4f;
    bounciness = 0.0f;
    frictionCombine = bounceCombine = 0;
    // A zero direction is below the 0.1 threshold in BuildDesc, so a reset material has no
    // anisotropy.
    frictionDirection2 = Vector3f();
    dynamicFriction2 = staticFriction2 = 0.0f;
}

void PhysicMaterial::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassPhysicMaterial, kClassNamedObject, "PhysicMaterial", sizeof(PhysicMaterial),
                          &ProduceObject<PhysicMaterial>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(PhysicMaterial, kClassPhysicMaterial, &PhysicMaterial::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void PhysicMaterial::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    transfer.Transfer(dynamicFriction, "dynamicFriction");
    transfer.Transfer(staticFriction, "staticFriction");
    transfer.Transfer(bounciness, "bounciness");
    transfer.Transfer(frictionCombine, "frictionCombine");
    transfer.Transfer(bounceCombine, "bounceCombine");
    transfer.Transfer(frictionDirection2, "frictionDirection2");
    transfer.Transfer(dynamicFriction2, "dynamicFriction2");
    transfer.Transfer(staticFriction2, "staticFriction2");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(PhysicMaterial)
