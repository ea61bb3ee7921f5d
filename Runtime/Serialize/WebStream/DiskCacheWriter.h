// The disk side of a cached web stream: the contained files are written into a temporary cache
// folder, held by its "__lock" file, and moved into the entry folder of the URL and version at
// the commit. A writer destroyed before its commit leaves no folder behind.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Serialize/WebStream/FileStream.h"

class DiskCacheWriter {
public:
    DiskCacheWriter(const std::string& url, int version);
    ~DiskCacheWriter();
    DiskCacheWriter(const DiskCacheWriter&) = delete;
    DiskCacheWriter& operator=(const DiskCacheWriter&) = delete;

    // Empty when the temporary folder is ready, else why it is not.
    const std::string& GetSetupError() const { return m_SetupError; }
    const std::string& GetTemporaryFolder() const { return m_TemporaryFolder; }
    // True once the cache, not the stream's bytes, failed a step: no room, no folder, a file
    // that could not be made or written.
    bool HasCacheFailed() const { return m_CacheFailed; }
    // Empty when every name can be a file of the entry and every file lies inside the file block of
    // `totalSize` bytes, else the error text: a file past the block could only be committed short.
    static std::string CheckDirectory(const std::vector<FileStreamEntry>& directory, uint32_t totalSize);
    // Asks the cache to make room when its free space is below the total size.
    bool CheckSpace(uint32_t totalSize, std::string& error);
    // Writes the bytes of the file block at `position` into the files they belong to.
    bool Write(const std::vector<FileStreamEntry>& directory, uint32_t position, const uint8_t* bytes, size_t length,
               std::string& error);
    // Moves the files into the entry folder and indexes it; an expected CRC is checked first.
    bool Commit(const std::vector<FileStreamEntry>& directory, uint32_t expectedCrc, std::string& error);

private:
    bool OpenFile(const std::string& name, std::string& error);
    void CloseFile();
    uint32_t ComputeCrc(const std::vector<FileStreamEntry>& directory);

    std::string m_Url;
    int m_Version;
    std::string m_TemporaryFolder;
    std::string m_SetupError;
    int m_LockFile = -1;
    int m_File = -1;
    std::string m_OpenName;
    uint64_t m_Written = 0;
    bool m_CacheFailed = false;
};
