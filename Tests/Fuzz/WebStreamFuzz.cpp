#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Serialize/BundleCache/CachePaths.h"
#include "Runtime/Serialize/BundleCache/CachingManager.h"
#include "Runtime/Serialize/WebStream/WebStream.h"
#include "Runtime/Serialize/WebStream/WebStreamHeader.h"

// A download, streamed into memory or, when the last byte is odd, into the bundle cache. The
// last byte's second bit asks for a CRC of that byte.
namespace { namespace ORVEX_FILE_ID {

namespace fs = std::filesystem;

const char* const kUrl = "http://127.0.0.1/fuzz.bundle";

int Silence(int, const char*, va_list) { return 0; }

fs::path LibraryPath() { return fs::temp_directory_path() / ("orvex-web-stream-fuzz-" + std::to_string(getpid())); }

// The library folder the cache lives in, made once per process and removed at its exit.
const std::string& Library() {
    static const std::string library = [] {
        SetConsolePrintHook(&Silence);
        fs::create_directories(LibraryPath());
        GetCachingManager().Initialize(LibraryPath().string());
        GetCachingManager().GetCurrentCache().WaitForScan();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(LibraryPath(), ignored);
        });
        return LibraryPath().string();
    }();
    return library;
}

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Every file a raw stream's directory lists lies in the entry folder whole.
void CheckCommittedFiles(const WebStreamHeader& header, const uint8_t* data, size_t size, const std::string& entry) {
    if (header.compressed || header.headerSize >= size) return;
    const uint8_t* at = data + header.headerSize;
    const uint8_t* end = data + size;
    if (end - at < 4) return;
    const uint32_t count = ReadU32(at);
    at += 4;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* zero = at;
        while (zero < end && *zero != 0) ++zero;
        if (end - zero < 9) return;
        const std::string name(reinterpret_cast<const char*>(at), size_t(zero - at));
        const uint32_t length = ReadU32(zero + 5);
        at = zero + 9;
        std::error_code error;
        if (fs::file_size(entry + "/" + name, error) != length) std::abort();
    }
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    WebStreamHeader header;
    for (size_t length = 0; length <= size && length < 64; ++length) ParseWebStreamHeader(header, data, data + length);
    if (ParseWebStreamHeader(header, data, data + size) != kWebStreamHeaderComplete) return 0;
    const uint8_t last = data[size - 1];
    const bool cached = (last & 1) != 0;
    const std::string cacheRoot = MakeCacheRoot(Library());
    const std::string entry = cacheRoot + "/Shared/" + GetEntryFolderName(kUrl, 0);
    std::error_code ignored;
    fs::remove_all(entry, ignored);
    WebStream* stream = WebStream::Create(cached ? kUrl : nullptr, 0, (last & 2) ? last : 0);
    stream->Retain();
    for (size_t at = 0; at < size; at += 997) stream->Feed(data + at, size - at < 997 ? size - at : 997, false);
    stream->Feed(nullptr, 0, true);
    stream->WaitAndUpdate();
    // A finished stream is ready or failed, and ready without an error only with its levels done.
    if (stream->IsFinished() && !stream->IsReady()) std::abort();
    if (stream->IsReady() && !stream->HasError() && stream->GetLevelsDone() < int(header.levelsNeeded)) std::abort();
    // A cached stream that finished without an error left its entry, whole; a raw one that
    // ended short of or past its announced size left none.
    const bool committed = cached && stream->IsFinished() && !stream->HasError() && stream->GetCacheName() == kUrl;
    const bool exists = fs::exists(entry);
    if (committed && !exists) std::abort();
    if (exists && !header.compressed && size != header.completeFileSize) std::abort();
    if (committed) CheckCommittedFiles(header, data, size, entry);
    stream->Release();
    // Nothing stays half-written behind.
    if (!fs::is_empty(cacheRoot + "/Temp", ignored) && !ignored) std::abort();
    return 0;
}
