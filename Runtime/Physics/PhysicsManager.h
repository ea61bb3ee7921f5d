// The global manager of 3-D physics: project settings, the fixed step with its pose write-back,
// interpolation between steps, the event queues and the scene queries. The kit objects it drives
// live for the whole process (InitializePhysics to CleanupPhysics).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Physics/PhysicsEvents.h"
#include "Runtime/Physics/RaycastHit.h"

namespace PhysicsKit {
class Sdk;
class Scene;
}
class Cloth;
class Collider;
class PhysicMaterial;
class Rigidbody;

// Kit objects of the process; null when the kit could not start.
PhysicsKit::Sdk* GetPhysicsSDK();
PhysicsKit::Scene* GetMainScene();
PhysicsKit::Scene* GetParkingScene();
// The cloth-scene slots the skinned cloths are spread over; a null slot holds no scene yet.
std::vector<PhysicsKit::Scene*>& GetClothScenes();
// 1 on a single-core device, else 4 per core, at most 32; the second for this device.
size_t ClothSceneSlotCount(int processors);
size_t GetClothSceneSlotCount();
// Releases every cloth of the scene through its component, which is left without a kit cloth;
// answers those components.
std::vector<Cloth*> ReleaseSceneCloths(PhysicsKit::Scene& scene);

// The module's start and end: the kit, its scenes, the module slots and the loop hooks.
void InitializePhysics();
void CleanupPhysics();
// Starts the kit's mesh cooking; when it cannot start, "Couldn't load physics " is logged and
// meshes and cloth cook to nothing until a later start succeeds.
bool StartPhysicsCooking();
// Puts the module's start into the engine's start-up list (once), so the player starts physics.
void RegisterPhysicsModule();

struct InterpolationEntry {
    Vector3f previousPosition;
    Quaternionf previousRotation;
    Rigidbody* body = nullptr;
    int skip = 1;
};

class PhysicsManager : public GlobalGameManager {
public:
    static constexpr int kDepthListCount = 64;
    static constexpr int kLayerCount = 32;

    explicit PhysicsManager(MemoryLabel label);
    ~PhysicsManager() override;

    void Reset() override;
    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassPhysicsManager; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(PhysicsManager)

    // The loop hooks.
    void FixedStep();
    void RestoreInterpolatedPoses();
    void SimulateZeroTimeScale();
    void InterpolateBodies();
    void RecreateSceneIfEmpty();
    void ProcessEvents();
    // Once per frame before rendering: the cloth scenes step on the job scheduler, one job each,
    // around the skinning of the renderers that carry cloth.
    void StepCloth();
    // The scene a new skinned cloth goes into: an empty slot's new scene, a scene without cloth,
    // else the least loaded by particle count.
    PhysicsKit::Scene* PickClothScene();
    float GetClothDeltaTime() const { return m_ClothDeltaTime; }

    const Vector3f& GetGravity() const { return m_Gravity; }
    void SetGravity(const Vector3f& gravity);
    bool GetRaycastsHitTriggers() const { return m_RaycastsHitTriggers; }
    void SetRaycastsHitTriggers(bool hit) { m_RaycastsHitTriggers = hit; }
    int GetSolverIterationCount() const { return m_SolverIterationCount; }
    uint32_t GetLayerCollisionMask(int layer) const { return m_LayerCollisionMatrix[layer]; }
    void SetLayerCollisionMask(int layer, uint32_t mask) { m_LayerCollisionMatrix[layer] = mask; }
    PhysicMaterial* GetDefaultMaterial();
    void SetDefaultMaterial(PhysicMaterial* material);
    // Applies gravity, the layer matrix and the default material to the main scene.
    void ApplySettings();

    // False while the manager writes poses: colliders then ignore their transform changes.
    bool IsTransformSyncEnabled() const { return m_TransformSyncEnabled; }
    void SetTransformSyncEnabled(bool enabled) { m_TransformSyncEnabled = enabled; }
    // False while interpolated poses are shown: rigid bodies then ignore their transform changes.
    bool IsRigidbodySyncEnabled() const { return m_RigidbodySyncEnabled; }

    // Depth lists: bodies in the main scene by hierarchy depth, written back parents first.
    void AddToDepthList(Rigidbody& body);
    void RemoveFromDepthList(Rigidbody& body);
    const std::vector<Rigidbody*>& GetDepthList(int depth) const { return m_DepthLists[depth]; }

    InterpolationEntry* AddInterpolationEntry(Rigidbody& body);
    void RemoveInterpolationEntry(InterpolationEntry* entry);

    PhysicsEventQueues& GetEventQueues() { return m_Events; }

    // Scene queries; layer masks have one bit per layer.
    bool Raycast(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t layerMask,
                 RaycastHit& hit);
    bool RaycastTest(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t layerMask);
    // One buffer, emptied by each call.
    const std::vector<RaycastHit>& RaycastAll(const Vector3f& origin, const Vector3f& direction, float maxDistance,
                                              uint32_t layerMask);
    bool CapsuleCast(const Vector3f& point0, const Vector3f& point1, float radius, const Vector3f& direction,
                     float distance, uint32_t layerMask, RaycastHit& hit);
    const std::vector<Collider*>& OverlapSphere(const Vector3f& centre, float radius, uint32_t layerMask);
    bool CheckSphere(const Vector3f& centre, float radius, uint32_t layerMask);

private:
    void WriteBackBodies();
    void WriteBackBody(Rigidbody& body);
    // Parents before their children, as the write-back goes.
    void SortInterpolationParentsFirst();
    // False when there is no SDK or the kit refuses the value.
    bool SetKitParameter(int parameter, float value);
    float GetKitParameter(int parameter) const;

    Vector3f m_Gravity;
    bool m_RaycastsHitTriggers = true;
    bool m_TransformSyncEnabled = true;
    bool m_RigidbodySyncEnabled = true;
    PPtr<PhysicMaterial> m_DefaultMaterial;
    std::vector<Collider*> m_OverlapResults;
    std::vector<RaycastHit> m_RaycastAllResults;
    PhysicsEventQueues m_Events;
    int m_SolverIterationCount = 6;
    float m_ClothDeltaTime = 0.0f;
    std::vector<std::unique_ptr<InterpolationEntry>> m_InterpolationList;
    std::vector<Rigidbody*> m_DepthLists[kDepthListCount];
    uint32_t m_LayerCollisionMatrix[kLayerCount];
};

// Null when no settings were loaded.
PhysicsManager* GetPhysicsManagerPtr();
PhysicsManager& GetPhysicsManager();
