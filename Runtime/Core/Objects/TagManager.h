// The global manager that loads the game's own tag and layer names into the process-wide tables
// (TagsAndLayers.h) and keeps the sorting layers that order 2-D renderers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/GameManager.h"

struct SortingLayerEntry {
    std::string name;
    uint32_t userID = 0;    // 0 marks the default layer
    uint32_t uniqueID = 0;  // what renderers store to name their sorting layer

    static const char* GetTypeString() { return "SortingLayerEntry"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(name, "name");
        transfer.Transfer(userID, "userID");
        transfer.Transfer(uniqueID, "uniqueID");
        transfer.Align();
    }
};

class TagManager : public GlobalGameManager {
public:
    explicit TagManager(MemoryLabel label) : GlobalGameManager(label) {}

    bool HasClassFlag() const override { return true; }
    int GetClassID() const override { return kClassTagManager; }

    const std::vector<SortingLayerEntry>& GetSortingLayers() const { return m_SortingLayers; }
    int GetDefaultSortingLayerIndex() const { return m_DefaultSortingLayerIndex; }
    // Only "Default" (userID 0, uniqueID 0) at index 0.
    void ResetSortingLayers();
    // Puts "Default" at the front when no entry has userID 0, then finds the default's index.
    void EnsureDefaultSortingLayer();

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(TagManager)

private:
    template <class TransferFunction>
    void TransferTags(TransferFunction& transfer);
    template <class TransferFunction>
    void TransferLayerNames(TransferFunction& transfer);

    std::vector<SortingLayerEntry> m_SortingLayers;
    int32_t m_DefaultSortingLayerIndex = 0;
};

// Manager 2 of the context, null before the global managers are in.
TagManager* GetTagManagerPtr();

// 0 for uniqueID 0 or an unknown one; else the position of the first entry with that uniqueID
// minus the default layer's position.
int GetSortingLayerValueFromUniqueID(uint32_t uniqueID);
