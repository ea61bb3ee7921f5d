// The payload of a cached "OrvexRaw" web stream, written into the contained files of a temporary
// cache folder once its directory has arrived, committed to the bundle cache at the end.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Serialize/WebStream/DiskCacheWriter.h"
#include "Runtime/Serialize/WebStream/UncompressedFileStream.h"

class UncompressedFileStreamDiskCache final : public UncompressedFileStream {
public:
    UncompressedFileStreamDiskCache(const std::string& url, int version);

    void Feed(const uint8_t* bytes, size_t length) override;
    int GetKind() const override { return kUncompressedDiskCache; }
    void Finish() override;
    bool IsRefusedByCache() const override { return m_Writer.HasCacheFailed(); }

protected:
    const FileStreamBlocks* GetMemoryBlocks() const override { return nullptr; }

private:
    static constexpr size_t kPieceSize = 262144;
    // Writes bytes of the file block from `position` on, in pieces.
    void WriteAt(uint32_t position, const uint8_t* bytes, size_t length);

    DiskCacheWriter m_Writer;
    bool m_DirectoryRead = false;
    // The first bytes, kept until the directory in them is complete (within the first piece).
    std::vector<uint8_t> m_Head;
};
