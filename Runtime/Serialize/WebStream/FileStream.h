// Receives the payload of one web stream and keeps the directory of the files it contains.
// Decoding runs on the web stream's thread; the directory is also read from the main thread.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/Mutex.h"

class FileStreamBlocks;

struct FileStreamEntry {
    std::string name;
    uint32_t end = 0;                          // exclusive, in the file block
    const FileStreamBlocks* blocks = nullptr;  // none for streams that write to disk
    uint32_t begin = 0;
};

class FileStream {
public:
    enum Kind {
        kCompressedMemory = 0,
        kCompressedDiskCache = 1,
        kUncompressedMemory = 2,
        kUncompressedDiskCache = 3,
    };

    FileStream() = default;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // The memory kinds list a file only once all its bytes are available.
    virtual void AddFile(const std::string& name, uint32_t begin, uint32_t end);
    virtual ~FileStream() = default;
    // End of the download: the directory (strict) and the CRC.
    virtual void Finish();
    virtual void Feed(const uint8_t* bytes, size_t length) = 0;
    virtual int GetKind() const = 0;
    virtual uint32_t GetTotalSize() const = 0;
    virtual uint32_t GetProcessedSize() const = 0;
    // True when the bundle cache, not the stream's bytes, failed a disk-cache kind: a memory
    // stream may take the same bytes.
    virtual bool IsRefusedByCache() const { return false; }

    // Rebuilds the directory from the first bytes of the file block. The lenient form leaves the
    // error text alone: a directory that has not fully arrived is no error yet.
    bool ReadDirectory(const uint8_t* bytes, size_t length, bool lenient);
    // The memory kinds read it from their first block.
    bool ReadDirectoryFromBlocks(bool lenient);
    void CheckCrc();

    // False when no complete file of that name is listed.
    bool CopyFile(const std::string& name, std::vector<uint8_t>& bytes);
    size_t GetFileCount();

    const std::string& GetError() const { return m_Error; }
    bool HasError() const { return !m_Error.empty(); }
    // Set by the stream itself, or by its web stream when the download ended short.
    void SetError(const std::string& text) { m_Error = text; }
    void SetExpectedCrc(uint32_t crc) { m_ExpectedCrc = crc; }

    // The largest file block or LZMA dictionary a stream may announce (default 256 MiB): the
    // sizes come from the stream itself, so a larger one fails before anything is allocated.
    static constexpr uint32_t kDefaultMaximumAnnouncedSize = 256u << 20;
    static void SetMaximumAnnouncedSize(uint32_t bytes);
    static uint32_t GetMaximumAnnouncedSize();

protected:
    virtual const FileStreamBlocks* GetMemoryBlocks() const { return nullptr; }
    std::vector<FileStreamEntry> CopyDirectory();
    uint32_t GetExpectedCrc() const { return m_ExpectedCrc; }
    // False, with the error set, when `size` is above the maximum; `what` names the size.
    bool CheckAnnouncedSize(const char* what, uint32_t size);

private:
    std::vector<FileStreamEntry> m_Directory;
    Mutex m_DirectoryMutex;
    std::string m_Error;
    uint32_t m_ExpectedCrc = 0;
};
