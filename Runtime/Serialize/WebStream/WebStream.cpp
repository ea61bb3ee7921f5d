#include "Runtime/Serialize/WebStream/WebStream.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"
#include "Runtime/Serialize/WebStream/CompressedFileStream.h"
#include "Runtime/Serialize/WebStream/CompressedFileStreamDiskCache.h"
#include "Runtime/Serialize/WebStream/UncompressedFileStream.h"
#include "Runtime/Serialize/WebStream/UncompressedFileStreamDiskCache.h"

namespace { namespace ORVEX_FILE_ID {

constexpr double kPollInterval = 0.05;

// Guards the list of live streams, their reference counts and their file streams.
Mutex& GlobalMutex() {
    static Mutex mutex;
    return mutex;
}
std::vector<WebStream*>& LiveStreams() {
    static std::vector<WebStream*> streams;
    return streams;
}

Mutex& SparePoolMutex() {
    static Mutex mutex;
    return mutex;
}
std::vector<uint8_t*>& SpareChunks() {
    static std::vector<uint8_t*>* chunks = new std::vector<uint8_t*>();
    return *chunks;
}

// False when a level the stream needs asks for more bytes than its file block holds: it could
// never be complete.
bool NeededLevelsFit(const WebStreamHeader& header, uint32_t blockSize) {
    for (size_t i = 0; i < header.levelsNeeded && i < header.levels.size(); ++i)
        if (header.levels[i].second > blockSize) return false;
    return true;
}

void* const s_Registration = RegisterStaticInitCleanup(nullptr, nullptr, &WebStream::Shutdown, 0);

}}  // namespace ::ORVEX_FILE_ID

WebStream* WebStream::Create(const char* url, int version, uint32_t expectedCrc) {
    return ORVEX_NEW(WebStream, kMemFile)(url, version, expectedCrc);
}

WebStream::WebStream(const char* url, int version, uint32_t expectedCrc)
    : m_Url(url != nullptr ? url : ""), m_Version(version), m_ExpectedCrc(expectedCrc) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(GlobalMutex());
    LiveStreams().push_back(this);
    m_Linked = true;
    m_Thread.Run(&WebStream::ThreadMain, this);
}

WebStream::~WebStream() {
    m_Abort = true;
    m_Thread.WaitForExit(true);
    delete m_FileStream;
    for (const Chunk& chunk : m_Queue) ReleaseChunk(chunk.buffer);
    Mutex::AutoLock lock(ORVEX_FILE_ID::GlobalMutex());
    Unlink();
}

void WebStream::Retain() {
    Mutex::AutoLock lock(ORVEX_FILE_ID::GlobalMutex());
    ++m_RefCount;
}

void WebStream::Release() {
    {
        Mutex::AutoLock lock(ORVEX_FILE_ID::GlobalMutex());
        if (--m_RefCount > 0) return;
        Unlink();
    }
    // Outside the lock: the worker may need it to end.
    WebStream* self = this;
    self->~WebStream();
    ORVEX_FREE(kMemFile, self);
}

void WebStream::Unlink() {
    if (!m_Linked) return;
    auto& streams = ORVEX_FILE_ID::LiveStreams();
    streams.erase(std::remove(streams.begin(), streams.end(), this), streams.end());
    m_Linked = false;
}

uint8_t* WebStream::AcquireChunk() {
    using namespace ORVEX_FILE_ID;
    while (m_ChunksInFlight.fetch_add(1) + 1 > kMaxChunksInFlight) {
        m_ChunksInFlight.fetch_sub(1);
        if (HasError()) return nullptr;
        Thread::Sleep(kPollInterval);
    }
    {
        Mutex::AutoLock lock(SparePoolMutex());
        if (!SpareChunks().empty()) {
            uint8_t* buffer = SpareChunks().back();
            SpareChunks().pop_back();
            return buffer;
        }
    }
    uint8_t* buffer = static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(kMemFile, kChunkSize, 16));
    if (buffer == nullptr) m_ChunksInFlight.fetch_sub(1);
    return buffer;
}

void WebStream::ReleaseChunk(uint8_t* buffer) {
    using namespace ORVEX_FILE_ID;
    m_ChunksInFlight.fetch_sub(1);
    Mutex::AutoLock lock(SparePoolMutex());
    if (SpareChunks().size() < static_cast<size_t>(kMaxSpareChunks)) {
        SpareChunks().push_back(buffer);
        return;
    }
    ORVEX_FREE(kMemFile, buffer);
}

void WebStream::Feed(const uint8_t* bytes, size_t length, bool downloadComplete) {
    while (length > 0) {
        Chunk chunk{0, nullptr};
        {
            Mutex::AutoLock lock(m_QueueMutex);
            if (!m_Queue.empty() && m_Queue.back().filled < kChunkSize) {
                chunk = m_Queue.back();
                m_Queue.pop_back();
            }
        }
        if (chunk.buffer == nullptr) chunk.buffer = AcquireChunk();
        if (chunk.buffer == nullptr) return;
        const size_t piece = std::min(length, kChunkSize - chunk.filled);
        std::memcpy(chunk.buffer + chunk.filled, bytes, piece);
        chunk.filled += piece;
        bytes += piece;
        length -= piece;
        Mutex::AutoLock lock(m_QueueMutex);
        m_Queue.push_back(chunk);
    }
    if (downloadComplete) m_DownloadComplete = true;
}

int WebStream::ThreadMain(void* stream) { return static_cast<WebStream*>(stream)->Run(); }

int WebStream::Run() {
    while (!m_Abort) {
        const bool complete = m_DownloadComplete;
        Chunk chunk{0, nullptr};
        bool empty = false;
        {
            Mutex::AutoLock lock(m_QueueMutex);
            empty = m_Queue.empty();
            if (!empty && (m_Queue.front().filled == kChunkSize || complete)) {
                chunk = m_Queue.front();
                m_Queue.pop_front();
            }
        }
        if (empty && complete) {
            if (CheckLength()) Finish();
            return 0;
        }
        if (chunk.buffer != nullptr) {
            const bool processed = ProcessChunk(chunk.buffer, chunk.filled);
            ReleaseChunk(chunk.buffer);
            if (!processed) return 0;
            continue;
        }
        Thread::Sleep(ORVEX_FILE_ID::kPollInterval);
    }
    if (!HasError() && IsPayloadComplete()) Finish();
    return 0;
}

void WebStream::SetError(const std::string& text) {
    m_ErrorText = text;
    m_Error.store(true, std::memory_order_release);
}

bool WebStream::ProcessChunk(const uint8_t* buffer, size_t filled) {
    size_t offset = 0;
    if (!IsHeaderRead()) {
        if (ParseWebStreamHeader(m_Header, buffer, buffer + filled) != kWebStreamHeaderComplete) {
            SetError("Invalid Orvex Web File (Can't parse header).");
            m_Abort = true;
            return false;
        }
        offset = m_Header.headerSize;
        m_HeaderRead.store(true, std::memory_order_release);
    }
    const bool created = m_FileStream == nullptr;
    if (created) CreateFileStream();
    m_FileStream->Feed(buffer + offset, filled - offset);
    if (created && m_FileStream->HasError() && m_FileStream->IsRefusedByCache())
        FallBackToMemoryStream(buffer + offset, filled - offset);
    if (m_FileStream->HasError()) {
        SetError(m_FileStream->GetError());
        m_FileStream->Finish();
        return false;
    }
    m_ProcessedBytes.fetch_add(static_cast<uint32_t>(filled - offset), std::memory_order_release);
    return true;
}

void WebStream::CreateFileStream() {
    // A stream with a cache key writes its files into the bundle cache.
    const bool cached = !m_Url.empty();
    FileStream* stream = nullptr;
    if (m_Header.compressed) {
        stream = cached ? static_cast<FileStream*>(new CompressedFileStreamDiskCache(m_Url, m_Version))
                        : new CompressedFileStreamMemory();
    } else {
        auto* uncompressed = cached ? new UncompressedFileStreamDiskCache(m_Url, m_Version) : new UncompressedFileStream();
        const uint32_t size = m_Header.completeFileSize;
        uncompressed->SetTotalSize(size > m_Header.headerSize ? size - m_Header.headerSize : 0);
        stream = uncompressed;
    }
    stream->SetExpectedCrc(m_ExpectedCrc);
    Mutex::AutoLock lock(ORVEX_FILE_ID::GlobalMutex());
    m_FileStream = stream;
}

void WebStream::FallBackToMemoryStream(const uint8_t* bytes, size_t length) {
    FileStream* failed = nullptr;
    {
        Mutex::AutoLock lock(ORVEX_FILE_ID::GlobalMutex());
        failed = m_FileStream;
        m_FileStream = nullptr;
        m_Url.clear();
    }
    // Its destructor removes its temporary folder.
    delete failed;
    CreateFileStream();
    m_FileStream->Feed(bytes, length);
}

std::string WebStream::GetCacheName() const {
    Mutex::AutoLock lock(ORVEX_FILE_ID::GlobalMutex());
    return m_Url;
}

bool WebStream::IsPayloadComplete() const {
    return m_FileStream != nullptr && m_FileStream->GetProcessedSize() == m_FileStream->GetTotalSize() &&
           ORVEX_FILE_ID::NeededLevelsFit(m_Header, m_FileStream->GetTotalSize());
}

bool WebStream::CheckLength() {
    if (HasError()) return false;
    if (IsPayloadComplete()) return true;
    SetError("Bad file length.");
    if (m_FileStream != nullptr) {
        // Its files are short, or its levels can never be complete: a disk-cache stream commits
        // none of them.
        m_FileStream->SetError("Bad file length.");
        m_FileStream->Finish();
    }
    m_Finished.store(true, std::memory_order_release);
    return false;
}

void WebStream::Finish() {
    m_FileStream->Finish();
    if (m_FileStream->HasError()) SetError(m_FileStream->GetError());
    m_Finished.store(true, std::memory_order_release);
}

bool WebStream::IsReady() const {
    if (HasError()) return true;
    if (m_ExpectedCrc == 0 || IsFinished()) return m_Ready;
    return false;
}

void WebStream::Update() {
    Mutex::AutoLock lock(ORVEX_FILE_ID::GlobalMutex());
    if (HasError() || m_FileStream == nullptr) return;
    // Read before the sizes: a finished stream has all its bytes counted.
    const bool finished = IsFinished();
    const uint32_t processed = m_FileStream->GetProcessedSize();
    const int levelCount = static_cast<int>(m_Header.levels.size());
    int done = m_LevelsDone;
    while (done < levelCount && m_Header.levels[done].second <= processed) ++done;
    if (done < static_cast<int>(m_Header.levelsNeeded) && finished) {
        // Everything arrived and the levels still want more: the table promised bytes that
        // were never sent.
        SetError("Bad file length.");
        return;
    }
    // A finished stream counts no further level: it settles its ready flag now, even when the
    // count did not grow (no level table, or none needed and none complete).
    if (done == m_LevelsDone && !finished) return;
    const int kind = m_FileStream->GetKind();
    if (kind == FileStream::kCompressedDiskCache || kind == FileStream::kUncompressedDiskCache) {
        if (!finished) return;
    } else if (!m_FileStream->ReadDirectoryFromBlocks(true)) {
        return;
    }
    m_LevelsDone = done;
    m_Ready = m_LevelsDone >= static_cast<int>(m_Header.levelsNeeded);
    if (m_LevelsDone == levelCount || finished) Unlink();
}

void WebStream::WaitAndUpdate() {
    m_Thread.WaitForExit(false);
    Update();
}

bool WebStream::CopyFile(const std::string& name, std::vector<uint8_t>& bytes) {
    Mutex::AutoLock lock(ORVEX_FILE_ID::GlobalMutex());
    return m_FileStream != nullptr && m_FileStream->CopyFile(name, bytes);
}

void WebStream::Shutdown() {
    using namespace ORVEX_FILE_ID;
    std::vector<WebStream*> streams;
    {
        Mutex::AutoLock lock(GlobalMutex());
        streams.swap(LiveStreams());
        for (WebStream* stream : streams) {
            stream->m_Linked = false;
            stream->m_Abort = true;
        }
    }
    for (WebStream* stream : streams) stream->m_Thread.WaitForExit(true);
    Mutex::AutoLock lock(SparePoolMutex());
    for (uint8_t* buffer : SpareChunks()) ORVEX_FREE(kMemFile, buffer);
    SpareChunks().clear();
}

void UpdateWebStreams() {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(GlobalMutex());
    // An update may unlink its own stream.
    const std::vector<WebStream*> streams = LiveStreams();
    for (WebStream* stream : streams) stream->Update();
}
