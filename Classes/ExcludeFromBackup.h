// Marks a file or folder so that device backups skip it.
#pragma once
#include <string>

// Sets the backup-exclusion extended attribute to the single byte 1. 0 on success; -1 when
// the path is missing or the file system refuses user attributes (tmpfs may), with a warning.
int ExcludeFromBackup(const std::string& path);

// The attribute's full name on this system (Linux keeps it in the "user." namespace).
extern const char* const kExcludeFromBackupAttribute;
