/*
 * Runs one HTTP transfer for the engine's download class, with a factory installed at static
 * initialisation to create it. The constructor starts the connection, which then reports through
 * the On methods; these set the flags, lengths and error that the getters return. The bytes
 * themselves stay in the connection, so GetData and GetSize ask it each time. OnStatusError,
 * OnFailure and OnFinished end the transfer by setting m_Done.
 */
#include "Classes/iPhoneWWW.h"

#include "Classes/OrvexWWWConnectionDelegate.h"
#include "Classes/PlatformQueries.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/WebStream/WebStream.h"

namespace { namespace ORVEX_FILE_ID {

WWW* CreateDownload(const char* url, const char* postData, int postLength, const WWW::RequestHeaders& headers,
                    bool cached, int cacheVersion, uint32_t crc) {
    return new iPhoneWWW(url, postData, postLength, headers, cached, cacheVersion, crc);
}

// The comma expression runs the call for its effect while statics are initialised, and gives the
// variable its value.
const bool s_Installed = (WWW::SetPlatformFactory(&CreateDownload), true);

}}  // namespace ::ORVEX_FILE_ID

iPhoneWWW::iPhoneWWW(const char* url, const char* postData, int postLength, const RequestHeaders& headers, bool cached,
                     int cacheVersion, uint32_t crc)
    : WWW(cached, cacheVersion, crc), m_StartTime(GetTimeSinceStartup()) {
    // The connection receives this object before the constructor has ended. That works because the
    // base class and the members are initialised before the body runs.
    m_Connection = postData != nullptr && postLength > 0 ? StartWWWConnectionPost(this, headers, url, postData, postLength)
                                                         : StartWWWConnectionGet(this, headers, url);
}

iPhoneWWW::~iPhoneWWW() { DestroyWWWConnection(m_Connection); }

const uint8_t* iPhoneWWW::GetData() { return GetWWWConnectionData(m_Connection); }

size_t iPhoneWWW::GetSize() { return GetWWWConnectionDataLength(m_Connection); }

void iPhoneWWW::Cancel() {
    if (!m_Done) AbortWWWConnection(m_Connection);
}

float iPhoneWWW::GetProgress() {
    // Testing m_Done first lets a download of unknown length still reach 1. The zero test below
    // avoids a division by zero; 250 of 1000 bytes gives 0.25.
    if (m_Done) return 1.0f;
    if (m_ExpectedLength == 0) return 0.0f;
    return static_cast<float>(GetSize()) / static_cast<float>(m_ExpectedLength);
}

const char* iPhoneWWW::GetUrl() { return GetWWWConnectionURL(m_Connection); }

void iPhoneWWW::FinishWebStream() {
    if (WebStream* stream = GetWebStream()) stream->WaitAndUpdate();
}

uint32_t iPhoneWWW::GetExpectedLength() { return m_ExpectedLength != 0 ? m_ExpectedLength : GetStreamedTotalSize(); }

void iPhoneWWW::OnResponse(uint32_t expectedLength, const std::string& headers) {
    m_ResponseReceived = true;
    m_ExpectedLength = expectedLength;
    m_ResponseHeaders = headers;
}

void iPhoneWWW::OnStatusError(int status, const char* text) {
    // Status 404 with the text "Not Found" reads "404: Not Found".
    m_Error = FormatString("%d: %s", status, text);
    m_Done = true;
}

void iPhoneWWW::OnData(size_t received, uint32_t expectedLength) {
    m_EstimatedTimeLeft = EstimateTimeLeft(received, expectedLength, m_StartTime);
    FeedWebStream(false);
}

void iPhoneWWW::OnFailure(const std::string& error) {
    // Here and in OnFinished, m_Done is set before the last feed, so code that the feed runs
    // already sees the transfer as over.
    m_Done = true;
    m_Error = error;
    FeedWebStream(true);
}

void iPhoneWWW::OnFinished() {
    m_Done = true;
    FeedWebStream(true);
}
