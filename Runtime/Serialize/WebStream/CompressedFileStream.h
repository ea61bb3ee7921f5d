// The payload of an "OrvexWeb" web stream: an LZMA stream decoded in 256 KiB pieces into
// memory blocks.
#pragma once
#include <atomic>

#include "Runtime/Serialize/WebStream/FileStream.h"
#include "Runtime/Serialize/WebStream/FileStreamBlocks.h"

struct LzmaDecoderState;

class CompressedFileStream : public FileStream {
public:
    static constexpr size_t kLzmaHeaderSize = 13;
    static constexpr size_t kOutputSize = 262144;

    CompressedFileStream();
    ~CompressedFileStream() override;

    void Finish() override;
    void Feed(const uint8_t* bytes, size_t length) override;
    uint32_t GetTotalSize() const override { return m_TotalSize; }
    uint32_t GetProcessedSize() const override { return m_Decompressed.load(std::memory_order_acquire); }
    // Stores the piece that was just decoded into the output buffer.
    virtual void ConsumeDecompressed(size_t length) = 0;

protected:
    const uint8_t* GetOutput() const { return m_Output; }
    uint32_t GetDecompressed() const { return m_Decompressed.load(std::memory_order_relaxed); }
    void FreeDecoder();

private:
    // False when the header is unusable (the error text says why).
    bool ReadLzmaHeader(const uint8_t* bytes, size_t length);
    void Decompress(const uint8_t* bytes, size_t length);

    bool m_HeaderRead = false;
    LzmaDecoderState* m_Decoder = nullptr;
    uint32_t m_TotalSize = 0;
    std::atomic<uint32_t> m_Decompressed{0};
    uint8_t* m_Output = nullptr;
};

class CompressedFileStreamMemory : public CompressedFileStream {
public:
    int GetKind() const override { return kCompressedMemory; }
    void ConsumeDecompressed(size_t length) override;

protected:
    const FileStreamBlocks* GetMemoryBlocks() const override { return &m_Blocks; }

private:
    FileStreamBlocks m_Blocks;
};
