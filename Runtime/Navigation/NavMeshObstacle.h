// A component that keeps agents away from an object: a cylinder the crowd steers around, or,
// with m_Carve, a box the carving service cuts out of the tiles it overlaps.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Behaviour.h"

// What the carving service cuts: a box centred on the transform's origin.
struct CarveShape {
    // Carries the object's position, rotation and scale; halfExtents is measured before it is
    // applied.
    Matrix4x4f localToWorld;
    Vector3f halfExtents;
};

class NavMeshObstacle final : public Behaviour {
public:
    // Bits of m_ChangeFlags. Their values differ from the transform message's, where rescaling is
    // 8 and not 4, so OnTransformChanged must translate and never copy them.
    enum ChangeFlags : uint8_t { kMoved = 1, kRotated = 2, kRescaled = 4, kForceRefresh = 8 };

    explicit NavMeshObstacle(MemoryLabel label);
    ~NavMeshObstacle() override;

    int GetClassID() const override { return kClassNavMeshObstacle; }
    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void ResetWithAuthoredDefaults() override;
    uint32_t GetSupportedMessages() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    void SetRadius(float radius);
    void SetHeight(float height);
    void SetMoveThreshold(float threshold) { m_MoveThreshold = threshold; }
    // Stores the wish alone; the role changes when UpdateCarvingRole next runs, as it does from
    // AddToManager and FinishLoad.
    void SetCarve(bool carve) { m_Carve = carve; }
    float GetRadius() const { return m_Radius; }
    float GetHeight() const { return m_Height; }
    bool GetCarve() const { return m_Carve; }
    const Vector3f& GetVelocity() const { return m_Velocity; }
    // x = z = scaled radius, y = scaled height.
    Vector3f ScaledExtents();
    CarveShape GetCarveShape();

    void AddToCrowd();
    void RemoveFromCrowd();
    void ReaddToCrowd();
    void UpdateCarvingRole();
    // Leaves the flags as they are. After a true answer RefreshCarveState has to follow, or a
    // forced refresh is asked for again at the next check.
    bool NeedsCarveUpdate();
    void RefreshCarveState();

    void OnTransformChanged(int flags);
    void OnVelocityChanged(const Vector3f& velocity);

    uint8_t GetChangeFlags() const { return m_ChangeFlags; }
    int GetCrowdHandle() const { return m_CrowdHandle; }
    int GetRegistryIndex() const { return m_RegistryIndex; }
    void SetRegistryIndex(int index) { m_RegistryIndex = index; }
    int GetCarvingHandle() const { return m_CarvingHandle; }
    void SetCarvingHandle(int handle) { m_CarvingHandle = handle; }

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(NavMeshObstacle)

private:
    void WriteCrowdShape();

    // Set from outside through SetRegistryIndex; -1 while unregistered.
    int m_RegistryIndex = -1;
    // -1 while outside the crowd, which includes the time spent carving.
    int m_CrowdHandle = -1;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    Vector3f m_Velocity;
    float m_MoveThreshold = 0.0f;
    // Position, rotation and scale at the last RefreshCarveState, the base for NeedsCarveUpdate.
    Vector3f m_LastPosition;
    Quaternionf m_LastRotation;
    Vector3f m_LastScale;
    // Squared length of the unscaled half extents: (1, 2, 2) gives 9.
    float m_ExtentsLengthSquared = 0.0f;
    // Starts forced, so the first check asks for a cut before any last state exists.
    uint8_t m_ChangeFlags = kForceRefresh;
    int m_CarvingHandle = -1;
    bool m_Carve = false;
};
