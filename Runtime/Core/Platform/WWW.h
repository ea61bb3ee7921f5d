// The engine's download object: one request whose bytes, progress, headers and error scripts can
// poll. A download whose body is a web stream is decoded while it arrives. The platform subclass
// does the transfer and calls FeedWebStream as data comes in.
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <string>

#include "Runtime/Core/Platform/Thread.h"

class Object;
class WebStream;

class WWW {
public:
    using RequestHeaders = std::map<std::string, std::string>;
    using Callback = void (*)(Object* object, void* userData);
    using CleanupCallback = void (*)(void* userData);
    // Builds the platform download, which starts its request.
    using PlatformFactory = WWW* (*)(const char* url, const char* postData, int postLength,
                                     const RequestHeaders& headers, bool cached, int cacheVersion, uint32_t crc);

    WWW(const WWW&) = delete;
    WWW& operator=(const WWW&) = delete;

    // Null when no platform download can be made.
    static WWW* Create(const char* url, const char* postData, int postLength, const RequestHeaders& headers,
                       bool cached, int cacheVersion, uint32_t crc);
    // The engine's request header for web URLs, replacing a caller's value.
    static void AddEngineHeaders(const char* url, RequestHeaders& headers);
    static void SetPlatformFactory(PlatformFactory factory);

    virtual const uint8_t* GetData() = 0;
    virtual const uint8_t* GetPartialData() = 0;
    virtual size_t GetSize() = 0;
    virtual size_t GetPartialSize() = 0;
    virtual double GetETA() = 0;
    virtual void LockPartialData() = 0;
    virtual void UnlockPartialData() = 0;
    virtual void Cancel() = 0;
    virtual float GetProgress() = 0;
    virtual float GetUploadProgress() = 0;
    // Null when there is no error.
    virtual const char* GetError();
    virtual void SetError(const std::string& error);
    virtual const char* GetUrl() = 0;
    virtual std::string GetResponseHeaders();
    virtual bool IsDownloaded() = 0;
    virtual void FinishWebStream() = 0;
    virtual bool HasCrossDomainPermission() { return true; }
    // 1 for a plain download, 2 for a cached bundle download.
    virtual int GetDownloadType() = 0;
    virtual WebStream* GetWebStream() { return m_WebStream; }
    virtual bool UsesCache();
    virtual void SetThreadPriority(ThreadPriority priority);

    void Retain();
    // Destroys the download with the last reference.
    void Release();
    bool IsDone();
    // The platform calls it whenever data arrived, with `final` for the last time.
    void FeedWebStream(bool final);
    // The web stream's announced size once its header is read, else 0.
    uint32_t GetStreamedTotalSize();
    // Calls back, at the earliest in the next frame, once the download is done.
    void CallWhenDone(Callback callback, Object* object, void* userData, CleanupCallback cleanup);
    // Drops the object's pending calls with that callback, running their clean-ups.
    static void CancelCallWhenDone(Object* object, Callback callback);

protected:
    WWW(bool cached, int cacheVersion, uint32_t crc);
    virtual ~WWW();
    // The transfer itself has ended, successfully or not.
    virtual bool IsDownloadingDone() = 0;

    std::string m_ResponseHeaders;

private:
    WebStream* m_WebStream = nullptr;
    bool m_StreamDetectionFinished = false;
    int32_t m_BytesFed = 0;
    std::string m_Error;
    bool m_Cached;
    int32_t m_CacheVersion;
    uint32_t m_Crc;
    ThreadPriority m_ThreadPriority = kNormalPriority;
    std::atomic<int32_t> m_RefCount{1};
};

// Seconds left at the rate so far; the elapsed time counts as at least 0.1 s.
double EstimateTimeLeft(size_t received, size_t expected, double startTime);
