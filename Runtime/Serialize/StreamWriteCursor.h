// Writes a byte stream into a block sink one locked block at a time, from position 0.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

class CacheWriterBase;

class StreamWriteCursor {
public:
    StreamWriteCursor() = default;
    StreamWriteCursor(const StreamWriteCursor&) = delete;
    StreamWriteCursor& operator=(const StreamWriteCursor&) = delete;
    ~StreamWriteCursor();

    void Init(CacheWriterBase& sink);

    template <class T>
    void Write(const T& data) {
        if (m_Current + sizeof(T) < m_BlockEnd) {
            std::memcpy(m_Current, &data, sizeof(T));
            m_Current += sizeof(T);
        } else {
            WriteSlow(&data, sizeof(T));
        }
    }
    void WriteSlow(const void* source, size_t size);
    void WriteDirect(const void* source, size_t size);
    void Align();
    size_t GetPosition() const {
        return static_cast<size_t>(m_Current - m_BlockBegin) + m_BlockIndex * m_BlockSize;
    }
    // Unlocks the block and fixes the sink's length; returns the sink's answer.
    bool FinishWriting();

private:
    static constexpr size_t kNoBlock = ~size_t(0);

    void MoveTo(size_t position);

    uint8_t* m_Current = nullptr;
    uint8_t* m_BlockBegin = nullptr;
    uint8_t* m_BlockEnd = nullptr;
    size_t m_BlockIndex = kNoBlock;
    size_t m_BlockSize = 0;
    CacheWriterBase* m_Sink = nullptr;
};
