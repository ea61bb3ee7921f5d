/*
 * Writes the files of one stream into a temporary cache folder, then renames that folder into its
 * final place. The constructor makes the folder and takes its lock, each write cuts a piece of the
 * file block into per-file parts, and the commit checks the CRC, writes the entry info, renames
 * and indexes. One descriptor and its name are kept between writes, so a file spanning several
 * pieces is not reopened for each. A non-empty m_TemporaryFolder marks the folder as still owned
 * here, and the destructor then deletes it.
 */
#include "Runtime/Serialize/WebStream/DiskCacheWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/PlatformServices.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/BundleCache/CacheFolders.h"
#include "Runtime/Serialize/BundleCache/CacheInfoFiles.h"
#include "Runtime/Serialize/BundleCache/CachePaths.h"
#include "Runtime/Serialize/BundleCache/CachingManager.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kLockFileName = "__lock";

// Each name has one spelling inside the entry folder: no component is empty, "." or "..", so no
// two names reach one file and none reaches the folder's own files or leaves it. The entry info
// lists one name a line.
bool IsUnsafeName(const std::string& name) {
    if (name == kCacheInfoFileName || name == kLockFileName || name.find_first_of("\r\n") != std::string::npos)
        return true;
    // Running while start <= size makes an empty name or a trailing slash yield an empty
    // component, which is refused. For "a/b" the components start at 0 and 2; start then becomes
    // 4, past the size of 3, and the loop ends.
    for (size_t start = 0; start <= name.size();) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string_view component = std::string_view(name).substr(start, end - start);
        if (component.empty() || component == "." || component == "..") return true;
        start = end + 1;
    }
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

DiskCacheWriter::DiskCacheWriter(const std::string& url, int version) : m_Url(url), m_Version(version) {
    BundleCache& cache = GetCachingManager().GetCurrentCache();
    if (!cache.IsOpen()) {
        m_SetupError = "The bundle cache is not available.";
        m_CacheFailed = true;
        return;
    }
    m_TemporaryFolder = NewTemporaryFolder();
    if (m_TemporaryFolder.empty()) {
        m_SetupError = "Couldn't write to cache file!";
        m_CacheFailed = true;
        return;
    }
    const std::string lock = m_TemporaryFolder + "/" + ORVEX_FILE_ID::kLockFileName;
    // O_EXCL fails if the lock file already exists, and LOCK_NB makes flock return at once instead
    // of waiting. The descriptor stays open because closing it gives up the lock.
    m_LockFile = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (m_LockFile < 0 || flock(m_LockFile, LOCK_EX | LOCK_NB) != 0) {
        m_SetupError = "Couldn't write to cache file!";
        m_CacheFailed = true;
    }
}

DiskCacheWriter::~DiskCacheWriter() {
    CloseFile();
    if (m_LockFile >= 0) close(m_LockFile);
    if (!m_TemporaryFolder.empty()) DeleteFolder(m_TemporaryFolder);
}

std::string DiskCacheWriter::CheckDirectory(const std::vector<FileStreamEntry>& directory, uint32_t totalSize) {
    std::set<std::string> seen;
    for (const FileStreamEntry& entry : directory) {
        if (ORVEX_FILE_ID::IsUnsafeName(entry.name) || !seen.insert(entry.name).second)
            return FormatString("Invalid Orvex Web File (the file name \"%s\" cannot be stored).", entry.name.c_str());
        if (entry.end > totalSize)
            return FormatString("Invalid Orvex Web File (the file \"%s\" ends at byte %u, past the %u bytes of the "
                                "file block).",
                                entry.name.c_str(), entry.end, totalSize);
    }
    return std::string();
}

bool DiskCacheWriter::CheckSpace(uint32_t totalSize, std::string& error) {
    BundleCache& cache = GetCachingManager().GetCurrentCache();
    if (cache.GetFreeBytes() >= totalSize || cache.MakeRoom(totalSize)) return true;
    error = "Not enough space in cache to write file.";
    m_CacheFailed = true;
    return false;
}

bool DiskCacheWriter::OpenFile(const std::string& name, std::string& error) {
    const std::string path = m_TemporaryFolder + "/" + name;
    std::error_code ignored;
    // A name such as "a/b" needs its parent folder first. The error code can be dropped because
    // the open below fails when that folder is missing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // There is no O_TRUNC, so opening a file a second time keeps the bytes already written to it.
    m_File = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (m_File < 0) {
        error = "Couldn't write to cache file!";
        m_CacheFailed = true;
        return false;
    }
    m_OpenName = name;
    return true;
}

void DiskCacheWriter::CloseFile() {
    if (m_File >= 0) close(m_File);
    m_File = -1;
    m_OpenName.clear();
}

bool DiskCacheWriter::Write(const std::vector<FileStreamEntry>& directory, uint32_t position, const uint8_t* bytes,
                            size_t length, std::string& error) {
    // Summed in 64 bits so that the end of the piece cannot wrap.
    const uint64_t pieceEnd = uint64_t(position) + length;
    // For an empty file both bounds of the test are inclusive, so one at the very end of the block
    // is still made. One that sits on a piece boundary can be met twice; the second open just
    // finds it there.
    for (const FileStreamEntry& entry : directory) {
        // An empty file is made when the piece reaches its place.
        const bool overlaps = entry.begin == entry.end ? entry.begin >= position && entry.begin <= pieceEnd
                                                       : entry.begin < pieceEnd && entry.end > position;
        if (!overlaps) continue;
        if (entry.name != m_OpenName) {
            CloseFile();
            // A contained file that cannot be made fails the stream: the entry would lack it.
            if (!OpenFile(entry.name, error)) return false;
        }
        // Clips the file to this piece. For a file at [200000, 300000) and a piece of 262144 bytes
        // at 262144, from is 262144 and to is 300000: 37856 bytes go from the start of the piece
        // to offset 62144 of the file.
        const uint64_t from = std::max<uint64_t>(entry.begin, position);
        const uint64_t to = std::min<uint64_t>(entry.end, pieceEnd);
        if (to > from) {
            const size_t count = static_cast<size_t>(to - from);
            // The explicit offset makes the write independent of the descriptor's file position. A
            // short write counts as a failure too.
            if (pwrite(m_File, bytes + (from - position), count, static_cast<off_t>(from - entry.begin)) !=
                static_cast<ssize_t>(count)) {
                error = "Couldn't write to cache file!";
                m_CacheFailed = true;
                CloseFile();
                return false;
            }
            m_Written += count;
        }
        // A file that runs on past this piece stays open, and m_OpenName lets the next piece
        // continue it. An empty file is closed right after it is made.
        if (to >= entry.end) CloseFile();
    }
    return true;
}

// Reads the files back from disk in directory order and chains one CRC through them, so bytes of
// the file block that belong to no file do not count.
uint32_t DiskCacheWriter::ComputeCrc(const std::vector<FileStreamEntry>& directory) {
    uLong crc = crc32(0, nullptr, 0);
    std::vector<uint8_t> buffer(65536);
    for (const FileStreamEntry& entry : directory) {
        const int file = open((m_TemporaryFolder + "/" + entry.name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (file < 0) continue;
        for (ssize_t got; (got = read(file, buffer.data(), buffer.size())) > 0;)
            crc = crc32(crc, buffer.data(), static_cast<uInt>(got));
        close(file);
    }
    return static_cast<uint32_t>(crc);
}

bool DiskCacheWriter::Commit(const std::vector<FileStreamEntry>& directory, uint32_t expectedCrc, std::string& error) {
    CloseFile();
    // An expected CRC of zero means that none was given, which also spares reading the files back.
    if (expectedCrc != 0) {
        const uint32_t crc = ComputeCrc(directory);
        if (crc != expectedCrc) {
            error = FormatString("CRC Mismatch. Provided %x, calculated %x from downloaded data. Will not load AssetBundle",
                                 expectedCrc, crc);
            return false;
        }
    }
    BundleCache& cache = GetCachingManager().GetCurrentCache();
    const std::string cacheFolder = cache.GetFolder("", true);
    std::vector<std::string> names;
    for (const FileStreamEntry& entry : directory) names.push_back(entry.name);
    // Without a cache folder the info is not written and the size stays 0, so both cases end in
    // the same error.
    const size_t infoBytes = cacheFolder.empty() ? 0 : WriteEntryInfo(m_TemporaryFolder, names, GetCurrentCacheTime());
    if (infoBytes == 0) {
        error = "Couldn't write cache header file.";
        return false;
    }
    m_Written += infoBytes;
    const std::string entryFolder = cacheFolder + "/" + GetEntryFolderName(m_Url, m_Version);
    std::error_code ignored;
    // symlink_status looks at the link itself, so even a link whose target is gone counts as
    // existing and is removed before the rename.
    if (std::filesystem::exists(std::filesystem::symlink_status(entryFolder, ignored)) && !DeleteFolder(entryFolder)) {
        error = "Couldn't remove existing cached file.";
        return false;
    }
    // The lock is given up and its file removed before the rename, so the finished entry holds no
    // lock file.
    close(m_LockFile);
    m_LockFile = -1;
    unlink((m_TemporaryFolder + "/" + ORVEX_FILE_ID::kLockFileName).c_str());
    if (!RenameCacheFolder(m_TemporaryFolder, entryFolder)) {
        error = "Couldn't move cache data into place.";
        return false;
    }
    // The folder now lives under its final path, so the destructor must have nothing left to
    // delete.
    m_TemporaryFolder.clear();
    for (const std::string& name : names) GetPlatformServices().ExcludeFromBackup(entryFolder + "/" + name);
    PrintConsole("%s cached to %s\n", m_Url.c_str(), entryFolder.c_str());
    // The size passed on sums the bytes written to the contained files and those of the entry
    // info.
    cache.AddEntry(entryFolder, m_Written);
    return true;
}
