// The project-wide table of the 32 navigation layers: a name, a traversal cost and an edit type
// each. A polygon's area and a bit of an agent's walkable mask name the same layer.
#pragma once
#include <string>

#include "Runtime/Core/Objects/GameManager.h"

class NavMeshLayers final : public GlobalGameManager {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kBuiltinLayerCount = 3;
    static constexpr int kNotWalkable = 1;

    struct NavMeshLayerData {
        std::string name;
        float cost = 1.0f;
        int editType = 3;  // bit 0: the name may be edited; bit 1: the cost may be edited

        static const char* GetTypeString() { return "NavMeshLayerData"; }
        template <class TransferFunction>
        void Transfer(TransferFunction& transfer);
    };

    explicit NavMeshLayers(MemoryLabel label);

    int GetClassID() const override { return kClassNavMeshLayers; }
    void Reset() override;
    void FinishLoad(int awakeMode) override;

    // 0, with an error, for an index outside the table.
    float GetLayerCost(unsigned int index) const;
    void SetLayerCost(unsigned int index, float cost);
    const NavMeshLayerData& GetLayer(int index) const { return m_Layers[index]; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(NavMeshLayers)

private:
    NavMeshLayerData m_Layers[kLayerCount];
};

NavMeshLayers* GetNavMeshLayers();
