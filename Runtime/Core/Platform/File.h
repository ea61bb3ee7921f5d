// The engine's file layer over buffered stream I/O. Relative paths resolve against the
// process-wide current directory that engine start-up sets to the data folder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

enum FileOpenMode : uint32_t {
    kFileRead = 0,       // "rb"
    kFileWrite = 1,      // "wb": create or truncate
    kFileReadWrite = 2,  // "r+b": an existing file
    kFileAppend = 3,     // "ab"
};

enum FileOpenFlags : int32_t {
    kFileFlagSilent = 1 << 0,  // a failure to open logs nothing
    kFileFlagRetry = 1 << 1,   // a failure to open is tried again a few times
};

void SetCurrentDirectory(const std::string& path);
std::string GetCurrentDirectory();
void ResetCurrentDirectory();

bool IsAbsoluteFilePath(const std::string& path);
// The path itself when absolute, else joined to the current directory.
std::string PathToAbsolutePath(const std::string& path);
// A path given on a command line made absolute once, against the process's working folder (which
// the current directory above is not), normalised and without a trailing "/"; empty stays empty.
std::string CommandLineAbsolutePath(const std::string& path);

// The stream of the absolute path in `mode`, or null (also for a mode outside the four).
FILE* OpenFileHandle(const std::string& path, FileOpenMode mode);

// What File::Open calls between attempts; tests install one that does not wait. Null
// restores the default, Thread::Sleep.
using FileRetrySleep = void (*)(double seconds);
void SetFileRetrySleep(FileRetrySleep sleep);

// An open stream and the position of its next sequential transfer as this object knows it.
// Positioned transfers seek only when the position differs, so consecutive blocks cost no
// seeks. A stream still open at destruction is closed then.
class File {
public:
    static constexpr int kOpenAttempts = 5;
    static constexpr double kRetryDelaySeconds = 0.2;

    File() = default;
    ~File() { Close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool Open(const std::string& path, FileOpenMode mode, int32_t flags = 0);
    bool Close();

    // Bytes read; 0 on failure.
    size_t Read(void* buffer, size_t size);
    size_t Read(int64_t position, void* buffer, size_t size);
    // True when every byte was written.
    bool Write(const void* data, size_t size);
    bool Write(int64_t position, const void* data, size_t size);

    // -1 when unknown, after a failed seek or transfer.
    int64_t GetPosition() const { return m_Position; }
    const std::string& GetPath() const { return m_Path; }
    FILE* GetHandle() const { return m_Handle; }

private:
    bool SeekIfNeeded(int64_t position);

    int64_t m_Position = 0;
    std::string m_Path;
    FILE* m_Handle = nullptr;
};
