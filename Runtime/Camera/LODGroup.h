// Levels of detail for a set of renderers: each level lists its renderers and the screen-relative
// height below which the next level takes over. Registered groups have an entry in the LOD manager.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/PPtr.h"

class Renderer;

struct LODRenderer {
    PPtr<Renderer> renderer;

    static const char* GetTypeString() { return "LODRenderer"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(renderer, "renderer");
    }
};

struct LOD {
    float screenRelativeHeight = 0.0f;
    std::vector<LODRenderer> renderers;

    static const char* GetTypeString() { return "LOD"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(screenRelativeHeight, "screenRelativeHeight");
        transfer.Transfer(renderers, "renderers");
    }
};

class LODGroup : public Component {
public:
    explicit LODGroup(MemoryLabel label) : Component(label) {}
    ~LODGroup() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void ResetWithAuthoredDefaults() override;
    int GetClassID() const override { return kClassLODGroup; }
    void Deactivate(int operation) override;

    void Register();
    void Unregister();
    // The group's manager index and the bits of the levels that list the renderer.
    void GetIndexAndMask(const Renderer& renderer, int32_t& index, uint32_t& mask) const;
    void RemoveRenderer(Renderer& renderer);
    void TransformChanged(int changes);

    // -1 = not registered, 0 = registered while disabled.
    int GetManagerIndex() const { return m_ManagerIndex; }
    // The manager moved this group's entry.
    void SetManagerIndex(int index);

    const std::vector<LOD>& GetLODs() const { return m_LODs; }
    void SetLODs(const std::vector<LOD>& lods) { m_LODs = lods; }
    void SetLocalReferencePoint(const Vector3f& point) { m_LocalReferencePoint = point; }
    void SetSize(float size) { m_Size = size; }
    void SetScreenRelativeTransitionHeight(float height) { m_ScreenRelativeTransitionHeight = height; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(LODGroup)

private:
    void FillEntry();
    void UpdateReferencePoint();

    Vector3f m_LocalReferencePoint;
    float m_Size = 1.0f;
    float m_ScreenRelativeTransitionHeight = 0.0f;
    std::vector<LOD> m_LODs;
    bool m_Enabled = true;
    int m_ManagerIndex = -1;
    std::vector<Renderer*> m_Claimed;
};
