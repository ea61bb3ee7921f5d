#include "Runtime/Core/Platform/Directory.h"

#include <dirent.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr mode_t kDirectoryPermissions = 0755;

// The st_mode of the absolute path, or 0 when nothing is there.
mode_t PathMode(const std::string& path) {
    struct stat status;
    return stat(PathToAbsolutePath(path).c_str(), &status) == 0 ? status.st_mode : 0;
}

bool IsDotEntry(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

}}  // namespace ::ORVEX_FILE_ID

bool IsFileCreated(const std::string& path) { return S_ISREG(ORVEX_FILE_ID::PathMode(path)); }

bool IsDirectoryCreated(const std::string& path) { return S_ISDIR(ORVEX_FILE_ID::PathMode(path)); }

bool CreateDirectory(const std::string& path) {
    using namespace ORVEX_FILE_ID;
    const mode_t mode = PathMode(path);
    if (S_ISREG(mode)) return false;
    if (S_ISDIR(mode)) return true;
    return mkdir(PathToAbsolutePath(path).c_str(), kDirectoryPermissions) == 0;
}

bool ListDirectory(const std::string& path, std::set<std::string>& entries) {
    using namespace ORVEX_FILE_ID;
    DIR* directory = opendir(PathToAbsolutePath(path).c_str());
    if (directory == nullptr) return false;
    while (const dirent* entry = readdir(directory)) {
        if (IsDotEntry(entry->d_name) || IsIgnoredFileName(entry->d_name, std::strlen(entry->d_name))) continue;
        entries.insert(PathJoin(path, entry->d_name));
    }
    closedir(directory);
    return true;
}

bool IsIgnoredFileName(const char* name, size_t length) {
    if (length == 0 || name[0] == '.') return true;
    if (length == 3 && StrICmp(std::string(name, length).c_str(), "cvs") == 0) return true;
    if (name[length - 1] == '~') return true;
    return length >= 4 && StrICmp(std::string(name + length - 4, 4).c_str(), ".tmp") == 0;
}

bool MoveFileOrDirectory(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool DeleteFileAtPath(const std::string& path) { return DeleteFileOrDirectoryRecursive(PathToAbsolutePath(path)) == 0; }

int DeleteFileOrDirectoryRecursive(const std::string& path) {
    using namespace ORVEX_FILE_ID;
    struct stat status;
    if (const int result = lstat(path.c_str(), &status); result != 0) return result;
    if (!S_ISDIR(status.st_mode)) return unlink(path.c_str());
    DIR* directory = opendir(path.c_str());
    if (directory == nullptr) return -1;
    while (const dirent* entry = readdir(directory)) {
        if (IsDotEntry(entry->d_name)) continue;
        if (const int result = DeleteFileOrDirectoryRecursive(PathJoin(path, entry->d_name)); result != 0) {
            closedir(directory);
            return result;
        }
    }
    closedir(directory);
    return rmdir(path.c_str());
}

bool IsFileOrDirectoryInUse(const std::string& path) {
    using namespace ORVEX_FILE_ID;
    const mode_t mode = PathMode(path);
    if (S_ISDIR(mode)) {
        std::set<std::string> entries;
        ListDirectory(path, entries);
        for (const std::string& entry : entries) {
            if (IsFileOrDirectoryInUse(entry)) return true;
        }
        return false;
    }
    if (!S_ISREG(mode)) return false;
    File file;
    if (!file.Open(path, kFileRead)) return true;
    const int descriptor = fileno(file.GetHandle());
    const bool locked = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    if (locked) flock(descriptor, LOCK_UN | LOCK_NB);
    file.Close();
    return !locked;
}
