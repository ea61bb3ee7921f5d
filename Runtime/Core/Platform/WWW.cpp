#include "Runtime/Core/Platform/WWW.h"

#include <strings.h>

#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/PlatformServices.h"
#include "Runtime/Serialize/WebStream/WebStream.h"
#include "Runtime/Serialize/WebStream/WebStreamHeader.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kEngineVersion = "4.5.5p3";
constexpr double kMinimumElapsed = 0.1;
// Once per frame, never in the frame that asked.
constexpr int kPollMode = DelayedCallManager::kRunDynamicFrameRate | DelayedCallManager::kWaitForNextFrame;

WWW::PlatformFactory s_Factory = nullptr;

struct DoneCallback {
    WWW* download;
    WWW::Callback callback;
    Object* object;
    void* userData;
    WWW::CleanupCallback cleanup;
    // Called back; its poll is cancelled right after.
    bool fired;
};

// Matches fired records rather than one address: the callback may cancel this record and a new
// one may reuse its memory.
int MatchFired(void* callUserData, void*) { return static_cast<DoneCallback*>(callUserData)->fired ? 1 : 0; }

int MatchCallback(void* callUserData, void* callback) {
    return static_cast<DoneCallback*>(callUserData)->callback == *static_cast<WWW::Callback*>(callback) ? 1 : 0;
}

void PollDone(Object* object, void* userData) {
    DoneCallback* record = static_cast<DoneCallback*>(userData);
    if (record->download != nullptr && !record->download->IsDone()) return;
    const int objectID = object->GetInstanceID();
    record->fired = true;
    record->callback(object, record->userData);
    // The callback may have destroyed the object, which drops the poll at its next run.
    if (Object* still = Object::IDToPointer(objectID))
        GetDelayedCallManager().CancelCallDelayed(still, &PollDone, &MatchFired, nullptr);
}

void ReleaseDoneCallback(void* userData) {
    DoneCallback* record = static_cast<DoneCallback*>(userData);
    if (record->download != nullptr) record->download->Release();
    if (record->cleanup != nullptr) record->cleanup(record->userData);
    ORVEX_DELETE(record, kMemFile);
}

}}  // namespace ::ORVEX_FILE_ID

WWW::WWW(bool cached, int cacheVersion, uint32_t crc) : m_Cached(cached), m_CacheVersion(cacheVersion), m_Crc(crc) {}

WWW::~WWW() {
    if (m_WebStream != nullptr) m_WebStream->Release();
}

void WWW::SetPlatformFactory(PlatformFactory factory) { ORVEX_FILE_ID::s_Factory = factory; }

void WWW::AddEngineHeaders(const char* url, RequestHeaders& headers) {
    if (url == nullptr || std::strncmp(url, "http", 4) != 0) return;
    // The caller's value goes under any letter case of the name.
    std::erase_if(headers, [](const auto& header) { return strcasecmp(header.first.c_str(), "X-Orvex-Version") == 0; });
    headers["X-Orvex-Version"] = ORVEX_FILE_ID::kEngineVersion;
}

WWW* WWW::Create(const char* url, const char* postData, int postLength, const RequestHeaders& headers, bool cached,
                 int cacheVersion, uint32_t crc) {
    using namespace ORVEX_FILE_ID;
    if (s_Factory == nullptr) return nullptr;
    RequestHeaders copy = headers;
    AddEngineHeaders(url, copy);
    return s_Factory(url, postData, postLength, copy, cached, cacheVersion, crc);
}

void WWW::Retain() { m_RefCount.fetch_add(1, std::memory_order_acq_rel); }

void WWW::Release() {
    if (m_RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

const char* WWW::GetError() {
    if (!m_Error.empty()) return m_Error.c_str();
    if (m_WebStream != nullptr && m_WebStream->HasError()) {
        const char* url = GetUrl();
        m_Error = m_WebStream->GetError() + " URL: " + (url != nullptr ? url : "");
        return m_Error.c_str();
    }
    return nullptr;
}

void WWW::SetError(const std::string& error) { m_Error = error; }

std::string WWW::GetResponseHeaders() { return m_ResponseHeaders; }

bool WWW::UsesCache() { return m_WebStream != nullptr ? !m_WebStream->GetCacheName().empty() : m_Cached; }

void WWW::SetThreadPriority(ThreadPriority priority) {
    m_ThreadPriority = priority;
    if (m_WebStream != nullptr) m_WebStream->SetThreadPriority(priority);
}

bool WWW::IsDone() { return m_WebStream != nullptr ? m_WebStream->IsReady() : IsDownloadingDone(); }

void WWW::FeedWebStream(bool final) {
    if (!m_StreamDetectionFinished) {
        LockPartialData();
        WebStreamHeader header;
        const uint8_t* data = GetPartialData();
        const WebStreamHeaderResult result =
            data != nullptr ? ParseWebStreamHeader(header, data, data + GetPartialSize()) : kWebStreamHeaderNeedsMoreData;
        UnlockPartialData();
        if (result == kWebStreamHeaderNotWebStream) {
            m_StreamDetectionFinished = true;
        } else if (result == kWebStreamHeaderComplete) {
            m_WebStream = m_Cached ? WebStream::Create(GetUrl(), m_CacheVersion, m_Crc) : WebStream::Create(nullptr, 0, m_Crc);
            m_WebStream->SetThreadPriority(m_ThreadPriority);
            m_WebStream->Retain();
            m_StreamDetectionFinished = true;
        }
    }
    if (m_WebStream == nullptr) return;
    LockPartialData();
    const size_t size = GetPartialSize();
    const uint8_t* data = GetPartialData();
    if (size > static_cast<size_t>(m_BytesFed) && data != nullptr)
        m_WebStream->Feed(data + m_BytesFed, size - static_cast<size_t>(m_BytesFed), final);
    else if (final)
        m_WebStream->Feed(nullptr, 0, true);
    m_BytesFed = static_cast<int32_t>(size);
    UnlockPartialData();
}

uint32_t WWW::GetStreamedTotalSize() { return m_WebStream != nullptr ? m_WebStream->GetTotalSize() : 0; }

void WWW::CallWhenDone(Callback callback, Object* object, void* userData, CleanupCallback cleanup) {
    using namespace ORVEX_FILE_ID;
    DoneCallback* record =
        ORVEX_NEW(DoneCallback, kMemFile)(DoneCallback{this, callback, object, userData, cleanup, false});
    Retain();
    GetDelayedCallManager().CallDelayed(&PollDone, object, 0.0f, record, -1.0f, &ReleaseDoneCallback, kPollMode);
}

void WWW::CancelCallWhenDone(Object* object, Callback callback) {
    using namespace ORVEX_FILE_ID;
    if (DelayedCallManager* manager = GetDelayedCallManagerPtr())
        manager->CancelCallDelayed(object, &PollDone, &MatchCallback, &callback);
}

double EstimateTimeLeft(size_t received, size_t expected, double startTime) {
    using namespace ORVEX_FILE_ID;
    double elapsed = GetPlatformServices().GetTimeSinceStartup() - startTime;
    if (elapsed < kMinimumElapsed) elapsed = kMinimumElapsed;
    const double rate = static_cast<double>(received) / elapsed;
    if (expected <= received) return 0.0;
    return static_cast<double>(expected - received) / rate;
}
