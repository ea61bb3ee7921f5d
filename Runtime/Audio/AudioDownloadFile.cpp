/*
 * Lets the kit read a growing download as if it were a file. Opening estimates the final size and
 * makes a handle with its own position; reads and seeks then measure that position against the
 * bytes received so far. Open, read and seek hold the partial-data lock throughout, so size and
 * bytes belong together. Closing frees the handle but not the download, which must outlive it.
 */
#include "Runtime/Audio/AudioDownloadFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Core/Platform/WWW.h"

namespace { namespace ORVEX_FILE_ID {

struct DownloadFile {
    WWW* download;
    unsigned int position;
    unsigned int estimatedSize;
};

class PartialDataLock {
public:
    // Tied to scope, so early returns unlock too.
    explicit PartialDataLock(WWW& download) : m_Download(download) { m_Download.LockPartialData(); }
    ~PartialDataLock() { m_Download.UnlockPartialData(); }
    PartialDataLock(const PartialDataLock&) = delete;
    PartialDataLock& operator=(const PartialDataLock&) = delete;

private:
    WWW& m_Download;
};

}}  // namespace ::ORVEX_FILE_ID

AudioKit::Result DownloadFileOpen(const char* name, int, unsigned int* fileSize, void** handle, void**) noexcept {
    using namespace ORVEX_FILE_ID;
    // The name is no text: it carries the download's address.
    WWW* download = reinterpret_cast<WWW*>(const_cast<char*>(name));
    if (download == nullptr || fileSize == nullptr || handle == nullptr) return AudioKit::kErrInvalidParam;
    PartialDataLock lock(*download);
    const size_t received = download->GetPartialSize();
    if (received == 0) return AudioKit::kErrNotReady;
    const float progress = download->GetProgress();
    // To the nearest byte: the progress is a float, and a quotient cut down to whole bytes could
    // fall one short of the real size and lose the last frame.
    const double estimate = progress > 0.0f ? std::round(double(received) / double(progress)) : 0.0;
    // With 3000 bytes at progress 0.25 the size is 12000. Without progress, or with an estimate
    // too large for the type, the maximum stands in; testing before the cast matters, as
    // converting an out-of-range double is undefined.
    const unsigned int size = progress > 0.0f && estimate < double(std::numeric_limits<unsigned int>::max())
                                  ? static_cast<unsigned int>(estimate)
                                  : std::numeric_limits<unsigned int>::max();
    *fileSize = size;
    *handle = new (std::nothrow) DownloadFile{download, 0, size};
    return *handle != nullptr ? AudioKit::kOk : AudioKit::kErrMemory;
}

AudioKit::Result DownloadFileClose(void* handle, void*) noexcept {
    if (handle == nullptr) return AudioKit::kErrInvalidParam;
    delete static_cast<ORVEX_FILE_ID::DownloadFile*>(handle);
    return AudioKit::kOk;
}

AudioKit::Result DownloadFileRead(void* handle, void* buffer, unsigned int size, unsigned int* bytesRead, void*) noexcept {
    using namespace ORVEX_FILE_ID;
    auto* file = static_cast<DownloadFile*>(handle);
    if (file == nullptr || buffer == nullptr || bytesRead == nullptr) return AudioKit::kErrInvalidParam;
    PartialDataLock lock(*file->download);
    const size_t received = file->download->GetPartialSize();
    // Keeps the unsigned subtraction below from wrapping.
    if (file->position > received) return AudioKit::kErrNotReady;
    const unsigned int count = static_cast<unsigned int>(std::min<size_t>(received - file->position, size));
    if (count > 0) std::memcpy(buffer, file->download->GetPartialData() + file->position, count);
    file->position += count;
    *bytesRead = count;
    // A short read still delivers what there is: at position 4096 of 5000 received, a request for
    // 2048 copies 904 bytes and moves to 5000.
    if (count == size) return AudioKit::kOk;
    // Only a finished download has an end; short of it the kit waits for more bytes.
    return file->download->IsDone() ? AudioKit::kErrFileEof : AudioKit::kErrNotReady;
}

AudioKit::Result DownloadFileSeek(void* handle, unsigned int position, void*) noexcept {
    using namespace ORVEX_FILE_ID;
    auto* file = static_cast<DownloadFile*>(handle);
    if (file == nullptr) return AudioKit::kErrInvalidParam;
    PartialDataLock lock(*file->download);
    // Seeking exactly to the end of the received bytes is allowed; a refused seek leaves the
    // position unchanged.
    if (position > file->download->GetPartialSize() || position > file->estimatedSize) return AudioKit::kErrCouldNotSeek;
    file->position = position;
    return AudioKit::kOk;
}
