/*
 * Makes one setxattr call on the path and turns its failure into a logged warning and a return
 * code.
 */
#include "Classes/ExcludeFromBackup.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

const char* const kExcludeFromBackupAttribute = "user.com.apple.MobileBackup";

int ExcludeFromBackup(const std::string& path) {
    const uint8_t excluded = 1;
    const int result = setxattr(path.c_str(), kExcludeFromBackupAttribute, &excluded, sizeof(excluded), 0);
    if (result != 0) {
        // errno is copied first, since building the message may overwrite it.
        const int error = errno;
        WarningString(FormatString("Could not exclude '%s' from backup: %s", path.c_str(), std::strerror(error)));
        return -1;
    }
    return 0;
}
