/*
 * Builds the paths and names under the cache root and makes the folders asked for. The overloads
 * without a root take it from GetCachingManager(), so the first such call may open the cache. An
 * empty root passes through as an empty path, which NewTemporaryFolder also answers as its
 * failure.
 */
#include "Runtime/Serialize/BundleCache/CachePaths.h"

#include <openssl/sha.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "Runtime/Serialize/BundleCache/CachingManager.h"

// A relative folder is no Library folder: the cache would land wherever the process runs.
std::string MakeCacheRoot(const std::string& libraryFolder) {
    return libraryFolder.empty() || libraryFolder.front() != '/' ? std::string() : libraryFolder + "/OrvexCache";
}

std::string GetCacheRoot() { return GetCachingManager().GetCacheRoot(); }

std::string GetCachePath(const std::string& subPath, bool create) { return GetCachePath(GetCacheRoot(), subPath, create); }

std::string GetCachePath(const std::string& root, const std::string& subPath, bool create) {
    if (root.empty()) return std::string();
    const std::string path = subPath.empty() ? root : root + "/" + subPath;
    if (!create) return path;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories also answers false for a folder that was there already, so the result is
    // checked on disk.
    return std::filesystem::is_directory(path, error) ? path : std::string();
}

std::string GetEntryFolderName(const std::string& url, int version) {
    const size_t slash = url.rfind('/');
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    // Without a query find answers npos and the whole name stays. "a/level.bundle?x=1" with
    // version 3 hashes "level.bundle@3".
    name = name.substr(0, name.find('?'));
    if (version != 0) name += "@" + std::to_string(version);
    return ComputeSha1Hex(name);
}

std::string NewTemporaryFolder() {
    const std::string temp = GetCachePath("Temp", true);
    if (temp.empty()) return std::string();
    std::random_device random;
    for (int attempt = 0; attempt < 4; ++attempt) {
        char name[33];
        // Four writes of eight digits, at 0, 8, 16 and 24; each one's terminator is overwritten by
        // the next, and the last fills name[32].
        for (int i = 0; i < 32; i += 8) std::snprintf(name + i, 9, "%08x", static_cast<unsigned>(random()));
        const std::string path = temp + "/" + name;
        std::error_code error;
        // True only when this call made the folder, so a name already taken leads to another
        // attempt and no folder is shared.
        if (std::filesystem::create_directory(path, error)) return path;
    }
    return std::string();
}

std::string ComputeSha1Hex(const std::string& text) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static const char kDigits[] = "0123456789abcdef";
    std::string hex(SHA_DIGEST_LENGTH * 2, '0');
    for (int i = 0; i < SHA_DIGEST_LENGTH; ++i) {
        hex[2 * i] = kDigits[digest[i] >> 4];
        hex[2 * i + 1] = kDigits[digest[i] & 0xF];
    }
    return hex;
}

uint32_t GetCurrentCacheTime() {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

bool RenameCacheFolder(const std::string& from, const std::string& to) {
    std::error_code error;
    // An existing target folder that is not empty makes the rename fail.
    std::filesystem::rename(from, to, error);
    return !error;
}
