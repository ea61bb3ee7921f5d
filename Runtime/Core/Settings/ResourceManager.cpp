#include "Runtime/Core/Settings/ResourceManager.h"

#include <algorithm>
#include <set>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

namespace { namespace ORVEX_FILE_ID {

// The container's serialized form: an array of (path, reference) pairs, type "map".
struct ContainerEntries : std::vector<std::pair<std::string, PPtr<Object>>> {};

bool ByObjectID(const ResourceManager_Dependency& a, const ResourceManager_Dependency& b) {
    return a.m_Object.GetInstanceID() < b.m_Object.GetInstanceID();
}

std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

}}  // namespace ::ORVEX_FILE_ID

template <>
struct SerializeTraits<ORVEX_FILE_ID::ContainerEntries> : ArraySerializeTraits<ORVEX_FILE_ID::ContainerEntries> {
    static const char* GetTypeString() { return "map"; }
};

ResourceManager::Range ResourceManager::GetResourcesWithPath(const std::string& path) const {
    return m_Container.equal_range(ORVEX_FILE_ID::AsciiLower(path));
}

void ResourceManager::AddResource(const std::string& path, PPtr<Object> object) {
    m_Container.emplace(ORVEX_FILE_ID::AsciiLower(path), object);
}

void ResourceManager::PreloadDependencies(int instanceID) const {
    using namespace ORVEX_FILE_ID;
    std::set<int> visited;
    // Depth first with an explicit stack, so a long chain in the data cannot exhaust the C stack.
    std::vector<std::pair<const ResourceManager_Dependency*, size_t>> stack;
    auto enter = [&](int id) {
        if (visited.count(id) != 0) return;
        ResourceManager_Dependency key;
        key.m_Object.SetInstanceID(id);
        auto found = std::lower_bound(m_DependentAssets.begin(), m_DependentAssets.end(), key, &ByObjectID);
        if (found == m_DependentAssets.end() || found->m_Object.GetInstanceID() != id) return;
        visited.insert(id);
        stack.emplace_back(&*found, 0);
    };
    enter(instanceID);
    while (!stack.empty()) {
        const ResourceManager_Dependency& element = *stack.back().first;
        size_t& next = stack.back().second;
        if (next == element.m_Dependencies.size()) {
            stack.pop_back();
            continue;
        }
        const int dependency = element.m_Dependencies[next++].GetInstanceID();
        ResolveInstanceID(dependency);  // loads it from its file when it is not loaded yet
        enter(dependency);
    }
}

void ResourceManager::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassResourceManager, kClassGlobalGameManager, "ResourceManager", sizeof(ResourceManager),
                          &ProduceObject<ResourceManager>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(ResourceManager, kClassResourceManager, &ResourceManager::RegisterClass, nullptr,
                               nullptr, nullptr)

template <class TransferFunction>
void ResourceManager::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    GlobalGameManager::Transfer(transfer);
    if constexpr (TransferFunction::IsRemapPPtrTransfer()) {
        for (auto& entry : m_Container) transfer.Transfer(entry.second, "second");
    } else {
        ContainerEntries entries;
        if (!transfer.IsReading()) entries.assign(m_Container.begin(), m_Container.end());
        transfer.Transfer(entries, "m_Container");
        if (transfer.IsReading()) {
            m_Container.clear();
            for (auto& entry : entries) m_Container.emplace(std::move(entry.first), entry.second);
        }
    }
    transfer.Transfer(m_DependentAssets, "m_DependentAssets");
    if (transfer.IsReading()) std::stable_sort(m_DependentAssets.begin(), m_DependentAssets.end(), &ByObjectID);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ResourceManager)

ResourceManager* GetResourceManagerPtr() {
    return static_cast<ResourceManager*>(GetManagerPtrFromContext(kResourceManagerIndex));
}
ResourceManager& GetResourceManager() { return *GetResourceManagerPtr(); }
