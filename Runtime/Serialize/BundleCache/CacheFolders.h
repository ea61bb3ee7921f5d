// Walks over cache folders. None follows a symbolic link: a link is counted, tested and deleted
// as the link itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The byte count of every regular file below the folder.
uint64_t ComputeFolderSize(const std::string& folder);
// Whether someone holds an exclusive lock on a file below the folder.
bool IsFolderLocked(const std::string& folder);
// The folder with everything in it; true when it is gone.
bool DeleteFolder(const std::string& folder);
// The paths of the folder's sub-folders (not links to folders).
std::vector<std::string> ListSubFolders(const std::string& folder);
