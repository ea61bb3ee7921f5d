/*
 * Implements a stream over a byte vector whose size is the stream's length. Read and Write check
 * the caller's range first, then copy at the shared position and move it on. Seek and set_Position
 * may leave the position past the end without changing the length; a later Write fills the gap,
 * while Read returns 0 there.
 */
#include "Platform/ScriptRuntime/ClassLibrary/MemoryStream.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {
constexpr int64_t kMaxLength = INT32_MAX;   // the runtime's memory stream holds at most 2 GB
}}  // namespace ::ORVEX_FILE_ID

namespace System::IO {

void Stream::CheckRange(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) {
    if (!buffer) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: buffer");
    if (offset < 0 || count < 0) RaiseSystemException("ArgumentOutOfRangeException", "Non-negative number required.");
    // Added in 64 bits so that a large offset and count cannot wrap around and pass. Null is ruled
    // out first because the length is read here.
    if (int64_t(offset) + count > buffer->GetLength())
        RaiseSystemException("ArgumentException", "Offset and length were out of bounds for the array.");
}

int32_t MemoryStream::Read(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) {
    CheckRange(buffer, offset, count);
    // Negative when the position lies past the end, which the next line turns into a read of 0
    // bytes.
    const int64_t available = int64_t(m_Bytes.size()) - m_Position;
    const int32_t n = available <= 0 ? 0 : static_cast<int32_t>(available < count ? available : count);
    if (n > 0) std::memcpy(buffer->Data() + offset, m_Bytes.data() + m_Position, size_t(n));
    m_Position += n;
    return n;
}

void MemoryStream::Write(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) {
    CheckRange(buffer, offset, count);
    const int64_t end = m_Position + count;
    if (end > ORVEX_FILE_ID::kMaxLength) RaiseSystemException("IOException", "Stream was too long.");
    // New bytes are zero, including any gap before the position: with 4 bytes held, writing 2 at
    // position 10 grows the vector to 12 and leaves bytes 4 to 9 zero. The resize must come before
    // the copy.
    if (end > int64_t(m_Bytes.size())) m_Bytes.resize(size_t(end), 0);
    if (count > 0) std::memcpy(m_Bytes.data() + m_Position, buffer->Data() + offset, size_t(count));
    m_Position = end;
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
    const int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? m_Position : int64_t(m_Bytes.size());
    // The upper limit is tested by subtraction, so a huge offset cannot overflow the sum. From a
    // length of 10, End with offset -3 gives position 7.
    if ((offset > 0 && base > ORVEX_FILE_ID::kMaxLength - offset) || base + offset < 0)
        RaiseSystemException("IOException", "An attempt was made to move the position before the beginning of the stream.");
    m_Position = base + offset;
    return m_Position;
}

void MemoryStream::set_Position(int64_t position) {
    if (position < 0 || position > ORVEX_FILE_ID::kMaxLength)
        RaiseSystemException("ArgumentOutOfRangeException", "Position must be non-negative and at most 2 GB.");
    m_Position = position;
}

// Copies the whole content whatever the position, and leaves the position alone. The cast to
// int32_t fits because Write caps the length.
ScriptRef<ScriptArray> MemoryStream::ToArray() {
    ScriptRef<ScriptArray> a = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), static_cast<int32_t>(m_Bytes.size()));
    if (!m_Bytes.empty()) std::memcpy(a->Data(), m_Bytes.data(), m_Bytes.size());
    return a;
}

}  // namespace System::IO

ORVEX_REGISTER(System::IO::Stream, kCoreLibraryImage, "System.IO", "Stream") {
    c.implements<System::IDisposable>().method(ORVEX_INTERFACE_METHOD(Close)).method(ORVEX_INTERFACE_METHOD(Dispose));
}
ORVEX_REGISTER(System::IO::MemoryStream, kCoreLibraryImage, "System.IO", "MemoryStream") {
    c.method(ORVEX_METHOD(Public, Read), {"buffer", "offset", "count"}).method(ORVEX_METHOD(Public, Write), {"buffer", "offset", "count"})
     .method(ORVEX_METHOD(Public, get_Length)).method(ORVEX_METHOD(Public, get_Position)).method(ORVEX_METHOD(Public, ToArray));
}
