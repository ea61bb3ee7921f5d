#include <cstdlib>

#include "Runtime/Serialize/WebStream/WebStream.h"
#include "Runtime/Serialize/WebStream/WebStreamHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WebStreamHeader header;
    for (size_t length = 0; length <= size && length < 64; ++length) ParseWebStreamHeader(header, data, data + length);
    if (ParseWebStreamHeader(header, data, data + size) != kWebStreamHeaderComplete) return 0;
    WebStream* stream = WebStream::Create(nullptr, 0, size > 0 ? data[0] : 0);
    stream->Retain();
    for (size_t at = 0; at < size; at += 997) stream->Feed(data + at, size - at < 997 ? size - at : 997, false);
    stream->Feed(nullptr, 0, true);
    stream->WaitAndUpdate();
    // A finished stream is ready or failed; it never claims success with wrong lengths.
    if (!stream->IsReady() && !stream->HasError() && stream->GetLevelsDone() < int(header.levelsNeeded) &&
        stream->IsFinished() && header.levelsNeeded > 0)
        std::abort();
    stream->Release();
    return 0;
}
