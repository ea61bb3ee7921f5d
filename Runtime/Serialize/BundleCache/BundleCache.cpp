/*
 * Keeps a size-limited cache of folders on disk, with an in-memory index ordered from the least
 * recently used entry to the latest. Open starts a thread that measures the existing folders and
 * adds them to the index, while other calls may already use it. The mutex guards the index and the
 * byte total, which change together. MakeRoom evicts from the front of the index, and the front
 * entry's time is also what the cache's info file records.
 */
#include "Runtime/Serialize/BundleCache/BundleCache.h"

#include <algorithm>
#include <filesystem>

#include "Runtime/Serialize/BundleCache/CacheFolders.h"
#include "Runtime/Serialize/BundleCache/CacheInfoFiles.h"
#include "Runtime/Serialize/BundleCache/CachePaths.h"

namespace { namespace ORVEX_FILE_ID {

// The number after the last '@' of the folder's own name: "level@12" gives 12, a name without '@'
// gives 0.
int VersionOf(const std::string& folder) {
    const std::string name = std::filesystem::path(folder).filename().string();
    const size_t at = name.rfind('@');
    return at == std::string::npos ? 0 : std::atoi(name.c_str() + at + 1);
}

// The link itself is examined, not its target, so a dangling link still counts as existing.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}}  // namespace ::ORVEX_FILE_ID

bool BundleCache::Open(const std::string& root, const std::string& name, uint64_t maximumBytes) {
    // The previous scan must have ended before the root and name it reads are changed.
    Close();
    if (root.empty() || name.empty()) return false;
    m_Root = root;
    m_Name = name;
    m_MaximumBytes = maximumBytes;
    const std::string folder = GetFolder("", false);
    if (ORVEX_FILE_ID::Exists(folder)) WriteCacheInfo(true);
    // The default for a cache whose info file gives no expiry; ReadCacheInfo replaces it
    // otherwise.
    m_ExpiryTime = GetCurrentCacheTime() + kExpirationDelay;
    ReadCacheInfo();
    m_UsedBytes = 0;
    m_Index.clear();
    m_ScanStop = false;
    // Started last, as the scan uses the root, name and index set up above.
    m_ScanThread = std::thread([this] { Scan(); });
    return true;
}

void BundleCache::Close() {
    m_ScanStop = true;
    // Joined before the mutex is taken: the scan locks it too, and would wait forever for a lock
    // held here.
    if (m_ScanThread.joinable()) m_ScanThread.join();
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Index.clear();
    m_UsedBytes = 0;
    m_Name.clear();
}

std::string BundleCache::GetFolder(const std::string& name, bool create) const {
    if (m_Name.empty()) return std::string();
    return GetCachePath(m_Root, name.empty() ? m_Name : m_Name + "/" + name, create);
}

void BundleCache::Scan() {
    for (const std::string& folder : ListSubFolders(GetFolder("", false))) {
        // A stopped scan leaves without writing the info file, since its index is incomplete.
        if (m_ScanStop) return;
        AddEntry(folder, ComputeFolderSize(folder));
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    WriteCacheInfoLocked();
    m_ScanStop = true;
}

void BundleCache::WaitForScan() {
    // Unlike Close, this lets the scan run to its end; with no thread to join it returns at once.
    if (m_ScanThread.joinable()) m_ScanThread.join();
}

void BundleCache::AddEntry(const std::string& folder, uint64_t size) {
    uint32_t time = 0;
    if (!ReadEntryInfo(folder, time, nullptr)) time = 0;
    const uint32_t now = GetCurrentCacheTime();
    // An entry without a readable time has 0 and is not expired here. The test of now against the
    // delay keeps the unsigned subtraction from wrapping.
    if (time > 0 && now > kExpirationDelay && time < now - kExpirationDelay) {
        DeleteFolder(folder);
        return;
    }
    // The size is capped to 32 bits, and the total uses the capped value, so that removing the
    // entry later subtracts exactly what was added.
    BundleCacheEntry entry{folder, static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX)),
                           ORVEX_FILE_ID::VersionOf(folder), time};
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto same = std::find_if(m_Index.begin(), m_Index.end(), [&](const BundleCacheEntry& e) { return e.path == folder; });
    // A folder added again replaces its entry, so its bytes are not counted twice.
    if (same != m_Index.end()) {
        m_UsedBytes -= same->size;
        m_Index.erase(same);
    }
    m_UsedBytes += entry.size;
    // Equal times keep their order of arrival: 20 added to 10, 20, 30 goes just before 30.
    auto place = std::upper_bound(m_Index.begin(), m_Index.end(), time,
                                  [](uint32_t t, const BundleCacheEntry& e) { return t < e.time; });
    m_Index.insert(place, std::move(entry));
}

void BundleCache::TouchEntry(const std::string& folder, uint32_t time) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto found = std::find_if(m_Index.begin(), m_Index.end(), [&](const BundleCacheEntry& e) { return e.path == folder; });
    if (found == m_Index.end()) return;
    // Taken out before the erase, which invalidates the iterator; the total stays as it is because
    // the size does not change.
    BundleCacheEntry entry = std::move(*found);
    m_Index.erase(found);
    entry.time = time;
    auto place = std::upper_bound(m_Index.begin(), m_Index.end(), time,
                                  [](uint32_t t, const BundleCacheEntry& e) { return t < e.time; });
    m_Index.insert(place, std::move(entry));
}

bool BundleCache::MakeRoom(uint64_t bytes) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (auto it = m_Index.begin(); FreeBytesLocked() < bytes && it != m_Index.end();) {
        // A folder already gone from disk is simply dropped from the index. The lock test comes
        // before the deletion, so a folder in use is passed over and stays indexed.
        const bool gone = !ORVEX_FILE_ID::Exists(it->path) || (!IsFolderLocked(it->path) && DeleteFolder(it->path));
        if (gone) {
            m_UsedBytes -= it->size;
            it = m_Index.erase(it);
        } else {
            ++it;
        }
    }
    // Can be false after entries were evicted, when the locked ones hold the rest.
    return FreeBytesLocked() >= bytes;
}

bool BundleCache::WriteCacheInfo(bool refresh) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (refresh) m_ExpiryTime = GetCurrentCacheTime() + kExpirationDelay;
    return WriteCacheInfoLocked();
}

// The caller holds m_Mutex. The oldest entry's time is recorded, or 0 for an empty index.
bool BundleCache::WriteCacheInfoLocked() {
    const std::string folder = GetFolder("", true);
    if (folder.empty()) return false;
    return ::WriteCacheInfo(folder, m_ExpiryTime, m_Index.empty() ? 0 : m_Index.front().time);
}

bool BundleCache::ReadCacheInfo() {
    const CacheInfo info = ::ReadCacheInfo(GetFolder("", false));
    if (info.hasExpiry) m_ExpiryTime = info.expiry;
    return info.valid;
}

uint64_t BundleCache::GetUsedBytes() {
    // During a scan the total covers only the folders indexed so far.
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_UsedBytes;
}

uint64_t BundleCache::GetFreeBytes() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return FreeBytesLocked();
}

std::vector<BundleCacheEntry> BundleCache::GetEntries() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // A copy, so the caller can walk it without the lock while the index changes.
    return m_Index;
}
