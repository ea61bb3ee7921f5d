// The project-wide settings of 2-D physics: gravity, the default material, the solver's iteration
// counts and tuning, three behaviour switches and the layer collision matrix. Loading them
// pushes gravity into the world and the tuning into the solvers' tuning block.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"

class PhysicsMaterial2D;

class Physics2DSettings final : public GlobalGameManager {
public:
    static constexpr int kLayerCount = 32;

    explicit Physics2DSettings(MemoryLabel label);

    void Reset() override;
    void CheckConsistency() override;
    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassPhysics2DSettings; }

    static void RegisterClass();
    static void PostInitializeClass();
    static void CleanupClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Physics2DSettings)

    // Writes the solvers' tuning block from the settings.
    void UpdateTuning() const;
    // Sets the world's gravity; a non-zero gravity wakes every dynamic body that feels it.
    void ApplyGravity() const;
    // True when the two layers ignore each other; logs and answers false for layers outside 0..31.
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    const Vector2f& GetGravity() const { return m_Gravity; }
    void SetGravity(const Vector2f& gravity) { m_Gravity = gravity; }
    PhysicsMaterial2D* GetDefaultMaterial() const;
    void SetDefaultMaterial(PhysicsMaterial2D* material);
    int GetVelocityIterations() const { return m_VelocityIterations; }
    int GetPositionIterations() const { return m_PositionIterations; }
    bool GetRaycastsHitTriggers() const { return m_RaycastsHitTriggers; }
    void SetRaycastsHitTriggers(bool hit) { m_RaycastsHitTriggers = hit; }
    bool GetRaycastsStartInColliders() const { return m_RaycastsStartInColliders; }
    void SetRaycastsStartInColliders(bool start) { m_RaycastsStartInColliders = start; }
    bool GetChangeStopsCallbacks() const { return m_ChangeStopsCallbacks; }
    void SetChangeStopsCallbacks(bool stops) { m_ChangeStopsCallbacks = stops; }
    uint32_t GetLayerCollisionMask(int layer) const { return m_LayerCollisionMatrix[size_t(layer)]; }
    void SetLayerCollisionMask(int layer, uint32_t mask) { m_LayerCollisionMatrix[size_t(layer)] = mask; }
    size_t GetLayerRowCount() const { return m_LayerCollisionMatrix.size(); }
    void SetMaxRotationSpeed(float degrees) { m_MaxRotationSpeed = degrees; }
    void SetMaxAngularCorrection(float degrees) { m_MaxAngularCorrection = degrees; }

private:
    // Rows that exist keep their value, missing ones collide with everything, extra ones go.
    void KeepLayerRows();

    Vector2f m_Gravity;
    PPtr<PhysicsMaterial2D> m_DefaultMaterial;
    int m_VelocityIterations = 8;
    int m_PositionIterations = 3;
    float m_VelocityThreshold = 1.0f;
    float m_MaxLinearCorrection = 0.2f;
    float m_MaxAngularCorrection = 8.0f;
    float m_MaxTranslationSpeed = 100.0f;
    float m_MaxRotationSpeed = 360.0f;
    float m_BaumgarteScale = 0.2f;
    float m_BaumgarteTimeOfImpactScale = 0.75f;
    float m_TimeToSleep = 0.5f;
    float m_LinearSleepTolerance = 0.01f;
    float m_AngularSleepTolerance = 2.0f;
    bool m_RaycastsHitTriggers = true;
    bool m_RaycastsStartInColliders = true;
    bool m_ChangeStopsCallbacks = false;
    std::vector<uint32_t> m_LayerCollisionMatrix;
};

// Null until settings are loaded or made.
Physics2DSettings* GetPhysics2DSettingsPtr();
