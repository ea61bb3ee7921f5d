// The global manager that indexes the assets shipped in the resources folders: resource path to
// object, and for some objects the objects they depend on, which are loaded first.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"

struct ResourceManager_Dependency {
    PPtr<Object> m_Object;
    std::vector<PPtr<Object>> m_Dependencies;

    static const char* GetTypeString() { return "ResourceManager_Dependency"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_Object, "m_Object");
        transfer.Transfer(m_Dependencies, "m_Dependencies");
    }
};

class ResourceManager : public GlobalGameManager {
public:
    // Keys compare as byte strings; equal keys keep their insertion order.
    using Container = std::multimap<std::string, PPtr<Object>>;
    using Range = std::pair<Container::const_iterator, Container::const_iterator>;

    explicit ResourceManager(MemoryLabel label) : GlobalGameManager(label) {}

    bool HasClassFlag() const override { return true; }
    int GetClassID() const override { return kClassResourceManager; }

    // The entries stored under the path lower-cased (ASCII letters only), in map order.
    Range GetResourcesWithPath(const std::string& path) const;
    // Loads every transitive dependency of the object before the caller uses it.
    void PreloadDependencies(int instanceID) const;
    // Files the object under the path lower-cased, as a build does.
    void AddResource(const std::string& path, PPtr<Object> object);

    const Container& GetContainer() const { return m_Container; }
    // Sorted by the instance ID of m_Object.
    const std::vector<ResourceManager_Dependency>& GetDependentAssets() const { return m_DependentAssets; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(ResourceManager)

private:
    std::vector<ResourceManager_Dependency> m_DependentAssets;
    Container m_Container;
};

// Manager 12 of the context, null before the global managers are in.
ResourceManager* GetResourceManagerPtr();
ResourceManager& GetResourceManager();
