/*
 * Opens the shared cache and clears leftover temporary folders before reporting ready. The manager
 * is a function-local static, so the first caller runs Initialize and concurrent callers wait for
 * it.
 */
#include "Runtime/Serialize/BundleCache/CachingManager.h"

#include <cstdint>
#include <filesystem>

#include "Runtime/Core/Platform/PlatformServices.h"
#include "Runtime/Serialize/BundleCache/CacheFolders.h"
#include "Runtime/Serialize/BundleCache/CachePaths.h"

namespace { namespace ORVEX_FILE_ID {
constexpr uint64_t kNoLimit = 9223372036854775807ull;
}}  // namespace ::ORVEX_FILE_ID

void CachingManager::Initialize(const std::string& libraryFolder) {
    m_Ready = false;
    m_Cache.Close();
    m_Root = MakeCacheRoot(libraryFolder);
    if (m_Root.empty()) return;
    m_Cache.Open(m_Root, "Shared", ORVEX_FILE_ID::kNoLimit);
    CleanTemporaryFolders();
    m_Ready = true;
}

void CachingManager::CleanTemporaryFolders() {
    // Uses m_Root because GetCacheRoot() would re-enter GetCachingManager() while its static is
    // still being initialised.
    for (const std::string& folder : ListSubFolders(m_Root + "/Temp")) {
        std::error_code error;
        const bool hasLock = std::filesystem::exists(std::filesystem::symlink_status(folder + "/__lock", error));
        // Without a "__lock" entry the folder goes without the lock walk.
        if (!hasLock || !IsFolderLocked(folder)) DeleteFolder(folder);
    }
}

CachingManager& GetCachingManager() {
    static CachingManager* const manager = [] {
        static CachingManager instance;
        instance.Initialize(GetPlatformServices().GetLibraryFolder());
        return &instance;
    }();
    return *manager;
}
