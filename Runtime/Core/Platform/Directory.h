// File-system helpers. Paths are made absolute against the current directory unless said
// otherwise.
#pragma once
#include <cstddef>
#include <set>
#include <string>

bool IsFileCreated(const std::string& path);
bool IsDirectoryCreated(const std::string& path);
// One level, permissions 0755; true when the directory exists afterwards. A file in the
// way gives false.
bool CreateDirectory(const std::string& path);

// Adds `path` joined with each entry name that is not ignored; false when the directory
// cannot be opened.
bool ListDirectory(const std::string& path, std::set<std::string>& entries);
// Empty names, hidden names, "cvs" in any case, names ending in "~" or ".tmp" in any case.
bool IsIgnoredFileName(const char* name, size_t length);

// `rename` of the two paths as given (relative ones resolve against the process's working
// directory).
bool MoveFileOrDirectory(const std::string& from, const std::string& to);
// Deletes a file, or a directory with everything in it; a symbolic link goes, never its target.
bool DeleteFileAtPath(const std::string& path);
// 0, or the first failure's result.
int DeleteFileOrDirectoryRecursive(const std::string& path);

// True when the file, or any listed file below the directory, cannot be locked exclusively now.
bool IsFileOrDirectoryInUse(const std::string& path);
