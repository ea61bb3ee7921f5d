// The process's bundle cache: the one cache "Shared" under the cache root, opened on first use
// after the temporary folders of interrupted downloads are cleaned.
#pragma once
#include <string>

#include "Runtime/Serialize/BundleCache/BundleCache.h"

class CachingManager {
public:
    // Closes the open cache and opens "Shared" under the Library folder's cache root. Without a
    // Library folder the cache stays off.
    void Initialize(const std::string& libraryFolder);
    BundleCache& GetCurrentCache() { return m_Cache; }
    const std::string& GetCacheRoot() const { return m_Root; }
    bool IsReady() const { return m_Ready; }

private:
    // Temporary folders that no download holds locked.
    void CleanTemporaryFolders();

    std::string m_Root;
    BundleCache m_Cache;
    bool m_Ready = false;
};

// Created and initialised from the platform's Library folder on first use.
CachingManager& GetCachingManager();
