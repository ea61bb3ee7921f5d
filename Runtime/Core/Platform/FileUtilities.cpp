#include "Runtime/Core/Platform/FileUtilities.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <new>

#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/PathUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// The stream's length with one seek to the end, back at the start afterwards; -1 on failure
// and for anything but a regular file (a directory opens too, with a meaningless length).
int64_t StreamLength(FILE* stream) {
    struct stat status;
    if (fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    if (fseeko(stream, 0, SEEK_END) != 0) return -1;
    const int64_t length = ftello(stream);
    if (fseeko(stream, 0, SEEK_SET) != 0) return -1;
    return length;
}

// The file's bytes on the disk, not only in the system's cache, before it may be renamed over
// the old copy: else a power loss can leave the new name on data never written.
bool WriteBytesToDisk(const void* data, size_t size, const std::string& path) {
    File file;
    if (!file.Open(path, kFileWrite)) return false;
    const bool ok = file.Write(data, size) && std::fflush(file.GetHandle()) == 0 && fsync(fileno(file.GetHandle())) == 0;
    file.Close();
    return ok;
}

// The rename itself kept: the folder's entry is on the disk once its folder is synced.
void SyncFolderOf(const std::string& path) {
    const std::string folder = path.find('/') == std::string::npos ? "." : DeleteLastPathNameComponent(path) + "/";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}}  // namespace ::ORVEX_FILE_ID

bool ReadFromFile(const std::string& path, void* buffer, size_t size) {
    using namespace ORVEX_FILE_ID;
    FILE* stream = OpenFileHandle(path, kFileRead);
    if (stream == nullptr) return false;
    const int64_t length = StreamLength(stream);
    bool ok = false;
    if (length >= 0 && static_cast<uint64_t>(length) >= size) ok = std::fread(buffer, 1, size, stream) == size;
    std::fclose(stream);
    return ok;
}

bool ReadStringFromFile(std::string& text, const std::string& path) {
    using namespace ORVEX_FILE_ID;
    FILE* stream = OpenFileHandle(path, kFileRead);
    if (stream == nullptr) return false;
    const int64_t length = StreamLength(stream);
    if (length < 0 || static_cast<uint64_t>(length) > text.max_size()) {
        std::fclose(stream);
        return false;
    }
    size_t count = 0;
    try {
        text.resize(static_cast<size_t>(length));
        count = length == 0 ? 0 : std::fread(text.data(), 1, text.size(), stream);
    } catch (const std::bad_alloc&) {
        text.clear();
        std::fclose(stream);
        return false;
    }
    std::fclose(stream);
    if (count < text.size()) {
        text.clear();
        return false;
    }
    return true;
}

bool WriteBytesToFile(const void* data, size_t size, const std::string& path) {
    File file;
    if (!file.Open(path, kFileWrite)) return false;
    // Flushed before closing: a write that only reached the buffer has not succeeded yet.
    const bool ok = file.Write(data, size) && std::fflush(file.GetHandle()) == 0;
    file.Close();
    return ok;
}

bool ReplaceFileWithBytes(const void* data, size_t size, const std::string& path) {
    using namespace ORVEX_FILE_ID;
    const std::string temporary = path + ".tmp";
    if (WriteBytesToDisk(data, size, temporary) && MoveFileOrDirectory(temporary, path)) {
        SyncFolderOf(path);
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}

int64_t GetFileLength(const std::string& path) {
    FILE* stream = OpenFileHandle(path, kFileRead);
    if (stream == nullptr) return 0;
    const int64_t length = ORVEX_FILE_ID::StreamLength(stream);
    std::fclose(stream);
    return length < 0 ? 0 : length;
}
