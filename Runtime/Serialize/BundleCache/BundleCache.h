// One open cache of downloaded web streams under the cache root: an index of its entry folders
// ordered by storage time, space accounting with eviction of the oldest unlocked entries, and
// expiry of entries older than 150 days. A thread indexes the folders found at opening.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct BundleCacheEntry {
    std::string path;
    uint32_t size = 0;
    int version = 0;
    uint32_t time = 0;
};

class BundleCache {
public:
    static constexpr uint32_t kExpirationDelay = 12960000;

    BundleCache() = default;
    ~BundleCache() { Close(); }
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    // False, with the cache closed, when the cache root is empty.
    bool Open(const std::string& root, const std::string& name, uint64_t maximumBytes);
    // Stops the scan and forgets the index.
    void Close();
    bool IsOpen() const { return !m_Name.empty(); }

    // The cache's own folder for an empty name; empty when the cache is off.
    std::string GetFolder(const std::string& name, bool create) const;
    // An entry older than the expiration delay is deleted instead; a path indexed already is
    // counted once, with the new size.
    void AddEntry(const std::string& folder, uint64_t size);
    void TouchEntry(const std::string& folder, uint32_t time);
    // Evicts the oldest entries that no one holds locked until the free space reaches `bytes`.
    bool MakeRoom(uint64_t bytes);
    bool WriteCacheInfo(bool refresh);
    bool ReadCacheInfo();

    uint64_t GetUsedBytes();
    uint64_t GetMaximumBytes() const { return m_MaximumBytes; }
    uint64_t GetFreeBytes();
    uint32_t GetExpiryTime() const { return m_ExpiryTime; }
    std::vector<BundleCacheEntry> GetEntries();
    // Until the opening scan has indexed every folder.
    void WaitForScan();

private:
    void Scan();
    bool WriteCacheInfoLocked();
    uint64_t FreeBytesLocked() const { return m_UsedBytes >= m_MaximumBytes ? 0 : m_MaximumBytes - m_UsedBytes; }

    std::string m_Root;
    std::string m_Name;
    uint32_t m_ExpiryTime = UINT32_MAX;
    uint64_t m_UsedBytes = 0;
    uint64_t m_MaximumBytes = 0;
    std::vector<BundleCacheEntry> m_Index;
    std::thread m_ScanThread;
    std::atomic<bool> m_ScanStop{false};
    std::mutex m_Mutex;
};
