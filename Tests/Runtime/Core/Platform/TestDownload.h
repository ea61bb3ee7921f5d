// A download that receives its bytes from the test instead of a connection.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Platform/WWW.h"

namespace OrvexTest {

// The test plays the connection by calling Receive, and the getters answer from what has arrived
// so far. The lock calls do nothing, so feeding and reading must not happen on different threads
// at once.
class TestDownload final : public WWW {
public:
    // `destroyed`, when given, counts the destructions.
    explicit TestDownload(std::string url, int* destroyed = nullptr)
        : WWW(false, 0, 0), m_Url(std::move(url)), m_Destroyed(destroyed) {}
    ~TestDownload() override {
        if (m_Destroyed != nullptr) ++*m_Destroyed;
    }

    // Chunks add up: 3 bytes and then 2 make a size of 5. The bytes and the done flag are stored
    // before FeedWebStream is called, so the getters already show the new state during that call.
    void Receive(const std::vector<uint8_t>& bytes, bool final) {
        m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
        m_Done = final;
        FeedWebStream(final);
    }

    // The pointer is good only until the next Receive, which may move the buffer as it grows.
    const uint8_t* GetData() override { return m_Bytes.data(); }
    const uint8_t* GetPartialData() override { return m_Bytes.data(); }
    size_t GetSize() override { return m_Bytes.size(); }
    size_t GetPartialSize() override { return m_Bytes.size(); }
    double GetETA() override { return 0.0; }
    void LockPartialData() override {}
    void UnlockPartialData() override {}
    void Cancel() override {}
    // Progress has no steps in between: it stays 0 until the final chunk and is then 1.
    float GetProgress() override { return m_Done ? 1.0f : 0.0f; }
    float GetUploadProgress() override { return 1.0f; }
    const char* GetUrl() override { return m_Url.c_str(); }
    bool IsDownloaded() override { return m_Done; }
    void FinishWebStream() override {}
    int GetDownloadType() override { return 1; }
    bool HasCrossDomainPermission() override { return m_Permitted; }
    void SetCrossDomainPermission(bool permitted) { m_Permitted = permitted; }

protected:
    bool IsDownloadingDone() override { return m_Done; }

private:
    std::string m_Url;
    // Not owned; the counter must outlive the download because the destructor writes to it.
    int* m_Destroyed;
    std::vector<uint8_t> m_Bytes;
    bool m_Done = false;
    bool m_Permitted = true;
};

}  // namespace OrvexTest
