/*
 * Keeps a growable byte buffer with separate read and write positions, where the read position
 * never passes the write position, so the subtraction in ReadBytes cannot wrap.
 */
#include "Runtime/Physics/MemoryStream.h"

#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"

MemoryStream::MemoryStream(const void* buffer, size_t size)
    : m_Owns(false), m_WritePosition(size), m_Capacity(size),
      m_Buffer(static_cast<uint8_t*>(const_cast<void*>(buffer))) {}

MemoryStream::MemoryStream(size_t capacity)
    : m_Owns(true), m_Capacity(capacity),
      m_Buffer(capacity > 0 ? static_cast<uint8_t*>(ORVEX_MALLOC(kMemPhysics, capacity)) : nullptr) {}

MemoryStream::~MemoryStream() {
    if (m_Owns && m_Buffer != nullptr) ORVEX_FREE(kMemPhysics, m_Buffer);
}

bool MemoryStream::ReadBytes(void* data, size_t size) {
    // Bounded by the written bytes: the rest of the capacity holds nothing.
    if (size > m_WritePosition - m_ReadPosition) return false;
    if (size > 0) std::memcpy(data, m_Buffer + m_ReadPosition, size);
    m_ReadPosition += size;
    return true;
}

void MemoryStream::WriteBytes(const void* data, size_t size) {
    // An exact fit grows too: 4000 bytes written of 4096 plus 96 more gives 8192. A write above
    // kGrowStep adds twice its size, so 5000 bytes into an empty stream makes 10000.
    if (m_WritePosition + size >= m_Capacity) {
        const size_t capacity = m_Capacity + (size <= kGrowStep ? kGrowStep : 2 * size);
        auto* grown = static_cast<uint8_t*>(ORVEX_MALLOC(kMemPhysics, capacity));
        if (m_WritePosition > 0) std::memcpy(grown, m_Buffer, m_WritePosition);
        if (m_Owns && m_Buffer != nullptr) ORVEX_FREE(kMemPhysics, m_Buffer);
        m_Buffer = grown;
        m_Capacity = capacity;
        // From here the buffer is the stream's own, even if it began over a caller's memory, which
        // is left unfreed.
        m_Owns = true;
    }
    if (size > 0) std::memcpy(m_Buffer + m_WritePosition, data, size);
    m_WritePosition += size;
}
