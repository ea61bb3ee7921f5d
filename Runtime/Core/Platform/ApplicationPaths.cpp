/*
 * Forms the two bundle paths by joining names, without checking that they exist, while the
 * documents and caches folders are created on request before their path is returned.
 */
#include "Runtime/Core/Platform/ApplicationPaths.h"

#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/PlatformServices.h"

namespace { namespace ORVEX_FILE_ID {

std::string ExistingDirectoryOrEmpty(const std::string& path) {
    return CreateDirectoryRecursive(path) ? path : std::string();
}

}}  // namespace ::ORVEX_FILE_ID

std::string GetDataPath() { return PathJoin(GetPlatformServices().GetBundlePath(), "Data"); }

std::string GetStreamingAssetsPath() { return PathJoin(GetDataPath(), "Raw"); }

std::string GetPersistentDataPath() { return ORVEX_FILE_ID::ExistingDirectoryOrEmpty(GetPlatformServices().GetDocumentsFolder()); }

std::string GetTemporaryCachePath() { return ORVEX_FILE_ID::ExistingDirectoryOrEmpty(GetPlatformServices().GetCachesFolder()); }

bool CreateDirectoryRecursive(const std::string& path) {
    const std::string parent = DeleteLastPathNameComponent(path);
    if (IsDirectoryCreated(parent)) {
        if (IsDirectoryCreated(path)) return true;
        if (IsFileCreated(path)) return false;
        return CreateDirectory(path);
    }
    // A path without a slash has no parent left to make, so the recursion stops. For a/b/c with
    // only a present, the first call makes a/b; the second then finds its parent and makes c.
    if (path.find('/') == std::string::npos) return false;
    return CreateDirectoryRecursive(parent) && CreateDirectoryRecursive(path);
}
