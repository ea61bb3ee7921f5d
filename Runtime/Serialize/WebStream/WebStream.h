// A download in the web stream format, decoded while it arrives: the main thread queues the
// received bytes in fixed chunks, a worker thread decodes them into the contained files, and the
// per-frame update counts the levels that are complete.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Runtime/Serialize/WebStream/WebStreamHeader.h"

class FileStream;

class WebStream {
public:
    static constexpr size_t kChunkSize = 131072;
    static constexpr int kMaxChunksInFlight = 9;
    static constexpr int kMaxSpareChunks = 4;

    // Starts the worker. A URL (the cache key) may be null; the reference count starts at 0.
    // Allocated under the file label.
    static WebStream* Create(const char* url, int version, uint32_t expectedCrc);
    WebStream(const WebStream&) = delete;
    WebStream& operator=(const WebStream&) = delete;

    void Retain();
    // Destroys the stream with the last reference.
    void Release();

    // Main thread. Waits while the worker is nine chunks behind.
    void Feed(const uint8_t* bytes, size_t length, bool downloadComplete);
    // True on error; with an expected CRC only once finished.
    bool IsReady() const;
    void Update();
    void WaitAndUpdate();

    void SetThreadPriority(ThreadPriority priority) { m_Thread.SetPriority(priority); }
    Thread& GetThread() { return m_Thread; }

    bool HasError() const { return m_Error.load(std::memory_order_acquire); }
    // Valid once HasError answers true.
    const std::string& GetError() const { return m_ErrorText; }
    bool IsHeaderRead() const { return m_HeaderRead.load(std::memory_order_acquire); }
    // The complete file size of the header, 0 before the header is read.
    uint32_t GetTotalSize() const { return IsHeaderRead() ? m_Header.completeFileSize : 0; }
    bool IsFinished() const { return m_Finished.load(std::memory_order_acquire); }
    // Empty when the stream is not cached.
    std::string GetCacheName() const;
    int GetLevelsDone() const { return m_LevelsDone; }
    uint32_t GetProcessedBytes() const { return m_ProcessedBytes.load(std::memory_order_acquire); }
    // A complete contained file; false when none of that name is listed yet.
    bool CopyFile(const std::string& name, std::vector<uint8_t>& bytes);

    // Static clean-up: stops every live stream's worker.
    static void Shutdown();

private:
    struct Chunk {
        size_t filled;
        uint8_t* buffer;
    };

    WebStream(const char* url, int version, uint32_t expectedCrc);
    ~WebStream();
    static int ThreadMain(void* stream);
    int Run();
    bool ProcessChunk(const uint8_t* buffer, size_t filled);
    void CreateFileStream();
    // A disk-cache stream that failed on its first piece gives way to a memory stream fed the
    // same bytes; the download is then no longer cached.
    void FallBackToMemoryStream(const uint8_t* bytes, size_t length);
    // False when the length is wrong, or the needed levels ask for more than the file block.
    bool CheckLength();
    // All the payload arrived and it holds every level the stream needs.
    bool IsPayloadComplete() const;
    void Finish();
    void SetError(const std::string& text);
    uint8_t* AcquireChunk();
    void ReleaseChunk(uint8_t* buffer);
    void Unlink();

    std::atomic<int> m_ChunksInFlight{0};
    std::string m_Url;
    int m_Version;
    int m_LevelsDone = 0;
    int m_RefCount = 0;
    std::atomic<uint32_t> m_ProcessedBytes{0};
    uint32_t m_ExpectedCrc;
    bool m_Ready = false;
    bool m_Linked = false;
    std::atomic<bool> m_HeaderRead{false};
    std::atomic<bool> m_Abort{false};
    std::atomic<bool> m_DownloadComplete{false};
    std::atomic<bool> m_Finished{false};
    std::atomic<bool> m_Error{false};
    std::string m_ErrorText;
    WebStreamHeader m_Header;
    Thread m_Thread;
    FileStream* m_FileStream = nullptr;
    std::deque<Chunk> m_Queue;
    Mutex m_QueueMutex;
};

// Once a frame, from the player loop.
void UpdateWebStreams();
