// The payload of a cached "OrvexWeb" web stream: decoded piece by piece into the contained files
// of a temporary cache folder, committed to the bundle cache at the end.
#pragma once
#include <string>

#include "Runtime/Serialize/WebStream/CompressedFileStream.h"
#include "Runtime/Serialize/WebStream/DiskCacheWriter.h"

class CompressedFileStreamDiskCache final : public CompressedFileStream {
public:
    CompressedFileStreamDiskCache(const std::string& url, int version);

    int GetKind() const override { return kCompressedDiskCache; }
    void ConsumeDecompressed(size_t length) override;
    void Finish() override;
    bool IsRefusedByCache() const override { return m_Writer.HasCacheFailed(); }

private:
    DiskCacheWriter m_Writer;
    bool m_DirectoryRead = false;
};
