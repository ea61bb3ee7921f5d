/*
 * Measures, probes, deletes and lists cache folders, taking file system errors as error codes. The
 * size sum and the lock test share one recursive walk, which ends early when the callback answers
 * false or the iterator reports an error. The size sum goes through GetCountedSize, so a caller
 * weighing listed entries one by one uses the same rule.
 */
#include "Runtime/Serialize/BundleCache/CacheFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace { namespace ORVEX_FILE_ID {

namespace fs = std::filesystem;

// Calls visit(entry) for every entry below the folder without entering linked folders.
template <class Visit>
void Walk(const std::string& folder, Visit visit) {
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error))
        if (!visit(*it)) return;
}

bool IsLocked(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return false;
    // LOCK_NB answers at once instead of waiting. A shared lock held elsewhere makes this fail
    // too, and any other flock failure also counts as locked.
    const bool locked = flock(file, LOCK_EX | LOCK_NB) != 0;
    if (!locked) flock(file, LOCK_UN);
    close(file);
    return locked;
}

}}  // namespace ::ORVEX_FILE_ID

uint64_t ComputeFolderSize(const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    uint64_t size = 0;
    Walk(folder, [&](const fs::directory_entry& entry) {
        size += GetCountedSize(entry);
        return true;
    });
    return size;
}

uint64_t GetCountedSize(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) return 0;
    const uint64_t size = entry.file_size(error);
    return error ? 0 : size;
}

bool IsFolderLocked(const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    bool locked = false;
    Walk(folder, [&](const fs::directory_entry& entry) {
        std::error_code error;
        locked = !entry.is_symlink(error) && entry.is_regular_file(error) && IsLocked(entry.path());
        return !locked;
    });
    return locked;
}

bool DeleteFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    // Judged by what is left on disk: a folder that never existed answers true, and symlink_status
    // still sees a link whose target is missing.
    return !std::filesystem::exists(std::filesystem::symlink_status(folder, error));
}

std::vector<std::string> ListSubFolders(const std::string& folder) {
    std::vector<std::string> folders;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error) && !it->is_symlink(error)) folders.push_back(it->path().string());
    return folders;
}
