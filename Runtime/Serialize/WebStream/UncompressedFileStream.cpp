#include "Runtime/Serialize/WebStream/UncompressedFileStream.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

void UncompressedFileStream::Feed(const uint8_t* bytes, size_t length) {
    if (HasError()) return;
    if (!m_Blocks.IsAllocated() && !CheckAnnouncedSize("file size", m_TotalSize)) return;
    if (!m_Blocks.IsAllocated() && !m_Blocks.Allocate(m_TotalSize)) {
        SetError("Could not allocate decompress buffer blocks array.");
        return;
    }
    if (CountReceived(length) < length) return;
    if (!m_Blocks.Append(bytes, length)) SetError("Could not allocate small decompress buffer block.");
}

size_t UncompressedFileStream::CountReceived(size_t length) {
    const uint32_t old = m_Received.load(std::memory_order_relaxed);
    const uint64_t received = uint64_t(old) + length;
    // Saturates, so that a stream that overruns its size stays longer than announced.
    m_Received.store(received > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(received), std::memory_order_release);
    if (received <= m_TotalSize) return length;
    ErrorString(FormatString("Processing more than expected, %d < %d", static_cast<int>(received),
                             static_cast<int>(m_TotalSize)));
    return old < m_TotalSize ? m_TotalSize - old : 0;
}
