#include "Runtime/Core/Platform/File.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/Thread.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kModeStrings[] = {"rb", "wb", "r+b", "ab"};

std::string& CurrentDirectory() {
    static std::string directory;
    return directory;
}

std::atomic<FileRetrySleep> s_RetrySleep{&Thread::Sleep};

// File errors carry no source location.
void LogFileError(const std::string& message) { DebugStringToConsole(message.c_str(), 0, "", 0, kLogModeError); }

}}  // namespace ::ORVEX_FILE_ID

void SetCurrentDirectory(const std::string& path) { ORVEX_FILE_ID::CurrentDirectory() = path; }

std::string GetCurrentDirectory() { return ORVEX_FILE_ID::CurrentDirectory(); }

void ResetCurrentDirectory() { ORVEX_FILE_ID::CurrentDirectory().clear(); }

bool IsAbsoluteFilePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string PathToAbsolutePath(const std::string& path) {
    return IsAbsoluteFilePath(path) ? path : PathJoin(GetCurrentDirectory(), path);
}

std::string CommandLineAbsolutePath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::string text = error ? path : absolute.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

FILE* OpenFileHandle(const std::string& path, FileOpenMode mode) {
    using namespace ORVEX_FILE_ID;
    if (mode > kFileAppend) return nullptr;
    return std::fopen(PathToAbsolutePath(path).c_str(), kModeStrings[mode]);
}

void SetFileRetrySleep(FileRetrySleep sleep) {
    ORVEX_FILE_ID::s_RetrySleep.store(sleep != nullptr ? sleep : &Thread::Sleep);
}

bool File::Open(const std::string& path, FileOpenMode mode, int32_t flags) {
    using namespace ORVEX_FILE_ID;
    Close();
    m_Path = path;
    m_Handle = OpenFileHandle(path, mode);
    m_Position = 0;
    for (int attempt = 1; m_Handle == nullptr && (flags & kFileFlagRetry) && attempt < kOpenAttempts; ++attempt) {
        s_RetrySleep.load()(kRetryDelaySeconds);
        m_Handle = OpenFileHandle(path, mode);
    }
    if (m_Handle == nullptr) {
        if (!(flags & kFileFlagSilent)) LogFileError("Failed to open file at path: " + path);
        return false;
    }
    if (mode == kFileAppend) {
        // Where the first append lands; the initial offset of an append stream is not defined.
        m_Position = fseeko(m_Handle, 0, SEEK_END) == 0 ? ftello(m_Handle) : -1;
    }
    return true;
}

bool File::Close() {
    using namespace ORVEX_FILE_ID;
    if (m_Handle != nullptr && std::fclose(m_Handle) != 0) LogFileError("Closing file " + m_Path);
    m_Handle = nullptr;
    m_Path.clear();
    return true;
}

size_t File::Read(void* buffer, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (m_Handle == nullptr) {
        LogFileError("Reading failed because the file was not opened");
        return 0;
    }
    std::clearerr(m_Handle);
    const size_t count = std::fread(buffer, 1, size, m_Handle);
    // A read failed part way moved the stream by bytes it does not report.
    if (count < size && std::ferror(m_Handle)) {
        m_Position = -1;
        return 0;
    }
    if (m_Position >= 0) m_Position += static_cast<int64_t>(count);
    return count;
}

size_t File::Read(int64_t position, void* buffer, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (m_Handle == nullptr) {
        LogFileError("Reading failed because the file was not opened");
        return 0;
    }
    if (!SeekIfNeeded(position)) return 0;
    std::clearerr(m_Handle);
    const size_t count = std::fread(buffer, 1, size, m_Handle);
    if (count < size && std::ferror(m_Handle)) {
        m_Position = -1;
        return 0;
    }
    m_Position += static_cast<int64_t>(count);
    return count;
}

bool File::Write(const void* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (m_Handle == nullptr) {
        LogFileError("Writing failed because the file was not opened");
        return false;
    }
    // An empty buffer may have no address, which fwrite is not given even for no bytes.
    if (size != 0 && std::fwrite(data, 1, size, m_Handle) != size) {
        m_Position = -1;
        return false;
    }
    if (m_Position >= 0) m_Position += static_cast<int64_t>(size);
    return true;
}

bool File::Write(int64_t position, const void* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (m_Handle == nullptr) {
        LogFileError("Writing failed because the file was not opened");
        return false;
    }
    if (!SeekIfNeeded(position)) return false;
    if (size != 0 && std::fwrite(data, 1, size, m_Handle) != size) {
        m_Position = -1;
        return false;
    }
    m_Position += static_cast<int64_t>(size);
    return true;
}

bool File::SeekIfNeeded(int64_t position) {
    if (position >= 0 && position == m_Position) return true;
    if (position < 0 || fseeko(m_Handle, static_cast<off_t>(position), SEEK_SET) != 0) {
        m_Position = -1;
        return false;
    }
    m_Position = position;
    return true;
}
