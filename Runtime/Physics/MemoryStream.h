// The in-memory stream that cooked collision meshes are written to and read from. Reads never go
// past what was written.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Platform/PhysicsKit/KitStream.h"

class MemoryStream final : public PhysicsKit::Stream {
public:
    static constexpr size_t kGrowStep = 4096;

    // Over a given buffer of `size` written bytes (not owned).
    MemoryStream(const void* buffer, size_t size);
    // Empty, with an owned buffer of `capacity` bytes.
    explicit MemoryStream(size_t capacity = 0);
    ~MemoryStream() override;
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    void WriteBytes(const void* data, size_t size) override;
    bool ReadBytes(void* data, size_t size) override;
    size_t RemainingBytes() const override { return m_WritePosition - m_ReadPosition; }

    size_t GetCapacity() const { return m_Capacity; }
    size_t GetWrittenSize() const { return m_WritePosition; }
    const uint8_t* GetBuffer() const { return m_Buffer; }

private:
    bool m_Owns;
    size_t m_ReadPosition = 0;
    size_t m_WritePosition = 0;
    size_t m_Capacity;
    uint8_t* m_Buffer;
};
