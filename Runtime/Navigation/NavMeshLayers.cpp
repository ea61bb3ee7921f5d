/*
 * Fills, checks and serializes the layer table. Reset writes the defaults for built-in and user
 * layers, FinishLoad corrects bad costs in loaded data, and the cost accessors guard their index.
 * Transfer stores each layer under a fixed entry name derived from its index, and each layer's
 * editType decides which of its values are marked as not editable.
 */
#include "Runtime/Navigation/NavMeshLayers.h"

#include <cmath>
#include <cstdio>

#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kNotEditable = 0x10;
constexpr uint32_t kEditTypeFlags = 0x11;

// The entry node names: "Built-in Layer 0..2", then "User Layer 0..28".
struct LayerEntryNames {
    // The longest name, "Built-in Layer 0", takes 17 bytes with its terminator, so 24 is enough.
    char names[NavMeshLayers::kLayerCount][24];
    LayerEntryNames() {
        for (int i = 0; i < NavMeshLayers::kLayerCount; ++i) {
            if (i < NavMeshLayers::kBuiltinLayerCount)
                std::snprintf(names[i], sizeof(names[i]), "Built-in Layer %d", i);
            else
                std::snprintf(names[i], sizeof(names[i]), "User Layer %d", i - NavMeshLayers::kBuiltinLayerCount);
        }
    }
};

// The names are built once, on the first call, and the returned pointers stay valid because the
// table is static.
const char* EntryName(int index) {
    static const LayerEntryNames s_Names;
    return s_Names.names[index];
}

}}  // namespace ::ORVEX_FILE_ID

template <class TransferFunction>
void NavMeshLayers::NavMeshLayerData::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    // The flags follow the editType held before this transfer, as editType itself comes last. With
    // editType 2 the name is marked not editable and the cost gets no flag.
    transfer.Transfer(name, "name", (editType & 1) != 0 ? 0u : kNotEditable);
    transfer.Transfer(cost, "cost", (editType & 2) != 0 ? 0u : kNotEditable);
    transfer.Transfer(editType, "editType", kEditTypeFlags);
}

NavMeshLayers::NavMeshLayers(MemoryLabel label) : GlobalGameManager(label) {
    for (NavMeshLayerData& layer : m_Layers) layer.name.clear();
}

void NavMeshLayers::Reset() {
    GlobalGameManager::Reset();
    static const char* const kBuiltinNames[kBuiltinLayerCount] = {"Default", "Not Walkable", "Jump"};
    static const float kBuiltinCosts[kBuiltinLayerCount] = {1.0f, 1.0f, 2.0f};
    // Default and Jump let only their cost be edited; Not Walkable lets neither value be edited.
    static const int kBuiltinEditTypes[kBuiltinLayerCount] = {2, 0, 2};
    for (int i = 0; i < kLayerCount; ++i) {
        NavMeshLayerData& layer = m_Layers[i];
        if (i < kBuiltinLayerCount) {
            layer.name = kBuiltinNames[i];
            layer.cost = kBuiltinCosts[i];
            layer.editType = kBuiltinEditTypes[i];
        } else {
            layer.cost = 1.0f;
            layer.editType = 3;
        }
    }
}

// Costs come from the data: a negative one would let the path search reopen nodes without end.
void NavMeshLayers::FinishLoad(int) {
    for (int i = 0; i < kLayerCount; ++i) {
        float& cost = m_Layers[i].cost;
        // NaN needs its own test: it compares false with everything, so the check for negative
        // costs would let it through.
        if (std::isnan(cost)) {
            WarningString("Navigation layer " + std::to_string(i) + " has no valid cost; it costs 1.");
            cost = 1.0f;
        } else if (cost < 0.0f) {
            WarningString("Navigation layer " + std::to_string(i) + " has a negative cost; it costs 0.");
            cost = 0.0f;
        }
    }
}

float NavMeshLayers::GetLayerCost(unsigned int index) const {
    // The unsigned index makes one comparison enough: a caller's -1 arrives as 4294967295 and is
    // rejected.
    if (index >= unsigned(kLayerCount)) {
        ErrorString("Index out of bounds");
        return 0.0f;
    }
    return m_Layers[index].cost;
}

void NavMeshLayers::SetLayerCost(unsigned int index, float cost) {
    if (index >= unsigned(kLayerCount)) {
        ErrorString("Index out of bounds");
        return;
    }
    m_Layers[index].cost = cost;
}

NavMeshLayers* GetNavMeshLayers() { return static_cast<NavMeshLayers*>(GetManagerPtrFromContext(kNavMeshLayersIndex)); }

void NavMeshLayers::RegisterClass() {
    // The base class has to be known before it is named as parent; the test avoids registering it
    // twice.
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassNavMeshLayers, kClassGlobalGameManager, "NavMeshLayers", sizeof(NavMeshLayers),
                          &ProduceObject<NavMeshLayers>, false);
}

template <class TransferFunction>
void NavMeshLayers::Transfer(TransferFunction& transfer) {
    GlobalGameManager::Transfer(transfer);
    // The entry names are the keys of the stored data: index 3 is "User Layer 0" and index 31 is
    // "User Layer 28". Changing the built-in count would shift these keys and lose the match with
    // saved tables.
    for (int i = 0; i < kLayerCount; ++i) transfer.Transfer(m_Layers[i], ORVEX_FILE_ID::EntryName(i));
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(NavMeshLayers)
