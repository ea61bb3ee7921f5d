// Where encoded sound bytes come from: memory, a file (a slice of it), or host file callbacks.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes; fewer at the end (kOk with got < size), kErrNotReady when none yet.
    virtual Result Read(void* buffer, uint64_t size, uint64_t& got) = 0;
    virtual Result Seek(uint64_t position) = 0;
    virtual uint64_t Tell() const = 0;
    // 0 when unknown.
    virtual uint64_t Size() const = 0;
    virtual bool CanSeek() const { return true; }
    // True when the last read stopped short of the known size: more data is still to come.
    virtual bool Starved() const { return false; }
};

std::unique_ptr<ByteSource> MakeMemorySource(const void* data, uint64_t size);
// name is UTF-8, or a zero-terminated UTF-16 path when wide is set.
Result OpenFileSource(const char* name, bool wide, uint64_t offset, uint64_t length, std::unique_ptr<ByteSource>& out);
Result OpenCallbackSource(const char* name, const ClipInfo& info, std::unique_ptr<ByteSource>& out);

// Reads exactly size bytes or fails.
bool ReadExact(ByteSource& source, void* buffer, uint64_t size);

std::string WidePathToUtf8(const uint16_t* path);

}  // namespace AudioKit
