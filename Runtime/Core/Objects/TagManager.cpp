/*
 * Reads and writes the game's tags, layer names and sorting layers, and turns a sorting layer's
 * unique ID into a signed position relative to the default layer. Tags and layer names live in the
 * process-wide tables and only pass through here, while the sorting layers are held by the manager
 * itself. A read first puts the tables back to the builtins, then registers the names, and last
 * finds the default sorting layer, whose index the value lookup subtracts.
 */
#include "Runtime/Core/Objects/TagManager.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kBuiltinLayerCount = 8;
constexpr uint32_t kTagsMetaFlags = 0x800;
constexpr uint32_t kBuiltinLayerMetaFlags = 16;

}}  // namespace ::ORVEX_FILE_ID

void TagManager::ResetSortingLayers() {
    m_SortingLayers.clear();
    m_SortingLayers.push_back(SortingLayerEntry{"Default", 0, 0});
    m_DefaultSortingLayerIndex = 0;
}

void TagManager::EnsureDefaultSortingLayer() {
    m_DefaultSortingLayerIndex = -1;
    for (size_t i = 0; i < m_SortingLayers.size(); ++i) {
        if (m_SortingLayers[i].userID == 0) {
            m_DefaultSortingLayerIndex = static_cast<int32_t>(i);
            break;
        }
    }
    // Inserting at the front moves the other layers up by one and keeps their order: A, B becomes
    // Default, A, B, with the values 0, 1, 2.
    if (m_DefaultSortingLayerIndex < 0) {
        m_SortingLayers.insert(m_SortingLayers.begin(), SortingLayerEntry{"Default", 0, 0});
        m_DefaultSortingLayerIndex = 0;
    }
}

void TagManager::RegisterClass() {
    // Classes may register in any order, so the base is registered here when it is not in yet, and
    // not a second time when it is.
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassTagManager, kClassGlobalGameManager, "TagManager", sizeof(TagManager),
                          &ProduceObject<TagManager>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(TagManager, kClassTagManager, &TagManager::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void TagManager::TransferTags(TransferFunction& transfer) {
    std::vector<std::string> tags;
    if (transfer.IsWriting()) {
        tags = GetTagNamesInRange(kFirstUserTag, kLastWrittenUserTag);
        // The written list ends with an empty name. Reading registers that name too, so the next
        // write finds it at the end and adds no other: the list does not grow with each round.
        if (tags.empty() || !tags.back().empty()) tags.emplace_back();
    }
    transfer.Transfer(tags, "tags", ORVEX_FILE_ID::kTagsMetaFlags);
    if (!transfer.IsReading()) return;
    // 65535 - 20000 + 1 = 45536 names, the last of which gets the tag 65535.
    const size_t usable = size_t(kMaxTag - kFirstUserTag + 1);
    if (tags.size() > usable) {
        ErrorStringObject(FormatString("The tag list holds %zu names, but only %zu fit in a tag number; the rest are "
                                       "not registered",
                                       tags.size(), usable),
                          GetInstanceID());
        tags.resize(usable);
    }
    // The position in the list is the tag number: the third name becomes 20002.
    for (size_t i = 0; i < tags.size(); ++i) RegisterTag(kFirstUserTag + int(i), tags[i]);
}

template <class TransferFunction>
void TagManager::TransferLayerNames(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    for (int i = 0; i < kLayerCount; ++i) {
        const bool builtin = i < kBuiltinLayerCount;
        const std::string fieldName = FormatString(builtin ? "Builtin Layer %d" : "User Layer %d", i);
        std::string name;
        if (transfer.IsWriting()) name = LayerToName(i);
        // Builtin layers are transferred as well, so that a read consumes their fields before it
        // drops the names.
        transfer.Transfer(name, fieldName.c_str(), builtin ? kBuiltinLayerMetaFlags : 0);
        // The builtin names stay what the engine gives them.
        if (transfer.IsReading() && !builtin) RegisterLayer(i, name);
    }
}

template <class TransferFunction>
void TagManager::Transfer(TransferFunction& transfer) {
    GlobalGameManager::Transfer(transfer);
    // This must come before the names are read: registration keeps earlier entries, so names left
    // from a previous load would win over the new ones. It also resets the manager's sorting
    // layers, which are read further down.
    if (transfer.IsReading()) ResetTagsAndLayers();
    TransferTags(transfer);
    TransferLayerNames(transfer);
    transfer.Transfer(m_SortingLayers, "m_SortingLayers");
    // The list just read may hold the default layer at another position or not at all.
    if (transfer.IsReading()) EnsureDefaultSortingLayer();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(TagManager)

TagManager* GetTagManagerPtr() { return static_cast<TagManager*>(GetManagerPtrFromContext(kTagManagerIndex)); }

int GetSortingLayerValueFromUniqueID(uint32_t uniqueID) {
    if (uniqueID == 0) return 0;
    const TagManager* manager = GetTagManagerPtr();
    if (manager == nullptr) return 0;
    const std::vector<SortingLayerEntry>& layers = manager->GetSortingLayers();
    // Layers listed before the default get negative values: with the default at index 2, the layer
    // at index 0 answers -2 and the one at index 3 answers 1.
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].uniqueID == uniqueID) return int(i) - manager->GetDefaultSortingLayerIndex();
    return 0;
}
