// System.IO.Stream and MemoryStream: a growable byte buffer with a position.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

#include <vector>

namespace System::IO {

enum class SeekOrigin : int32_t { Begin = 0, Current = 1, End = 2 };

// Base of the script streams: derived classes supply the transfer and position methods and share
// CheckRange for their arguments.
class Stream : public ScriptObject, public System::IDisposable {
    ORVEX_SCRIPT_CLASS(Stream);
public:
    // Does nothing unless overridden. MemoryStream keeps this version, so its bytes can still be
    // read after Close or Dispose.
    virtual void Close() {}
    void Dispose() override { Close(); }
    virtual int32_t Read(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) = 0;
    virtual void Write(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) = 0;
    virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;
    virtual int64_t get_Length() = 0;
    virtual int64_t get_Position() = 0;
    virtual void set_Position(int64_t position) = 0;
protected:
    // ArgumentNullException / ArgumentOutOfRangeException / ArgumentException for a bad range.
    static void CheckRange(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count);
};

// Reads and writes share one position, so reading back what was just written needs a Seek or
// set_Position first.
class MemoryStream final : public Stream {
    ORVEX_SCRIPT_CLASS(MemoryStream);
public:
    int32_t Read(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) override;
    void Write(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    int64_t get_Length() override { return int64_t(m_Bytes.size()); }
    int64_t get_Position() override { return m_Position; }
    void set_Position(int64_t position) override;
    ScriptRef<ScriptArray> ToArray();
private:
    // Its size is the stream's length; Write alone changes it, and it never shrinks.
    std::vector<uint8_t> m_Bytes;
    // May exceed the length, but Write, Seek and set_Position refuse to move it below 0 or above
    // INT32_MAX.
    int64_t m_Position;
};

}  // namespace System::IO
