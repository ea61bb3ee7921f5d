// The asset that gives colliders friction and bounciness: one kit material in the main scene,
// referred to by its index.
#pragma once
#include "Platform/PhysicsKit/KitTypes.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/NamedObject.h"

class PhysicMaterial : public NamedObject {
public:
    explicit PhysicMaterial(MemoryLabel label) : NamedObject(label) {}
    ~PhysicMaterial() override;

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    bool ReleaseMainThreadResources() override;
    int GetClassID() const override { return kClassPhysicMaterial; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(PhysicMaterial)

    // -1 while the material has no kit material.
    int GetMaterialIndex() const { return m_MaterialIndex; }
    // The descriptor the fields give, anisotropy included.
    PhysicsKit::MaterialDesc BuildDesc() const;
    // Loads this material's values into the scene's material 0.
    void ApplyToDefaultMaterial();
    // The scene reset: the kit material went with the old scene; recreate it in the new one.
    void ForgetKitMaterial() { m_MaterialIndex = -1; }

    float dynamicFriction = 0.4f;
    float staticFriction = 0.4f;
    float bounciness = 0.0f;
    int frictionCombine = 0;
    int bounceCombine = 0;
    Vector3f frictionDirection2;
    float dynamicFriction2 = 0.0f;
    float staticFriction2 = 0.0f;

private:
    int m_MaterialIndex = -1;
};
