#include "Platform/ScriptRuntime/ClassLibrary/File.h"
#include "Platform/ScriptRuntime/ClassLibrary/ApplicationPaths.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

[[noreturn]] void RaiseIO(const char* name, const char* format, const std::string& path) {
    RaiseScriptException(kCoreLibraryImage, "System.IO", name, FormatExceptionMessage(format, path.c_str()));
}

[[noreturn]] void RaiseForErrno(int error, const std::string& path) {
    if (error == ENOENT || error == ENOTDIR) RaiseIO("DirectoryNotFoundException", "Could not find a part of the path \"%s\".", path);
    if (error == EACCES || error == EPERM || error == EISDIR || error == EROFS)
        RaiseSystemException("UnauthorizedAccessException", FormatExceptionMessage("Access to the path \"%s\" is denied.", path.c_str()));
    RaiseIO("IOException", (std::string(std::strerror(error)) + ": \"%s\"").c_str(), path);
}

bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

constexpr char kTemporaryMark[] = ".tmp-";

bool AllDigits(const std::string& text, size_t begin, size_t end) {
    if (begin >= end) return false;
    for (size_t i = begin; i < end; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// The writer's process of "<file>.tmp-<pid>-<n>", or 0 when the name is no such temporary copy
// (of `file` when one is given).
pid_t TemporaryCopyWriter(const std::string& name, const std::string& file) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0 || (!file.empty() && name.compare(0, mark, file) != 0) ||
        (!file.empty() && mark != file.size()))
        return 0;
    const size_t pid = mark + sizeof(kTemporaryMark) - 1, dash = name.find('-', pid);
    if (dash == std::string::npos || !AllDigits(name, pid, dash) || !AllDigits(name, dash + 1, name.size()) || dash - pid > 9)
        return 0;
    return static_cast<pid_t>(std::stol(name.substr(pid, dash - pid)));
}

bool ProcessRuns(pid_t pid) { return pid == getpid() || kill(pid, 0) == 0 || errno == EPERM; }

// Removes the stale temporary copies among the folder's entries (of `file` when one is given),
// descending into sub-folders when asked.
void RemoveStaleCopiesIn(const std::string& folder, const std::string& file, bool descend) {
    DIR* d = opendir(folder.c_str());
    if (d == nullptr) return;
    std::vector<std::string> subFolders;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        struct stat info;
        if (lstat(path.c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            if (descend) subFolders.push_back(path);
        } else if (S_ISREG(info.st_mode)) {
            const pid_t writer = TemporaryCopyWriter(name, file);
            if (writer > 0 && !ProcessRuns(writer)) unlink(path.c_str());
        }
    }
    closedir(d);
    for (const std::string& sub : subFolders) RemoveStaleCopiesIn(sub, file, true);
}

// The temporary file beside the target, then a rename: readers see the old or the new copy.
void WriteAtomically(const std::string& path, const char* data, size_t size) {
    static std::atomic<uint32_t> serial{0};
    System::IO::RemoveStaleTemporaryFiles(path);
    const std::string temporary = path + kTemporaryMark + std::to_string(getpid()) + "-" + std::to_string(serial.fetch_add(1));
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) RaiseForErrno(errno, path);
    const bool written = WriteFully(fd, data, size) && fsync(fd) == 0;
    const int error = errno;
    close(fd);
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        const int failure = written ? errno : error;
        unlink(temporary.c_str());
        RaiseForErrno(failure, path);
    }
}

std::string ReadWhole(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            const std::string folder = path.substr(0, path.rfind('/'));
            struct stat parent;
            if (folder.empty() || (stat(folder.c_str(), &parent) == 0 && S_ISDIR(parent.st_mode)))
                RaiseIO("FileNotFoundException", "Could not find file \"%s\".", path);
        }
        RaiseForErrno(errno, path);
    }
    if (S_ISDIR(info.st_mode)) RaiseForErrno(EISDIR, path);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) RaiseForErrno(errno, path);
    std::string bytes;
    char chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof(chunk), f)) > 0;) bytes.append(chunk, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) RaiseIO("IOException", "Could not read file \"%s\".", path);
    return bytes;
}

ScriptRef<ScriptArray> ByteArray(const char* data, size_t size) {
    if (size > size_t(INT32_MAX)) throw std::bad_alloc();
    ScriptRef<ScriptArray> a = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), static_cast<int32_t>(size));
    if (size) std::memcpy(a->Data(), data, size);
    return a;
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::IO {

void RemoveStaleTemporaryFiles(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!file.empty()) ORVEX_FILE_ID::RemoveStaleCopiesIn(folder, file, false);
}

void RemoveStaleTemporaryFilesUnderApplicationFolders() {
    std::vector<std::string> folders;
    if (GetScriptHost().applicationFolders) GetScriptHost().applicationFolders(folders);
    for (const std::string& folder : folders) ORVEX_FILE_ID::RemoveStaleCopiesIn(folder, std::string(), true);
}

bool File::Exists(const ScriptRef<ScriptString>& path) {
    std::string resolved;
    struct stat info;
    return TryResolveApplicationPath(path, resolved) && stat(resolved.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void File::Delete(const ScriptRef<ScriptString>& path) {
    const std::string resolved = ResolveApplicationPath(path);
    if (unlink(resolved.c_str()) == 0 || errno == ENOENT) {
        const std::string folder = resolved.substr(0, resolved.rfind('/'));
        struct stat parent;
        if (!folder.empty() && (stat(folder.c_str(), &parent) != 0 || !S_ISDIR(parent.st_mode))) ORVEX_FILE_ID::RaiseForErrno(ENOENT, resolved);
        return;
    }
    ORVEX_FILE_ID::RaiseForErrno(errno, resolved);
}

ScriptRef<ScriptArray> File::ReadAllBytes(const ScriptRef<ScriptString>& path) {
    const std::string bytes = ORVEX_FILE_ID::ReadWhole(ResolveApplicationPath(path));
    return ORVEX_FILE_ID::ByteArray(bytes.data(), bytes.size());
}

void File::WriteAllBytes(const ScriptRef<ScriptString>& path, const ScriptRef<ScriptArray>& bytes) {
    const std::string resolved = ResolveApplicationPath(path);
    if (!bytes) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: bytes");
    if (bytes->GetElementClass() != Orvex::Script::GetPrimitiveClass(ScriptKind::U1))
        RaiseSystemException("ArgumentException", "The array is not a byte array.\nParameter name: bytes");
    ORVEX_FILE_ID::WriteAtomically(resolved, bytes->Data(), size_t(bytes->GetLength()));
}

ScriptRef<ScriptString> File::ReadAllText(const ScriptRef<ScriptString>& path) {
    std::string bytes = ORVEX_FILE_ID::ReadWhole(ResolveApplicationPath(path));
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    return Text::Encoding::GetString(Text::Encoding::Kind::Utf8, ORVEX_FILE_ID::ByteArray(bytes.data(), bytes.size()));
}

void File::WriteAllText(const ScriptRef<ScriptString>& path, const ScriptRef<ScriptString>& contents) {
    const std::string resolved = ResolveApplicationPath(path);
    ScriptRef<ScriptArray> bytes = contents ? Text::Encoding::GetBytes(Text::Encoding::Kind::Utf8, contents)
                                            : ORVEX_FILE_ID::ByteArray(nullptr, 0);
    ORVEX_FILE_ID::WriteAtomically(resolved, bytes->Data(), size_t(bytes->GetLength()));
}

}  // namespace System::IO
