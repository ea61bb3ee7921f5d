// The two "__info" files of the bundle cache: an entry's (its storage time and contained file
// names) and the cache's own (its expiry time and the oldest entry's time).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

extern const char* const kCacheInfoFileName;

// Lines: a negative number, the storage time, the file count, then with `names` exactly that
// many names. Blank lines are skipped. False for anything else.
bool ParseEntryInfo(const std::string& text, uint32_t& time, std::vector<std::string>* names);
bool ReadEntryInfo(const std::string& folder, uint32_t& time, std::vector<std::string>* names);
// Written whole or not at all; the byte count, 0 on failure.
size_t WriteEntryInfo(const std::string& folder, const std::vector<std::string>& names, uint32_t time);

struct CacheInfo {
    bool hasExpiry = false;
    uint32_t expiry = 0;
    // A positive format number and a third line.
    bool valid = false;
    uint64_t oldestTime = 0;
};
CacheInfo ParseCacheInfo(const std::string& text);
CacheInfo ReadCacheInfo(const std::string& folder);
bool WriteCacheInfo(const std::string& folder, uint32_t expiry, uint64_t oldestTime);
