// Walks over cache folders. None follows a symbolic link: a link is counted, tested and deleted
// as the link itself.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The byte count of every regular file below the folder.
uint64_t ComputeFolderSize(const std::string& folder);
// The bytes the folder size counts for one listed entry: a regular file's size; none for a link,
// anything else, or a file that went away after the listing.
uint64_t GetCountedSize(const std::filesystem::directory_entry& entry);
// Whether someone holds an exclusive lock on a file below the folder.
bool IsFolderLocked(const std::string& folder);
// The folder with everything in it; true when it is gone.
bool DeleteFolder(const std::string& folder);
// The paths of the folder's sub-folders (not links to folders).
std::vector<std::string> ListSubFolders(const std::string& folder);
