// The application's four standard data folders, as the scripts' path properties see them.
#pragma once
#include <string>

// <bundle>/Data
std::string GetDataPath();
// <bundle>/Data/Raw
std::string GetStreamingAssetsPath();
// The documents folder, created when missing; empty when it cannot be created.
std::string GetPersistentDataPath();
// The caches folder, created when missing; empty when it cannot be created.
std::string GetTemporaryCachePath();

// True when the directory exists or was made, missing parents first; false when a file is
// in the way.
bool CreateDirectoryRecursive(const std::string& path);
