/*
 * Lists the regular files directly inside one folder whose names match a wildcard pattern, sorted
 * by name. The resolved path serves the file system calls, while the returned names are built on
 * the path as given.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Directory.h"
#include "Platform/ScriptRuntime/ClassLibrary/ApplicationPaths.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

#include <algorithm>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

// A star either matches nothing or takes one more byte and tries again: for "*.txt" and "a.txt" it
// takes "a", then the rest matches literally. Case counts, and '?' stands for one byte, so a
// two-byte UTF-8 character needs two.
bool Matches(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') return Matches(pattern + 1, name) || (*name != '\0' && Matches(pattern, name + 1));
    if (*name == '\0') return false;
    return (*pattern == '?' || *pattern == *name) && Matches(pattern + 1, name + 1);
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::IO {

ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> Directory::GetFiles(const ScriptRef<ScriptString>& path) {
    return GetFiles(path, "*"_s);
}

ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> Directory::GetFiles(const ScriptRef<ScriptString>& path,
                                                                       const ScriptRef<ScriptString>& searchPattern) {
    const std::string folder = ResolveApplicationPath(path);
    if (!searchPattern) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: searchPattern");
    const std::string pattern = searchPattern->ToUtf8();
    if (pattern.find('/') != std::string::npos || pattern.find("..") != std::string::npos)
        RaiseSystemException("ArgumentException", "Pattern contains invalid characters.\nParameter name: searchPattern");
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        RaiseScriptException(kCoreLibraryImage, "System.IO", "DirectoryNotFoundException",
                             FormatExceptionMessage("Could not find a part of the path \"%s\".", path->ToUtf8().c_str()));
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing)) {
        struct stat info;
        // The root is special-cased to give "/name" instead of "//name".
        const std::string full = (folder == "/" ? "" : folder) + "/" + entry->d_name;
        // The pattern is tested first, so only matching names cost a stat. It follows links: one
        // to a regular file is listed, a dangling one is skipped, as are "." and "..".
        if (ORVEX_FILE_ID::Matches(pattern.c_str(), entry->d_name) && stat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(entry->d_name);
    }
    closedir(listing);
    // readdir promises no order; sorting by bytes makes the result repeatable, with "B" before
    // "a".
    std::sort(names.begin(), names.end());
    // The folder as the caller wrote it, as the runtime answers.
    std::string prefix = path->ToUtf8();
    if (prefix.back() != '/') prefix += '/';
    // No match gives an empty array, not null.
    auto files = ScriptArrayOf<ScriptRef<ScriptString>>::Create(static_cast<int32_t>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) files->Set(static_cast<int32_t>(i), ScriptString::FromUtf8(prefix + names[i]));
    return files;
}

}  // namespace System::IO
