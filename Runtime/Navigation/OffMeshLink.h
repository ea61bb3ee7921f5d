// A link between two points of the navigation mesh (a jump, a ladder, a door): either a link the
// bake wrote into a tile, which this component owns, or a run-time link between its two end
// transforms, rebuilt when marked or when an end moves out of the link's radius.
#pragma once
#include <cstdint>

#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Navigation/MeshLibrary/NavStatus.h"

class Transform;

class OffMeshLink final : public Behaviour {
public:
    explicit OffMeshLink(MemoryLabel label) : Behaviour(label) {}
    ~OffMeshLink() override;

    int GetClassID() const override { return kClassOffMeshLink; }
    void FinishLoad(int awakeMode) override;
    void Deactivate(int operation) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    void SetStart(Transform* start);
    void SetEnd(Transform* end);
    void SetNavMeshLayer(uint32_t layer) { m_NavMeshLayer = layer; }
    void SetAutoUpdatePositions(bool autoUpdate) { m_AutoUpdatePositions = autoUpdate; }
    void SetActivated(bool activated) { m_Activated = activated; }
    void SetCostOverride(float cost) { m_CostOverride = cost; }
    void SetBiDirectional(bool both) { m_BiDirectional = both; }
    void SetBakedLink(uint32_t ref) { m_DtPolyRef = ref; }

    // The manager's operations: after carving or a new mesh, the next update builds the link anew.
    void MarkForRebuild();
    void ForgetRuntimeLink() { m_RuntimeLink = 0; }
    void UpdateLink();
    NavPolyRef GetRuntimeLink() const { return m_RuntimeLink; }
    bool NeedsRebuild() const { return m_NeedsRebuild; }
    int GetRegistryIndex() const { return m_RegistryIndex; }
    void SetRegistryIndex(int index) { m_RegistryIndex = index; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(OffMeshLink)

private:
    void Register();
    void RemoveRuntimeLink(bool unregister);
    void UpdatePositions();
    void CreateRuntimeLink();
    bool EndsMoved();
    void ApplyBakedActivation();

    PPtr<Transform> m_Start;
    PPtr<Transform> m_End;
    uint32_t m_NavMeshLayer = 0;
    bool m_AutoUpdatePositions = false;
    bool m_NeedsRebuild = false;
    uint32_t m_DtPolyRef = 0;
    NavPolyRef m_RuntimeLink = 0;
    int m_RegistryIndex = -1;
    float m_CostOverride = -1.0f;
    bool m_BiDirectional = true;
    bool m_Activated = true;
};
