// The collider that gives a terrain asset a physics shape: one height-field shape from its
// heightmap, and in play a static capsule per tree whose prefab carries a capsule collider.
#pragma once
#include <vector>

#include "Runtime/Physics/Collider.h"
#include "Runtime/Terrain/TerrainData.h"

class TerrainCollider : public Collider {
public:
    explicit TerrainCollider(MemoryLabel label) : Collider(label) {}
    ~TerrainCollider() override;

    int GetClassID() const override { return kClassTerrainCollider; }
    bool SupportsMaterial() const override { return false; }
    void CreateShape(Rigidbody* ignore) override;
    void Cleanup() override;
    // Identity rotation at the transform's position: a height field does not turn.
    void GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) override;

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(TerrainCollider)

    void SetTerrainData(TerrainData* data) { m_TerrainData = data; }
    TerrainData* GetTerrainData() const { return m_TerrainData; }
    void SetCreateTreeColliders(bool create) { m_CreateTreeColliders = create; }
    const std::vector<PhysicsKit::Shape*>& GetTreeShapes() const { return m_TreeShapes; }
    void OnTerrainChanged(int flags);

private:
    void CreateTreeColliders(TerrainData& data);
    void ReleaseTreeColliders();

    PPtr<TerrainData> m_TerrainData;
    bool m_CreateTreeColliders = true;
    Heightmap* m_LinkedHeightmap = nullptr;
    std::vector<PhysicsKit::Shape*> m_TreeShapes;
};
