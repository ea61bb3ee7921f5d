// The engine's download on this device: an HTTP request through the connection delegate, whose
// events set the state that scripts poll and feed a web stream as the bytes arrive.
#pragma once
#include <string>

#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/WWW.h"

class OrvexWWWConnectionDelegate;

class iPhoneWWW final : public WWW {
public:
    // A body of positive length makes a POST, anything else a GET.
    iPhoneWWW(const char* url, const char* postData, int postLength, const RequestHeaders& headers, bool cached,
              int cacheVersion, uint32_t crc);

    const uint8_t* GetData() override;
    const uint8_t* GetPartialData() override { return GetData(); }
    size_t GetSize() override;
    size_t GetPartialSize() override { return GetSize(); }
    double GetETA() override { return m_Done ? 0.0 : m_EstimatedTimeLeft; }
    // The audio kit reads the bytes on its own threads while they arrive on the main thread.
    void LockPartialData() override { m_PartialData.Lock(); }
    void UnlockPartialData() override { m_PartialData.Unlock(); }
    Mutex& PartialDataMutex() { return m_PartialData; }
    void Cancel() override;
    float GetProgress() override;
    float GetUploadProgress() override { return m_ResponseReceived ? 1.0f : m_UploadProgress; }
    // The transfer's error, else the web stream's.
    const char* GetError() override { return m_Error.empty() ? WWW::GetError() : m_Error.c_str(); }
    const char* GetUrl() override;
    bool IsDownloaded() override { return m_Done; }
    void FinishWebStream() override;
    int GetDownloadType() override { return 1; }
    // The response's length, else the size a web stream's header announces, else 0.
    uint32_t GetExpectedLength();

    // The connection's events.
    void OnResponse(uint32_t expectedLength, const std::string& headers);
    void OnStatusError(int status, const char* text);
    void OnData(size_t received, uint32_t expectedLength);
    void OnUploadProgress(float progress) { m_UploadProgress = progress; }
    void OnFailure(const std::string& error);
    void OnFinished();

protected:
    ~iPhoneWWW() override;
    bool IsDownloadingDone() override { return m_Done; }

private:
    OrvexWWWConnectionDelegate* m_Connection = nullptr;
    Mutex m_PartialData;
    std::string m_Error;
    double m_StartTime;
    double m_EstimatedTimeLeft = 0.0;
    float m_UploadProgress = 0.0f;
    uint32_t m_ExpectedLength = 0;
    bool m_Done = false;
    bool m_ResponseReceived = false;
};
