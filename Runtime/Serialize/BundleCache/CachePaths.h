// Where the bundle cache keeps its files. With no Library folder the root is empty and the cache
// is off: every path answer is empty then, never a path relative to the file system's root.
#pragma once
#include <cstdint>
#include <string>

// The application's Library folder plus "OrvexCache"; empty without an absolute Library folder.
std::string MakeCacheRoot(const std::string& libraryFolder);
// The open cache's root (see CachingManager).
std::string GetCacheRoot();
// The root for an empty sub-path that is not created, else root/sub-path; with `create` the
// folders are made and an empty path answers a failure. Empty whenever the root is.
std::string GetCachePath(const std::string& subPath, bool create);
// The same under a given root.
std::string GetCachePath(const std::string& root, const std::string& subPath, bool create);
// The SHA-1, in lower-case hex, of the URL's last path component without its query, followed by
// "@version" when the version is not 0.
std::string GetEntryFolderName(const std::string& url, int version);
// A new folder root/"Temp"/<32 hex digits>; empty on failure.
std::string NewTemporaryFolder();
// 40 lower-case hexadecimal characters.
std::string ComputeSha1Hex(const std::string& text);
// Seconds since 1970.
uint32_t GetCurrentCacheTime();
bool RenameCacheFolder(const std::string& from, const std::string& to);
